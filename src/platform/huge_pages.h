#pragma once
// Large working memory that fills page by page (the article records of a
// long log) costs a page fault per 4 KiB page; backed by 2 MiB pages it costs
// one per 2 MiB. The advice is a hint: where the system has no such pages,
// nothing changes.

#include <cstddef>

namespace tessik {

// A block of working memory on 2 MiB pages (where the system has them) when
// it is that large, freed with the object. Its bytes are not set.
class HugePageBuffer {
 public:
  explicit HugePageBuffer(size_t bytes);
  ~HugePageBuffer();
  HugePageBuffer(const HugePageBuffer&) = delete;
  HugePageBuffer& operator=(const HugePageBuffer&) = delete;
  void* data() const { return data_; }

 private:
  void* data_;
};

// Advises huge pages for the 2 MiB pages that [data, data + bytes) touches:
// a large block from the system allocator starts a few bytes into a 2 MiB
// page of its own mapping, which is advised too. Only what is mapped is.
void AdviseHugePages(const void* data, size_t bytes);

}  // namespace tessik
