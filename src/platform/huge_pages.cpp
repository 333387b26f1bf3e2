#include "platform/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace tessik {

namespace {
constexpr size_t kHugePageBytes = size_t{1} << 21;
}

// A block smaller than one huge page comes from the allocator as it is: a
// page of its own would cost more to map, clear and unmap than it saves.
HugePageBuffer::HugePageBuffer(size_t bytes) {
  if (bytes < kHugePageBytes) {
    data_ = std::malloc(bytes > 0 ? bytes : 1);
    if (!data_) throw std::bad_alloc();
    return;
  }
  const size_t whole = (bytes + kHugePageBytes - 1) / kHugePageBytes * kHugePageBytes;
  data_ = std::aligned_alloc(kHugePageBytes, whole);
  if (!data_) throw std::bad_alloc();
  AdviseHugePages(data_, whole);
}

HugePageBuffer::~HugePageBuffer() { std::free(data_); }

void AdviseHugePages(const void* data, size_t bytes) {
#ifdef MADV_HUGEPAGE
  constexpr uintptr_t kHugePage = uintptr_t{1} << 21;
  if (bytes < kHugePage) return;
  const uintptr_t begin = reinterpret_cast<uintptr_t>(data) & ~(kHugePage - 1);
  const uintptr_t end = (reinterpret_cast<uintptr_t>(data) + bytes + kHugePage - 1) & ~(kHugePage - 1);
  ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

}  // namespace tessik
