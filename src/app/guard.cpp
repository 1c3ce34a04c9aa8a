/*
 * Turns an AppError or std::exception thrown by a handler into a message box, so it never leaves
 * the handler; other exception types are not caught.
 */
#include "app/guard.h"

#include "app/app_error.h"
#include "app/message_box.h"

#include <QGuiApplication>
#include <QWidget>

namespace {
void report(const QString& text, QWidget* parent, MsgIcon icon = MsgIcon::Critical)
{
    // Every stacked override cursor is popped, so a busy pointer set by the failed handler does
    // not outlast it.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    MessageBox::show(text, MsgButtons::Ok, icon, {}, parent);
}
} // namespace

bool runGuarded(const std::function<void()>& handler, QWidget* parent)
{
    try {
        handler();
        return true;
    } catch (const AppError& e) {
        report(e.text(), parent, e.kind() == AppError::Kind::Warning ? MsgIcon::Exclamation : MsgIcon::Critical);
    } catch (const std::exception& e) {
        report(QString::fromLocal8Bit(e.what()), parent);
    }
    return false;
}

QWidget* windowOf(QObject* context)
{
    QWidget* widget = qobject_cast<QWidget*>(context);
    return widget ? widget->window() : nullptr;
}
