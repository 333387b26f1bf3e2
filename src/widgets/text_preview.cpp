#include "widgets/text_preview.h"

#include "text/codec.h"
#include "text/text_lines.h"
#include "text/utf8.h"

#include <QFile>

namespace tessik {
namespace {

// The bytes a UTF-8 sequence starting with `lead` takes; 0 for no lead byte.
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

bool IsContinuation(unsigned char c) { return c >= 0x80 && c <= 0xBF; }

// The start of a character that the end of the bytes read cut off.
bool IsCutOffCharacter(std::string_view tail) {
  const size_t length = SequenceLength(static_cast<unsigned char>(tail.front()));
  if (tail.size() >= length) return false;
  for (size_t i = 1; i < tail.size(); ++i)
    if (!IsContinuation(static_cast<unsigned char>(tail[i]))) return false;
  return true;
}

// How many bytes of valid UTF-8 the text begins with; npos when it is no
// UTF-8 at all. A character cut off at the very end does not count against
// it: the preview reads only the file's first bytes.
size_t Utf8Length(std::string_view bytes) {
  size_t length = 0;
  bool valid = true;
  for (size_t i = 0; i < bytes.size(); i += length) {
    DecodeUtf8At(bytes, i, length, valid);
    if (!valid) return IsCutOffCharacter(bytes.substr(i)) ? i : std::string_view::npos;
  }
  return bytes.size();
}

}  // namespace

bool ReadPreviewBytes(const QString& path, std::string& bytes, QString& error) {
  bytes.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("%1 を開けません (%2)").arg(path, file.errorString());
    return false;
  }
  const QByteArray head = file.read(kPreviewBytes);
  if (file.error() != QFileDevice::NoError) {
    error = QStringLiteral("%1 を読み込めません (%2)").arg(path, file.errorString());
    return false;
  }
  bytes.assign(head.constData(), static_cast<size_t>(head.size()));
  return true;
}

QString PreviewText(std::string_view bytes) {
  const size_t utf8 = Utf8Length(bytes);
  const bool isUtf8 = utf8 != std::string_view::npos;
  if (isUtf8) bytes = bytes.substr(0, utf8);
  QStringList lines;
  for (const std::string& line : SplitTextLines(bytes))
    lines << (isUtf8 ? QString::fromStdString(line) : QString::fromStdString(Cp932ToUtf8(line)));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tessik
