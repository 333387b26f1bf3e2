// window-clock: times what a user waits for in a window program, on an X
// display with a window manager (the one in DISPLAY). A window counts as shown
// once it is viewable (it and its frame mapped) as a managed top-level window
// whose title begins with the text given. The display is looked at every 5 ms,
// and at once whenever a window is mapped on the screen.
//
//   window-clock start TITLE -- PROGRAM [ARG...]
//       starts PROGRAM, prints the seconds until its window shows, then ends
//       it (SIGTERM) and waits for it to exit
//   window-clock key KEYS TITLE
//       presses KEYS ("Return", "alt+d": modifiers, then the key, as xdotool
//       names them) through the XTEST extension and prints the seconds from
//       the press of the last key until a window shows
//   window-clock wait TITLE | window-clock gone TITLE
//       waits, untimed, until a window shows, or until none does
//   window-clock run OUTPUT -- PROGRAM [ARG...]
//       prints the seconds PROGRAM takes from its start to its exit, its
//       standard output written to OUTPUT
//
// Exit status: 0, 1 when the window did not show (or go) within 30 s or the
// program failed, 2 for a usage error.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kPollMilliseconds = 5;
constexpr auto kGiveUp = std::chrono::seconds(30);

double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// A window may go between the list of windows and the look at it.
int IgnoreError(::Display*, XErrorEvent*) { return 0; }

class Desktop {
 public:
  Desktop() : display_(XOpenDisplay(nullptr)) {
    if (display_ == nullptr) return;
    XSetErrorHandler(IgnoreError);
    root_ = DefaultRootWindow(display_);
    clientList_ = XInternAtom(display_, "_NET_CLIENT_LIST", False);
    wmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
    utf8_ = XInternAtom(display_, "UTF8_STRING", False);
    // Frames mapped on the screen wake the wait at once.
    XSelectInput(display_, root_, SubstructureNotifyMask | PropertyChangeMask);
  }
  ~Desktop() {
    if (display_ != nullptr) XCloseDisplay(display_);
  }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  bool Open() const { return display_ != nullptr; }
  ::Display* Get() const { return display_; }

  // A managed window whose title begins with `title` is viewable.
  bool Shows(const std::string& title) {
    for (Window window : Clients())
      if (Title(window).rfind(title, 0) == 0 && Viewable(window)) return true;
    return false;
  }

  // Waits until Shows(title) is `shown`; false after kGiveUp.
  bool WaitUntil(const std::string& title, bool shown) {
    const Clock::time_point start = Clock::now();
    while (Shows(title) != shown) {
      if (Clock::now() - start > kGiveUp) return false;
      Sleep();
    }
    return true;
  }

 private:
  std::vector<Window> Clients() {
    std::vector<Window> clients;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, root_, clientList_, 0, 4096, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) == Success &&
        data != nullptr) {
      if (format == 32) {
        auto* windows = reinterpret_cast<unsigned long*>(data);
        clients.assign(windows, windows + count);
      }
      XFree(data);
    }
    return clients;
  }

  std::string Title(Window window) {
    std::string title;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_, window, wmName_, 0, 1024, False, utf8_, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
      title.assign(reinterpret_cast<const char*>(data), count);
      XFree(data);
    }
    return title;
  }

  bool Viewable(Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
  }

  // Up to one poll interval, or less when the display has news.
  void Sleep() {
    pollfd descriptor{ConnectionNumber(display_), POLLIN, 0};
    if (XPending(display_) == 0) ::poll(&descriptor, 1, kPollMilliseconds);
    while (XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }

  ::Display* display_;
  Window root_ = None;
  Atom clientList_ = None;
  Atom wmName_ = None;
  Atom utf8_ = None;
};

// Starts argv; its standard output to `output` when given. 0 on failure.
pid_t Spawn(char** argv, const char* output = nullptr) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (output != nullptr) posix_spawn_file_actions_addopen(&actions, 1, output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) {
    std::fprintf(stderr, "window-clock: cannot start %s: %s\n", argv[0], std::strerror(failed));
    return 0;
  }
  return pid;
}

