#pragma once
// The registry of a Wine prefix, read only, as the host (a 32-bit program)
// sees it: HKEY_LOCAL_MACHINE from system.reg, HKEY_CURRENT_USER from
// user.reg, HKEY_CLASSES_ROOT as the user's Software\Classes over the
// machine's. Each file is read once, when first needed, and kept in memory.

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services.h"
#include "platform/wine/wine_registry_file.h"

namespace tessik {

class WineRegistry final : public RegistryReader {
 public:
  // prefixFolder: the native path of the prefix ($WINEPREFIX).
  explicit WineRegistry(std::string prefixFolder);

  // Key paths and names are CP932 and compare without regard to case. HKLM
  // and HKCR are read through the 32-bit view first (Wow6432Node), then the
  // plain keys. A missing value under "...\Explorer\Shell Folders" is taken
  // from "User Shell Folders", its %variables% expanded (a value whose
  // expansion would pass 32 K characters counts as missing). Texts come back in
  // CP932; a character without a CP932 form reads "?". Expandable strings come
  // back as stored.
  std::string ReadText(RegistryRoot root, std::string_view key, std::string_view valueName) const override;

  // %NAME% replaced by the variables of the prefix's environment as its
  // registry records them; an unknown name is left as it stands. CP932.
  // Empty when the expansion would pass Windows' cap of 32 K characters.
  std::string ExpandVariables(std::string_view cp932Text) const;

 private:
  const WineRegistryFile& Machine() const;
  const WineRegistryFile& User() const;
  const RegistryValue* Find(RegistryRoot root, std::string_view key, std::string_view valueName) const;
  std::optional<std::string> ReadUtf8(RegistryRoot root, std::string_view key, std::string_view valueName) const;
  std::optional<std::string> ExpandUtf8(std::string_view text) const;
  // A variable's value as stored, its own references not yet expanded.
  std::optional<std::string> Variable(std::string_view name) const;
  // Found once: a text may name the profile's variables many times.
  const std::string& ProfileFolder() const;
  std::string FindProfileFolder() const;

  std::string prefix_;
  mutable std::once_flag machineOnce_, userOnce_, profileOnce_;
  mutable WineRegistryFile machine_, user_;
  mutable std::string profile_;
};

}  // namespace tessik
