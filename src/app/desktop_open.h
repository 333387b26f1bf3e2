#pragma once
// Whether the desktop has an application for a file: where it has none, a
// request to open the file would do nothing the user can see.

#include <QString>

namespace tessik {

// Asks the desktop's MIME database (xdg-mime) for the default application of
// the file's type. False when there is none, or no xdg-mime to ask.
bool DesktopHasApplicationFor(const QString& path);

}  // namespace tessik
