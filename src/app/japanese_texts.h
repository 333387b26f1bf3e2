#pragma once
// The whole program speaks Japanese: Qt's own texts (the file dialogs, the
// context menus of text fields, the calendar's buttons) come from Qt's
// Japanese translations, and dates, day and month names from the Japanese
// locale, whatever the user's locale is.

class QCoreApplication;

namespace tessik {

// Installs Qt's Japanese translations and makes Japan the default locale.
// False when the translations are not installed (Qt's texts then stay
// English; everything else still works).
bool SpeakJapanese(QCoreApplication& application);

}  // namespace tessik
