#pragma once
// A window that is made when it is first needed and kept from then on: the
// secondary windows cost the program's start nothing.

#include <functional>
#include <utility>

namespace tessik {

template <typename Window>
class OnFirstUse {
 public:
  OnFirstUse() = default;
  // `make` makes the window (null: there is none).
  explicit OnFirstUse(std::function<Window*()> make) : make_(std::move(make)) {}
  // A window made already; null: there is none.
  explicit OnFirstUse(Window* made) : made_(made) {}

  // Whether there is a window, made or to be made.
  bool Given() const { return made_ != nullptr || static_cast<bool>(make_); }
  // The window, made now if it is not yet.
  Window* Get() {
    if (made_ == nullptr && make_) made_ = make_();
    return made_;
  }

 private:
  std::function<Window*()> make_;
  Window* made_ = nullptr;
};

}  // namespace tessik
