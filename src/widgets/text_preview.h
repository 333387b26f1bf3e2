#pragma once
// The beginning of a text file as the preview pane of the file dialogs shows
// it: at most the first 1024 bytes, read as UTF-8 when they are UTF-8 and as
// Shift-JIS otherwise.

#include <QString>

#include <string>
#include <string_view>

namespace tessik {

constexpr qint64 kPreviewBytes = 1024;

// The first kPreviewBytes bytes of the file (all of a shorter one). False,
// with the reason in `error`, when the file cannot be opened or read.
bool ReadPreviewBytes(const QString& path, std::string& bytes, QString& error);

// The bytes as the pane's text (and any text file's, as the program shows
// one): valid UTF-8 as UTF-8 (a character cut off at
// the end dropped), anything else as CP932. CR, LF and CR LF each end a line,
// and the text ends at the first zero byte.
QString PreviewText(std::string_view bytes);

}  // namespace tessik
