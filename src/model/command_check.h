#pragma once
// What a command tells the user, and what its quick check of the program's
// state decides before any long work starts: go ahead, or stop, with a
// message or without a word.

#include <optional>
#include <string>

#include "platform/services.h"

namespace tessik {

// A sound (if any), then a plain message box (if there is any text); a
// front end with a status bar shows `status` there.
struct UserMessage {
  std::optional<Sound> sound;
  std::string text;         // CP932
  std::string status = {};  // CP932
};

struct CommandCheck {
  bool goAhead = true;
  UserMessage message;  // what to tell the user when the command stops

  static CommandCheck GoAhead() { return {}; }
  static CommandCheck Stop(std::string text = {}, std::optional<Sound> sound = {}) {
    return {false, {sound, std::move(text), {}}};
  }
  // Stops with a word in the status bar and no box.
  static CommandCheck StopSaying(std::string status) { return {false, {{}, {}, std::move(status)}}; }
};

// Plays the message's sound and shows its text, whichever of them it has.
void Tell(Notifier& notifier, const UserMessage& message);

// True when the check lets the command go ahead; otherwise the user is told
// why it stops (if there is anything to tell).
bool Proceed(const CommandCheck& check, Notifier& notifier);

}  // namespace tessik
