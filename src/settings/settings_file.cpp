#include "settings/settings_file.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/file_replace.h"
#include "platform/file_system.h"
#include "platform/read_only_file.h"
#include "text/codec.h"
#include "text/text_compare.h"
#include "text/text_lines.h"

namespace tessik {
namespace {

constexpr std::string_view kFileName = "Tessik.INI";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

std::string Unquoted(std::string_view text) {
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  return std::string(text);
}

// The lines of a profile file, with the section and key lookups of the
// platform's profile functions.
class ProfileText {
 public:
  explicit ProfileText(std::vector<std::string> lines) : lines_(std::move(lines)) {}

  // A value's text ends at a zero byte, as the text the platform's profile
  // functions hand out does.
  std::optional<std::string> Get(std::string_view section, std::string_view key) const {
    auto at = FindKey(section, key);
    if (!at) return std::nullopt;
    const std::string_view value = ValueOf(lines_[*at]);
    return Unquoted(Trimmed(value.substr(0, value.find('\0'))));
  }

  void Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string line = std::string(key) + "=" + std::string(value);
    if (auto at = FindKey(section, key)) {
      lines_[*at] = line;
      return;
    }
    if (auto header = FindSection(section)) {
      lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(EndOfSection(*header)), line);
      return;
    }
    if (!lines_.empty() && !Trimmed(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(line);
  }

  std::string Bytes() const {
    std::string bytes;
    for (const auto& line : lines_) bytes += line + "\r\n";
    return bytes;
  }

 private:
  // The section's name when the line is a section header.
  static std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trimmed(line);
    if (line.empty() || line.front() != '[') return std::nullopt;
    size_t close = line.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    return Trimmed(line.substr(1, close - 1));
  }

  static std::string_view KeyOf(std::string_view line) {
    size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : Trimmed(line.substr(0, equals));
  }

  static std::string_view ValueOf(std::string_view line) { return line.substr(line.find('=') + 1); }

  std::optional<size_t> FindSection(std::string_view section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
      if (auto name = SectionName(lines_[i]); name && EqualsNoCase(*name, section)) return i;
    return std::nullopt;
  }

  // After the section's last line that is not blank.
  size_t EndOfSection(size_t header) const {
    size_t end = header + 1;
    for (size_t i = header + 1; i < lines_.size() && !SectionName(lines_[i]); ++i)
      if (!Trimmed(lines_[i]).empty()) end = i + 1;
    return end;
  }

  std::optional<size_t> FindKey(std::string_view section, std::string_view key) const {
    auto header = FindSection(section);
    if (!header) return std::nullopt;
    for (size_t i = *header + 1; i < lines_.size() && !SectionName(lines_[i]); ++i) {
      std::string_view name = KeyOf(lines_[i]);
      if (!name.empty() && EqualsNoCase(name, key)) return i;
    }
    return std::nullopt;
  }

  std::vector<std::string> lines_;
};

bool Exists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0;
}

// A settings file without write permission for its owner is read-only, and
// is not written, whoever runs the program.
bool IsReadOnly(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0;
}

// Every line of the file, a zero byte kept as any other byte, so that the
// lines of other sections are written back as they were.
std::vector<std::string> ProfileLines(const std::string& path) { return SplitEveryLine(ReadWholeFile(path)); }

int64_t IntegerOr(const std::optional<std::string>& text, int64_t fallback) {
  long long value = 0;
  return text && ParseInteger(*text, value) ? value : fallback;
}

// A text as the file keeps it, so that reading gives it back: on one line (a
// line break would start a line of its own), up to a zero byte (which would
// end the file's text, as it ends the text the platform's profile functions
// take), and in double quotes when reading would change it otherwise (blanks
// at either end, or quotes around it, which reading removes).
std::string StoredValue(std::string_view text) {
  std::string line;
  for (char c : text.substr(0, text.find('\0')))
    if (c != '\r' && c != '\n') line += c;
  if (Unquoted(Trimmed(line)) != line) line = '"' + line + '"';
  return line;
}

[[noreturn]] void ThrowCannotWrite(const std::string& path) {
  static const std::string kCannotWrite = Sjis(" に書き込めません");
  throw Error(DiskNameToCp932(path) + kCannotWrite);
}

}  // namespace

AppSettings ReadSettings(const std::string& path) {
  AppSettings settings;
  std::vector<std::string> lines;
  try {
    lines = ProfileLines(path);
  } catch (const Error&) {
    return settings;
  }
  ProfileText profile(std::move(lines));
  settings.top = IntegerOr(profile.Get("POS", "TOP"), settings.top);
  settings.left = IntegerOr(profile.Get("POS", "LEFT"), settings.left);
  settings.personal = profile.Get("LOGFOLDER", "PERSONAL").value_or(settings.personal);
  return settings;
}

void WriteSettings(const std::string& path, const AppSettings& settings) {
  std::vector<std::string> lines;
  if (Exists(path)) {
    // Other sections and keys are kept, so a file that cannot be read is not
    // overwritten either.
    if (IsReadOnly(path)) ThrowCannotWrite(path);
    try {
      lines = ProfileLines(path);
    } catch (const Error&) {
      ThrowCannotWrite(path);
    }
  }
  ProfileText profile(std::move(lines));
  profile.Set("POS", "TOP", std::to_string(settings.top));
  profile.Set("POS", "LEFT", std::to_string(settings.left));
  profile.Set("LOGFOLDER", "PERSONAL", StoredValue(settings.personal));
  // The file named, through a link, is written; its mode and its other names
  // (hard links) stay.
  const std::filesystem::path folder = std::filesystem::path(FollowLinks(path)).parent_path();
  std::error_code ignored;
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  try {
    ReplaceFile(path, profile.Bytes(), HardLinks::kKeep);
  } catch (const Error&) {
    ThrowCannotWrite(path);
  }
}

std::string SettingsFilePath(const std::string& executableFolder) {
  std::string folder = executableFolder.empty() ? std::string("./") : AsFolder(executableFolder);
  if (::access(folder.c_str(), W_OK) == 0) return JoinPath(folder, kFileName);
  std::string user = UserSettingsFilePath();
  return user.empty() ? JoinPath(folder, kFileName) : user;
}

std::string UserSettingsFilePath() {
  std::string config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && xdg[0] == '/')
    config = xdg;
  else if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
    config = JoinPath(home, ".config");
  else if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir && user->pw_dir[0] == '/')
    config = JoinPath(user->pw_dir, ".config");
  else
    return {};
  return JoinPath(JoinPath(config, "Tessik"), kFileName);
}

}  // namespace tessik
