#pragma once
// The checksum of a cached row: the log's identity and every field kept of
// its analysis, so that a row changed on disk (a bad sector, another program
// writing into the file) is told from the row that was written. Any one byte
// changed in what it sums changes the sum (FNV-1a over 64 bits).

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessik {

class RowChecksum {
 public:
  void Add(int64_t number);
  // A text column: whether it holds anything, its length and its bytes.
  void Add(std::optional<std::string_view> bytes);

  // As SQLite stores an integer.
  int64_t Value() const { return static_cast<int64_t>(hash_); }

 private:
  void AddByte(unsigned char byte);

  uint64_t hash_ = 0xCBF29CE484222325;
};

}  // namespace tessik
