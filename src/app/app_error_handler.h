#pragma once
// The application's general error handler: an error that no command expects
// (a log that cannot be read, an invalid article date) ends the command, its
// text is shown in the error box, and the program goes on.

#include <exception>
#include <utility>

namespace tessik {

class AppPrompts;

void ShowApplicationError(AppPrompts& prompts, const std::exception& error);

// Runs one command; an error it throws reaches the general error handler.
template <typename Command>
void RunCommand(AppPrompts& prompts, Command&& command) {
  try {
    std::forward<Command>(command)();
  } catch (const std::exception& error) {
    ShowApplicationError(prompts, error);
  }
}

}  // namespace tessik
