#include "widgets/widget_sound.h"

#include <QApplication>

namespace tessik {
namespace {

std::function<void()>& BeepHook() {
  static std::function<void()> hook;
  return hook;
}

}  // namespace

void WidgetBeep() {
  if (BeepHook())
    BeepHook()();
  else
    QApplication::beep();
}

void SetWidgetBeep(std::function<void()> beep) { BeepHook() = std::move(beep); }

}  // namespace tessik
