#pragma once
// How a widget reports an error that happens inside one of its own event
// handlers (a file it cannot read): the application's standard error box,
// unless the program routes it elsewhere.

#include <QString>

#include <functional>

class QWidget;

namespace tessik {

// Shows `text` in a modal error box over `parent`, captioned with the
// application's title.
void ReportWidgetError(QWidget* parent, const QString& text);

// Replaces the report; an empty function brings back the error box.
void SetWidgetErrorReport(std::function<void(QWidget* parent, const QString& text)> report);

}  // namespace tessik
