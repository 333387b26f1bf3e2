#pragma once
// A request to end the program from outside (SIGTERM at logout, SIGINT,
// SIGHUP) closes it through the normal exit path, so the settings are still
// written.

#include <functional>

class QObject;

namespace tessik {

// Runs `close` on the event loop when one of the signals arrives.
void CloseOnTerminationSignals(QObject* owner, std::function<void()> close);

}  // namespace tessik
