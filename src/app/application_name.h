#pragma once
// The program's names on the desktop: the application's name, which is the
// class of its windows ("Tessik", without the blank of the message boxes'
// caption), and its desktop entry ("tessik"), by which desktops match its
// windows to the installed entry.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QString>

namespace tessik {

inline QString ProgramName() { return QStringLiteral("Tessik"); }

inline void NameTheApplication() {
  QCoreApplication::setApplicationName(ProgramName());
  QGuiApplication::setDesktopFileName(QStringLiteral("tessik"));
}

}  // namespace tessik
