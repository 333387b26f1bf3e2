#include "platform/mapped_file.h"

#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <mutex>

namespace tessik {

namespace {

// The stretches mapped now, for the bus-error handler: a page of a file
// that has been shortened under its mapping raises SIGBUS when touched.
struct Slot {
  std::atomic<bool> taken{false};
  std::atomic<uintptr_t> begin{0};  // the file's pages; empty while the slot is free
  std::atomic<uintptr_t> end{0};
  std::atomic<bool> shortened{false};
};
constexpr int kSlots = 256;
Slot slots[kSlots];
uintptr_t pageSize = 4096;
struct sigaction previousAction;

// A touched page of a mapped stretch that the file no longer has: it and the
// rest of the stretch become pages of zeros, and the stretch is marked. Any
// other bus error goes where it went before.
void OnBusError(int signal, siginfo_t* info, void* context) {
  const auto address = reinterpret_cast<uintptr_t>(info->si_addr);
  for (Slot& slot : slots) {
    const uintptr_t begin = slot.begin.load(std::memory_order_acquire);
    const uintptr_t end = slot.end.load(std::memory_order_acquire);
    if (address < begin || address >= end) continue;
    const uintptr_t page = address & ~(pageSize - 1);
    void* zeros = ::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
    if (zeros == MAP_FAILED) break;
    slot.shortened.store(true, std::memory_order_relaxed);
    return;
  }
  if (previousAction.sa_flags & SA_SIGINFO) {
    previousAction.sa_sigaction(signal, info, context);
  } else if (previousAction.sa_handler != SIG_DFL && previousAction.sa_handler != SIG_IGN) {
    previousAction.sa_handler(signal);
  } else {
    // The default action: the faulting access runs again and ends the
    // process; a signal sent by another process is raised again.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    ::sigaction(SIGBUS, &byDefault, nullptr);
    if (info->si_code <= 0) ::raise(signal);
  }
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

// The slot's range is emptied before its pages are unmapped: a mapping made
// at the same address afterwards is another stretch's.
void EmptySlot(int k) {
  slots[k].begin.store(0, std::memory_order_release);
  slots[k].end.store(0, std::memory_order_release);
}

void FreeSlot(int k) {
  slots[k].shortened.store(false, std::memory_order_relaxed);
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
  slots[slot].end.store(reinterpret_cast<uintptr_t>(pages + filePages), std::memory_order_release);
  slots[slot].begin.store(reinterpret_cast<uintptr_t>(pages), std::memory_order_release);
  return std::unique_ptr<MappedStretch>(new MappedStretch(region, regionSize, pages + lead, length, slot));
}

MappedStretch::MappedStretch(void* region, size_t regionSize, char* data, size_t size, int slot)
    : region_(region), regionSize_(regionSize), data_(data), size_(size), slot_(slot) {}

MappedStretch::~MappedStretch() {
  EmptySlot(slot_);
  ::munmap(region_, regionSize_);
  FreeSlot(slot_);
}

bool MappedStretch::Shortened() const { return slots[slot_].shortened.load(std::memory_order_relaxed); }

}  // namespace tessik
