#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Runs an event handler; an unexpected error is shown in a message box, the pointer is
// restored and the program goes on. Returns false when the handler failed.
bool runGuarded(const std::function<void()>& handler, QWidget* parent = nullptr);

// Connects a signal to a handler that runs through runGuarded.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onEvent(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context, [handler](auto&&...) { runGuarded(handler); });
}
