#pragma once
// The file-type list of the file dialogs, written as one CP932 text of
// description and pattern pairs: "ﾃｷｽﾄﾌｧｲﾙ(*.TXT)|*.TXT|全てのﾌｧｲﾙ(*.*)|*.*",
// with ";" between the patterns of one type.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>

namespace tessik {

// The types for the file dialog: each shown as its description with its
// patterns in parentheses (kept as they are when the description already
// ends with them), then the patterns the dialog matches names against, which
// the dialog hides (QFileDialog::HideNameFilterDetails).
QStringList DialogNameFilters(std::string_view filter);

// The patterns as this platform matches them: "*.*" takes every name, as on
// the host platform, names without a period included.
QStringList MatchingPatterns(const QStringList& patterns);

// The patterns of type `filterIndex` (1-based) as MatchingPatterns gives
// them; none when the filter has no such type.
QStringList TypePatterns(std::string_view filter, int filterIndex);

// The extension of the first pattern of type `filterIndex` (1-based): ".TXT"
// for "*.TXT", ".*" for "*.*", empty for a pattern without ".". No value when
// the filter has no "|" for that type. The "|", ";" and "." are searched byte
// by byte, as the type-change rule has always done.
std::optional<std::string> TypeExtension(std::string_view filter, int filterIndex);

// `name` with its extension (from the last "." of its last path part)
// replaced by `extension`, or with `extension` appended when it has none.
QString ChangeFileExtension(const QString& name, const QString& extension);

}  // namespace tessik
