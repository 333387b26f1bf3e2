#include "app/qt_text.h"

#include "text/codec.h"

namespace tessik {

QString FromCp932(std::string_view cp932) {
  std::string utf8 = Cp932ToUtf8(cp932);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToCp932(const QString& text) { return Utf8ToCp932(text.toStdString()); }

QString FromNative(std::string_view utf8Path) {
  return QString::fromUtf8(utf8Path.data(), static_cast<qsizetype>(utf8Path.size()));
}

std::string ToNative(const QString& path) { return path.toStdString(); }

}  // namespace tessik
