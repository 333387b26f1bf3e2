#include "model/command_check.h"

namespace tessik {

void Tell(Notifier& notifier, const UserMessage& message) {
  if (message.sound) notifier.Beep(*message.sound);
  if (!message.text.empty()) notifier.ShowMessage(message.text);
}

bool Proceed(const CommandCheck& check, Notifier& notifier) {
  if (!check.goAhead) Tell(notifier, check.message);
  return check.goAhead;
}

}  // namespace tessik
