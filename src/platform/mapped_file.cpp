#include "platform/mapped_file.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>

namespace tessik {

namespace {

// The stretches mapped now, for the bus-error handler: a page of a file
// that has been shortened under its mapping raises SIGBUS when touched. A
// slot's range changes between two steps of its version (odd meanwhile), so
// the handler never takes half of one range for another.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<uint64_t> version{0};
  std::atomic<uintptr_t> begin{0};  // the file's pages; empty while the slot is free
  std::atomic<uintptr_t> end{0};
  std::atomic<bool> shortened{false};
};
constexpr int kSlots = 256;
Slot slots[kSlots];
uintptr_t pageSize = 4096;
struct sigaction previousAction;

void SetRange(Slot& slot, uintptr_t begin, uintptr_t end) {
  slot.version.fetch_add(1);
  slot.begin.store(begin);
  slot.end.store(end);
  slot.version.fetch_add(1);
}

// The page at `address`, and the rest of its stretch, become pages of zeros
// when the address lies in a mapped stretch; the stretch is marked. A fault
// comes from the thread that reads the stretch, so its slot is not changing.
bool ZeroShortenedStretch(uintptr_t address) {
  for (Slot& slot : slots) {
    const uint64_t version = slot.version.load();
    if (version % 2 != 0) continue;
    const uintptr_t begin = slot.begin.load();
    const uintptr_t end = slot.end.load();
    if (slot.version.load() != version || begin == 0 || address < begin || address >= end) continue;
    const uintptr_t page = address & ~(pageSize - 1);
    void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros == MAP_FAILED) return false;
    slot.shortened.store(true);
    return true;
  }
  return false;
}

// Any other bus error goes where it went before the handler was installed.
void PassOn(int signal, siginfo_t* info, void* context) {
  const bool sent = info->si_code <= 0;  // by kill() or sigqueue(), not by an access
  if (previousAction.sa_handler == SIG_IGN) {
    if (sent) return;
  } else if (previousAction.sa_handler != SIG_DFL) {
    if (previousAction.sa_flags & SA_SIGINFO)
      previousAction.sa_sigaction(signal, info, context);
    else
      previousAction.sa_handler(signal);
    return;
  }
  // The default action, once the handler returns.
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(SIGBUS, &byDefault, nullptr);
  ::raise(signal);
}

void OnBusError(int signal, siginfo_t* info, void* context) {
  const int savedErrno = errno;
  const bool ours = info->si_code == BUS_ADRERR && ZeroShortenedStretch(reinterpret_cast<uintptr_t>(info->si_addr));
  errno = savedErrno;
  if (!ours) PassOn(signal, info, context);
}

bool InstallHandler() {
  pageSize = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
  struct sigaction action {};
  action.sa_sigaction = OnBusError;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  return ::sigaction(SIGBUS, &action, &previousAction) == 0;
}

bool HandlerInstalled() {
  static const bool installed = InstallHandler();
  return installed;
}

int TakeSlot() {
  for (int k = 0; k < kSlots; ++k) {
    bool expected = false;
    if (slots[k].taken.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) return k;
  }
  return -1;
}

void FreeSlot(int k) {
  slots[k].shortened.store(false);
  slots[k].taken.store(false, std::memory_order_release);
}

}  // namespace

std::unique_ptr<MappedStretch> MappedStretch::Map(int fd, int64_t offset, size_t length) {
  if (offset < 0 || length == 0 || !HandlerInstalled()) return nullptr;
  const int slot = TakeSlot();
  if (slot < 0) return nullptr;

  // A page before the stretch, the file's pages, and the slack after them.
  const auto page = static_cast<size_t>(pageSize);
  const auto fileStart = static_cast<int64_t>(static_cast<uint64_t>(offset) & ~uint64_t{page - 1});
  const size_t lead = static_cast<size_t>(offset - fileStart);
  const size_t filePages = (lead + length + page - 1) / page * page;
  const size_t regionSize = page + filePages + (kSlackAfter + page - 1) / page * page;
  void* region =
      ::mmap(nullptr, regionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (region == MAP_FAILED) {
    FreeSlot(slot);
    return nullptr;
  }
  char* pages = static_cast<char*>(region) + page;
  if (::mmap(pages, lead + length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, fileStart) == MAP_FAILED) {
    ::munmap(region, regionSize);
    FreeSlot(slot);
    return nullptr;
  }
  SetRange(slots[slot], reinterpret_cast<uintptr_t>(pages), reinterpret_cast<uintptr_t>(pages + filePages));
  return std::unique_ptr<MappedStretch>(new MappedStretch(region, regionSize, pages + lead, length, slot));
}

MappedStretch::MappedStretch(void* region, size_t regionSize, char* data, size_t size, int slot)
    : region_(region), regionSize_(regionSize), data_(data), size_(size), slot_(slot) {}

MappedStretch::~MappedStretch() {
  // Emptied before the pages go: a mapping made at the same address
  // afterwards is another stretch's.
  SetRange(slots[slot_], 0, 0);
  ::munmap(region_, regionSize_);
  FreeSlot(slot_);
}

void MappedStretch::Prepare(size_t end) {
#ifdef MADV_POPULATE_READ
  constexpr size_t kAhead = size_t{2} << 20;
  const uintptr_t from = reinterpret_cast<uintptr_t>(data_ + prepared_) & ~(pageSize - 1);
  prepared_ = std::min(size_, std::max(end, prepared_ + kAhead));
  const uintptr_t to = reinterpret_cast<uintptr_t>(data_ + prepared_);
  ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_READ);  // a hint: a failure changes nothing
#else
  prepared_ = end;
#endif
}

// The pages wholly before `before` are dropped from the process (a later
// read would map them again from the file).
void MappedStretch::Release(size_t before) {
  const uintptr_t from = (reinterpret_cast<uintptr_t>(data_ + released_) + pageSize - 1) & ~(pageSize - 1);
  const uintptr_t to = reinterpret_cast<uintptr_t>(data_ + before) & ~(pageSize - 1);
  if (to > from) ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
  released_ = before;
}

bool MappedStretch::Shortened() const { return slots[slot_].shortened.load(); }

}  // namespace tessik
