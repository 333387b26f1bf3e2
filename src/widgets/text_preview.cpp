#include "widgets/text_preview.h"

#include "text/codec.h"
#include "text/text_lines.h"

#include <QFile>

namespace tessik {

bool ReadPreviewBytes(const QString& path, std::string& bytes, QString& error) {
  bytes.clear();
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    error = QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString());
    return false;
  }
  const QByteArray head = file.read(kPreviewBytes);
  if (file.error() != QFileDevice::NoError) {
    error = QStringLiteral("Cannot read file \"%1\". %2").arg(path, file.errorString());
    return false;
  }
  bytes.assign(head.constData(), static_cast<size_t>(head.size()));
  return true;
}

QString PreviewText(std::string_view bytes) {
  QStringList lines;
  for (const std::string& line : SplitTextLines(bytes)) lines << QString::fromStdString(Cp932ToUtf8(line));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace tessik