// Ends a program, as a session's end would, and waits for it.
void End(pid_t pid) {
  kill(pid, SIGTERM);
  const Clock::time_point start = Clock::now();
  while (waitpid(pid, nullptr, WNOHANG) == 0) {
    if (Clock::now() - start > std::chrono::seconds(10)) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// "alt+d": the keycodes of the modifiers, then of the key.
std::vector<KeyCode> KeyCodes(::Display* display, const std::string& keys) {
  std::vector<KeyCode> codes;
  size_t from = 0;
  while (from <= keys.size()) {
    size_t plus = keys.find('+', from);
    if (plus == std::string::npos) plus = keys.size();
    std::string name = keys.substr(from, plus - from);
    if (name == "alt") name = "Alt_L";
    if (name == "ctrl") name = "Control_L";
    if (name == "shift") name = "Shift_L";
    const KeySym symbol = XStringToKeysym(name.c_str());
    const KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display, symbol);
    if (code == 0) {
      std::fprintf(stderr, "window-clock: no key %s\n", name.c_str());
      return {};
    }
    codes.push_back(code);
    from = plus + 1;
  }
  return codes;
}

int Usage() {
  std::fprintf(stderr,
               "usage: window-clock start TITLE -- PROGRAM [ARG...]\n"
               "       window-clock key KEYS TITLE\n"
               "       window-clock wait TITLE | window-clock gone TITLE\n"
               "       window-clock run OUTPUT -- PROGRAM [ARG...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];

  if (command == "run") {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) return Usage();
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(argv + 4, argv[2]);
    int status = 0;
    if (pid == 0 || waitpid(pid, &status, 0) != pid) return 1;
    const double seconds = SecondsSince(start);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      std::fprintf(stderr, "window-clock: %s failed\n", argv[4]);
      return 1;
    }
    std::printf("%.6f\n", seconds);
    return 0;
  }

  Desktop display;
  if (!display.Open()) {
    std::fprintf(stderr, "window-clock: cannot open the display\n");
    return 1;
  }

  if (command == "wait" || command == "gone") {
    if (argc != 3) return Usage();
    return display.WaitUntil(argv[2], command == "wait") ? 0 : 1;
  }

  if (command == "start") {
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) return Usage();
    const std::string title = argv[2];
    if (display.Shows(title)) {
      std::fprintf(stderr, "window-clock: a window \"%s\" shows already\n", title.c_str());
      return 1;
    }
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(argv + 4);
    if (pid == 0) return 1;
    const bool shown = display.WaitUntil(title, true);
    const double seconds = SecondsSince(start);
    End(pid);
    if (!shown) {
      std::fprintf(stderr, "window-clock: no window \"%s\" showed\n", title.c_str());
      return 1;
    }
    std::printf("%.6f\n", seconds);
    return 0;
  }

  if (command == "key") {
    if (argc != 4) return Usage();
    const std::string title = argv[3];
    if (display.Shows(title)) {
      std::fprintf(stderr, "window-clock: a window \"%s\" shows already\n", title.c_str());
      return 1;
    }
    const std::vector<KeyCode> codes = KeyCodes(display.Get(), argv[2]);
    if (codes.empty()) return 2;
    for (size_t i = 0; i + 1 < codes.size(); ++i) XTestFakeKeyEvent(display.Get(), codes[i], True, CurrentTime);
    XSync(display.Get(), False);
    const Clock::time_point start = Clock::now();
    XTestFakeKeyEvent(display.Get(), codes.back(), True, CurrentTime);
    XTestFakeKeyEvent(display.Get(), codes.back(), False, CurrentTime);
    for (size_t i = codes.size() - 1; i-- > 0;) XTestFakeKeyEvent(display.Get(), codes[i], False, CurrentTime);
    XFlush(display.Get());
    const bool shown = display.WaitUntil(title, true);
    const double seconds = SecondsSince(start);
    if (!shown) {
      std::fprintf(stderr, "window-clock: no window \"%s\" showed\n", title.c_str());
      return 1;
    }
    std::printf("%.6f\n", seconds);
    return 0;
  }
  return Usage();
}
