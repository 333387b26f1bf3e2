#include "platform/wine/wine_registry.h"

#include <cstdlib>
#include <vector>

#include "platform/file_system.h"
#include "platform/wine/variable_expansion.h"
#include "text/codec.h"
#include "text/text_compare.h"

namespace tessik {
namespace {

constexpr std::string_view kShellFolders = "\\Explorer\\Shell Folders";
constexpr std::string_view kUserShellFolders = "\\Explorer\\User Shell Folders";
constexpr std::string_view kVolatileEnvironment = "Volatile Environment";
constexpr std::string_view kUserEnvironment = "Environment";
constexpr std::string_view kMachineEnvironment = "System\\CurrentControlSet\\Control\\Session Manager\\Environment";
constexpr std::string_view kProfileList = "Software\\Microsoft\\Windows NT\\CurrentVersion\\ProfileList";
constexpr std::string_view kWindowsNtVersion = "Software\\Microsoft\\Windows NT\\CurrentVersion";
constexpr std::string_view kWindowsVersion = "Software\\Microsoft\\Windows\\CurrentVersion";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// The rest of `key` after its first part when that part is `part` ("" when
// nothing follows, starting with "\" otherwise); nothing when it is another.
std::optional<std::string_view> AfterFirstPart(std::string_view key, std::string_view part) {
  if (!StartsWithNoCase(key, part)) return std::nullopt;
  std::string_view rest = key.substr(part.size());
  if (!rest.empty() && rest.front() != '\\') return std::nullopt;
  return rest;
}

std::string_view TrimSeparators(std::string_view key) {
  while (!key.empty() && key.front() == '\\') key.remove_prefix(1);
  while (!key.empty() && key.back() == '\\') key.remove_suffix(1);
  return key;
}

// One place a value of a root's key may live: a file and a path in it.
struct Location {
  bool inUserFile;
  std::string path;
};

// Where a 32-bit program finds a key, in the order it looks.
std::vector<Location> LocationsOf(RegistryRoot root, std::string_view key) {
  switch (root) {
    case RegistryRoot::CurrentUser: return {{true, std::string(key)}};
    case RegistryRoot::LocalMachine: {
      auto underSoftware = AfterFirstPart(key, "Software");
      if (!underSoftware) return {{false, std::string(key)}};
      std::string view32;
      if (auto underClasses = AfterFirstPart(underSoftware->substr(underSoftware->empty() ? 0 : 1), "Classes"))
        view32 = "Software\\Classes\\Wow6432Node" + std::string(*underClasses);
      else
        view32 = "Software\\Wow6432Node" + std::string(*underSoftware);
      return {{false, view32}, {false, std::string(key)}};
    }
    case RegistryRoot::ClassesRoot: {
      std::string tail = key.empty() ? std::string() : "\\" + std::string(key);
      std::string view32 = "Software\\Classes\\Wow6432Node" + tail;
      std::string plain = "Software\\Classes" + tail;
      return {{true, view32}, {false, view32}, {true, plain}, {false, plain}};
    }
  }
  return {};
}

}  // namespace

WineRegistry::WineRegistry(std::string prefixFolder) : prefix_(AsFolder(prefixFolder)) {}

const WineRegistryFile& WineRegistry::Machine() const {
  std::call_once(machineOnce_, [this] { machine_ = WineRegistryFile::Load(prefix_ + "system.reg"); });
  return machine_;
}

const WineRegistryFile& WineRegistry::User() const {
  std::call_once(userOnce_, [this] { user_ = WineRegistryFile::Load(prefix_ + "user.reg"); });
  return user_;
}

const RegistryValue* WineRegistry::Find(RegistryRoot root, std::string_view key, std::string_view valueName) const {
  for (const auto& location : LocationsOf(root, TrimSeparators(key))) {
    const auto& file = location.inUserFile ? User() : Machine();
    const RegistryValue* value = file.Find(location.path, valueName);
    if (value && value->IsText()) return value;
  }
  return nullptr;
}

std::optional<std::string> WineRegistry::ReadUtf8(RegistryRoot root, std::string_view key,
                                                  std::string_view valueName) const {
  if (const RegistryValue* value = Find(root, key, valueName)) return value->text;
  // "Shell Folders" is a cache of "User Shell Folders" that Wine refreshes
  // only for the folders its programs ask for.
  std::string_view trimmed = TrimSeparators(key);
  if (!EndsWithNoCase(trimmed, kShellFolders)) return std::nullopt;
  std::string userShellFolders(trimmed.substr(0, trimmed.size() - kShellFolders.size()));
  userShellFolders += kUserShellFolders;
  if (const RegistryValue* value = Find(root, userShellFolders, valueName)) return ExpandUtf8(value->text);
  return std::nullopt;
}

std::string WineRegistry::ReadText(RegistryRoot root, std::string_view key, std::string_view valueName) const {
  auto text = ReadUtf8(root, Cp932ToUtf8(key), Cp932ToUtf8(valueName));
  return text ? Utf8ToCp932(*text) : std::string();
}

std::string WineRegistry::ExpandVariables(std::string_view cp932Text) const {
  auto expanded = ExpandUtf8(Cp932ToUtf8(cp932Text));
  return expanded ? Utf8ToCp932(*expanded) : std::string();
}

std::optional<std::string> WineRegistry::ExpandUtf8(std::string_view text) const {
  return ExpandVariableReferences(text, [this](std::string_view name) { return Variable(name); });
}

std::optional<std::string> WineRegistry::Variable(std::string_view name) const {
  for (const auto& [inUserFile, key] : {std::pair{true, kVolatileEnvironment}, std::pair{true, kUserEnvironment},
                                        std::pair{false, kMachineEnvironment}}) {
    const auto& file = inUserFile ? User() : Machine();
    const RegistryValue* value = file.Find(key, name);
    if (value && value->IsText()) return value->text;
  }

  // What Wine sets up for every process, from the keys it keeps them in.
  auto machineText = [&](std::string_view key, std::string_view valueName, std::string_view fallback) -> std::string {
    const RegistryValue* value = Find(RegistryRoot::LocalMachine, key, valueName);
    return value ? value->text : std::string(fallback);
  };
  auto is = [&](std::string_view known) { return EqualsNoCase(name, known); };
  if (is("SystemDrive")) return "C:";
  if (is("SystemRoot") || is("windir")) return machineText(kWindowsNtVersion, "SystemRoot", "C:\\windows");
  if (is("ProgramData") || is("ALLUSERSPROFILE")) return machineText(kProfileList, "ProgramData", "C:\\ProgramData");
  if (is("PUBLIC")) return machineText(kProfileList, "Public", "C:\\users\\Public");
  if (is("ProgramFiles")) return machineText(kWindowsVersion, "ProgramFilesDir", "C:\\Program Files");
  if (is("CommonProgramFiles"))
    return machineText(kWindowsVersion, "CommonFilesDir", "C:\\Program Files\\Common Files");

  const std::string& profile = ProfileFolder();
  if (profile.empty()) return std::nullopt;
  if (is("USERPROFILE")) return profile;
  if (is("APPDATA")) return profile + "\\AppData\\Roaming";
  if (is("LOCALAPPDATA")) return profile + "\\AppData\\Local";
  bool hasDrive = profile.size() >= 2 && profile[1] == ':';
  if (is("HOMEDRIVE") && hasDrive) return profile.substr(0, 2);
  if (is("HOMEPATH") && hasDrive) return profile.substr(2);
  return std::nullopt;
}

const std::string& WineRegistry::ProfileFolder() const {
  std::call_once(profileOnce_, [this] { profile_ = FindProfileFolder(); });
  return profile_;
}

// The user's profile folder ("C:\users\taro"): from the machine's profile
// list under the user's identity, else the one user folder of drive C.
std::string WineRegistry::FindProfileFolder() const {
  const std::string& userRoot = User().root();
  std::string_view sid = std::string_view(userRoot).substr(userRoot.rfind('\\') + 1);
  if (!sid.empty()) {
    const RegistryValue* value =
        Machine().Find(std::string(kProfileList) + "\\" + std::string(sid), "ProfileImagePath");
    if (value && value->IsText() && !value->text.empty()) return value->text;
  }

  std::vector<std::string> users;
  for (const auto& entry : LocalFileSystem().ListFolders(prefix_ + "drive_c/users/", "*"))
    if (!EqualsNoCase(entry.diskName, "Public")) users.push_back(entry.diskName);
  const char* login = std::getenv("USER");
  if (users.size() != 1 && login != nullptr && *login != '\0') {
    for (const auto& user : users)
      if (user == login) return "C:\\users\\" + user;
    return {};
  }
  return users.size() == 1 ? "C:\\users\\" + users.front() : std::string();
}

}  // namespace tessik
