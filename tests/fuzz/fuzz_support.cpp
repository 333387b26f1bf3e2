#include "fuzz_support.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "fixtures/wine_prefix_writer.h"

namespace tessik::fuzz {
namespace {

std::string CreateScratchFolder() {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                         : fs::temp_directory_path();
  std::string folder = (base / "tessik-fuzz-XXXXXX").string();
  if (::mkdtemp(folder.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  return folder + "/";
}

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(ScratchFolder(), ignored);
}

}  // namespace

void Check(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "\nProperty failed: %s\n", property);
  std::abort();
}

ExactCopy::ExactCopy(std::string_view bytes) : bytes_(new char[bytes.size()]), size_(bytes.size()) {
  if (!bytes.empty()) std::memcpy(bytes_.get(), bytes.data(), bytes.size());
}

std::vector<std::string_view> Parts(std::string_view input, size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const size_t separator = input.find('\x1F');
    if (separator == std::string_view::npos) break;
    parts.push_back(input.substr(0, separator));
    input.remove_prefix(separator + 1);
  }
  parts.push_back(input);
  parts.resize(count);
  return parts;
}

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    std::string created = CreateScratchFolder();
    return created;
  }();
  static const bool removedAtExit = std::atexit(RemoveScratchFolder) == 0;
  (void)removedAtExit;
  return folder;
}

std::string WriteScratchFile(std::string_view relative, std::string_view bytes) {
  const std::string path = ScratchFolder() + std::string(relative);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  Check(out.good(), "the scratch file is written");
  return path;
}

std::string MakeScratchFolder(std::string_view relative) {
  std::string path = ScratchFolder() + std::string(relative);
  std::filesystem::create_directories(path);
  if (path.back() != '/') path += '/';
  return path;
}

const std::string& ScratchWinePrefix() {
  static const std::string root = [] {
    fixtures::WinePrefixOptions options;
    options.drives = false;  // drive Z: would open this whole machine to the fuzzer
    const fixtures::WinePrefix prefix = fixtures::WriteWinePrefix(ScratchFolder() + "wine/", options);
    std::filesystem::create_directories(prefix.root + "dosdevices");
    std::filesystem::create_directory_symlink("../drive_c", prefix.root + "dosdevices/c:");
    for (const char* folder : {"drive_c/\xE8\xA1\xA8\xE3\x82\xBD/",  // 表ソ in UTF-8
                               "drive_c/\x95\x5C\x83\x5C/",          // the same in CP932 bytes
                               "drive_c/Program Files/Tarvello/LOG/FXYZ/", "drive_c/Long Folder Name.text/",
                               "drive_c/users/taro/Start Menu/Programs/Tarvello 97/"})
      std::filesystem::create_directories(prefix.root + folder);
    WriteScratchFile("wine/drive_c/Program Files/Tarvello/LOG/FXYZ/MES_01.LOG", "");
    return prefix.root;
  }();
  return root;
}

std::vector<ModelLine> ModelLogLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::vector<ModelLine> lines;
  size_t start = 0;
  for (size_t cr = bytes.find('\r'); cr != std::string_view::npos; cr = bytes.find('\r', start)) {
    const bool lf = cr + 1 < bytes.size() && bytes[cr + 1] == '\n';
    lines.push_back({bytes.substr(start, cr - start), lf ? 2u : 1u});
    start = cr + 1 + lf;
  }
  if (start < bytes.size()) lines.push_back({bytes.substr(start), 0});
  return lines;
}

}  // namespace tessik::fuzz
