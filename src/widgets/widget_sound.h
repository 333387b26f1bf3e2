#pragma once
// The sound a field makes when it refuses a key. The program may route it
// elsewhere (its own notifier, or a counter in a test).

#include <functional>

namespace tessik {

// Sounds the refusal beep: the system's default beep unless replaced.
void WidgetBeep();

// Replaces the beep; an empty function brings back the system's default.
void SetWidgetBeep(std::function<void()> beep);

}  // namespace tessik
