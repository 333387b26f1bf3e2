#pragma once
// The event handlers that a form assigns to its fields and dialogs. The sender
// is the field or dialog that raises the event.

#include <QChar>
#include <QObject>
#include <QPoint>

#include <functional>

namespace tessik {

using TNotifyEvent = std::function<void(QObject* sender)>;

// `key` is a Qt::Key; setting it to 0 keeps the field from handling it.
using TKeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;

// Setting `key` to a null character swallows the character.
using TKeyPressEvent = std::function<void(QObject* sender, QChar& key)>;

using TMouseEvent =
    std::function<void(QObject* sender, Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint position)>;

}  // namespace tessik
