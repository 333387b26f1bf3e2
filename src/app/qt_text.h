#pragma once
// Texts between the core and the window: the core speaks CP932, Qt speaks
// Unicode. Native paths are UTF-8 and are shown as they are.

#include <QString>

#include <string>
#include <string_view>

namespace tessik {

QString FromCp932(std::string_view cp932);
std::string ToCp932(const QString& text);

QString FromNative(std::string_view utf8Path);
std::string ToNative(const QString& path);

}  // namespace tessik
