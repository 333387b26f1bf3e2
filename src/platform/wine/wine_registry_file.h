#pragma once
// One registry file as Wine saves it (system.reg for the machine's keys,
// user.reg for the user's): every key with its values, held in memory.
// A damaged or truncated file yields the keys and values that could be read.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace tessik {

enum RegistryValueType : uint32_t {
  kRegNone = 0,
  kRegSz = 1,
  kRegExpandSz = 2,
  kRegBinary = 3,
  kRegDword = 4,
  kRegMultiSz = 7,
};

struct RegistryValue {
  uint32_t type = kRegNone;
  // The text up to its first zero character, UTF-8, for the text kinds
  // (REG_SZ, REG_EXPAND_SZ, the first string of REG_MULTI_SZ); empty otherwise.
  std::string text;
  bool IsText() const { return type == kRegSz || type == kRegExpandSz || type == kRegMultiSz; }
};

class WineRegistryFile {
 public:
  // The keys and values of a file's content.
  static WineRegistryFile Parse(std::string_view content);
  // The same for the file at a native path; a missing or unreadable file has no keys.
  static WineRegistryFile Load(const std::string& path);

  // The value of a key (a path relative to the file's root, parts separated
  // by "\", UTF-8, any letter case; an empty name is the default value).
  const RegistryValue* Find(std::string_view key, std::string_view valueName) const;
  bool HasKey(std::string_view key) const;
  size_t KeyCount() const { return keys_.size(); }

  // What the file's keys are relative to, as its header names it
  // ("REGISTRY\User\S-1-5-21-0-0-0-1000"), or empty.
  const std::string& root() const { return root_; }

 private:
  using Values = std::unordered_map<std::string, RegistryValue>;  // by folded name
  Values* KeyFor(std::u16string_view name);

  std::unordered_map<std::string, Values> keys_;  // by folded path
  std::string root_;
};

}  // namespace tessik
