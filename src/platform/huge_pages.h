#pragma once
// Large working memory that fills page by page (the article records of a
// long log) costs a page fault per 4 KiB page; backed by 2 MiB pages it costs
// one per 2 MiB. The advice is a hint: where the system has no such pages,
// nothing changes.

#include <cstddef>

namespace tessik {

// Advises huge pages for the whole 2 MiB pages inside [data, data + bytes).
void AdviseHugePages(const void* data, size_t bytes);

}  // namespace tessik
