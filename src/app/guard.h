#pragma once
#include <QObject>
#include <functional>

class QWidget;

// Runs an event handler; an unexpected error is shown in a message box, the pointer is
// restored and the program goes on. Returns false when the handler failed.
bool runGuarded(const std::function<void()>& handler, QWidget* parent = nullptr);

// The window an error box of a handler run for `context` stands over.
QWidget* windowOf(QObject* context);

// Connects a signal to a handler that runs through runGuarded; its error box stands over the
// context's window.
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection onEvent(Sender* sender, Signal signal, QObject* context, Handler handler)
{
    return QObject::connect(sender, signal, context,
                            [handler, context](auto&&...) { runGuarded(handler, windowOf(context)); });
}
