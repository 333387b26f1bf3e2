#include "cache/row_checksum.h"

namespace tessik {

void RowChecksum::AddByte(unsigned char byte) {
  hash_ ^= byte;
  hash_ *= 0x100000001B3;
}

// Eight bytes, lowest first, whatever the machine's byte order.
void RowChecksum::Add(int64_t number) {
  const auto bits = static_cast<uint64_t>(number);
  for (int shift = 0; shift < 64; shift += 8) AddByte(static_cast<unsigned char>(bits >> shift));
}

void RowChecksum::Add(std::optional<std::string_view> bytes) {
  AddByte(bytes ? 1 : 0);
  if (!bytes) return;
  Add(static_cast<int64_t>(bytes->size()));
  for (char byte : *bytes) AddByte(static_cast<unsigned char>(byte));
}

}  // namespace tessik
