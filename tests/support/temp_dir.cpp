#include "support/temp_dir.h"

#include "fixtures/fixture_files.h"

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

void WriteBytes(const std::string& path, std::string_view bytes) { fixtures::WriteFile(path, bytes); }

void WriteBytes(const std::string& path, std::string_view bytes, const DateTime& modified) {
  fixtures::WriteFile(path, bytes, modified);
}

void SetModified(const std::string& path, const DateTime& modified) { fixtures::SetFileTime(path, modified); }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string TestDataFolder() { return TESSIK_TEST_DATA_FOLDER; }

}  // namespace tessik::testing
