#include "support/temp_dir.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tessik::testing {

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "tessik-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary folder");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  std::error_code ignored;
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

void MakeFolder(const std::string& path) { fs::create_directories(path); }

void WriteBytes(const std::string& path, std::string_view bytes) {
  fs::path p(path);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

void WriteBytes(const std::string& path, std::string_view bytes, const DateTime& modified) {
  WriteBytes(path, bytes);
  SetModified(path, modified);
}

void SetModified(const std::string& path, const DateTime& modified) {
  std::tm local{};
  local.tm_year = modified.year - 1900;
  local.tm_mon = modified.month - 1;
  local.tm_mday = modified.day;
  local.tm_hour = modified.hour;
  local.tm_min = modified.minute;
  local.tm_sec = modified.second;
  local.tm_isdst = -1;
  std::time_t t = std::mktime(&local);
  struct timespec times[2] = {{t, 0}, {t, 0}};
  if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("cannot set time of " + path);
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string SharedFixtures() {
  if (const char* dir = std::getenv("TESSIK_SHARED_FIXTURES")) return dir;
  return TESSIK_SHARED_FIXTURES;
}

}  // namespace tessik::testing
