/*
 * Creates application windows by form name from registered factories and keeps at most one loaded
 * window per name. show reuses the loaded window, or builds, registers and loads a new one, then
 * brings it up. A close asked for during load is held until load returns, and the window is then
 * dropped instead of shown. Closing deletes a window, and its closeEvent removes it from the
 * loaded map.
 */
#include "app/window_registry.h"

#include "app/app_error.h"
#include "app/artwork.h"
#include "app/ui.h"
#include "app/guard.h"

#include <QCloseEvent>
#include <QHash>

namespace {
QHash<QString, WindowRegistry::Factory>& factories()
{
    static QHash<QString, WindowRegistry::Factory> map;
    return map;
}
QHash<QString, QPointer<AppWindow>>& loaded()
{
    // QPointer turns null once the window is deleted, so find then gives nullptr.
    static QHash<QString, QPointer<AppWindow>> map;
    return map;
}
} // namespace

AppWindow::AppWindow(const QString& formName) : QWidget(nullptr), formName_(formName)
{
    setObjectName(formName);
    setAttribute(Qt::WA_DeleteOnClose);
    // Minimise and close, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

void AppWindow::setUpForm(const QString& caption, int widthTwips, int heightTwips)
{
    setWindowTitle(caption);
    setWindowIcon(art::windowIcon());
    // Twips become pixels, rounded: 4800 twips give (4800 + 7) / 15 = 320.
    resize(tw(widthTwips), tw(heightTwips));
    setBackColor(this, colours::Blue);
}

void AppWindow::placeAt(int leftTwips, int topTwips)
{
    setGeometry(tw(leftTwips), tw(topTwips), width(), height());
}

void AppWindow::closeForm()
{
    // During load the close is only marked. show checks the mark once load returns and drops the
    // window without showing it.
    if (loading_)
        closedInLoad_ = true;
    else
        close();
}

void AppWindow::closeEvent(QCloseEvent* event)
{
    WindowRegistry::forget(this);
    QWidget::closeEvent(event);
}

void WindowRegistry::registerWindow(const QString& formName, Factory factory) { factories().insert(formName, std::move(factory)); }

bool WindowRegistry::isRegistered(const QString& formName) { return factories().contains(formName); }

AppWindow* WindowRegistry::find(const QString& formName) { return loaded().value(formName); }

namespace {
void bringUp(AppWindow* window, WindowRegistry::Focus focus)
{
    if (focus == WindowRegistry::Focus::Keep) {
        // The window server would otherwise hand the keys to it once it is mapped, after any
        // window activated meanwhile.
        window->setAttribute(Qt::WA_ShowWithoutActivating);
        window->show();
        window->setAttribute(Qt::WA_ShowWithoutActivating, false);
        return;
    }
    window->show();
    window->raise();
    window->activateWindow();
}
} // namespace

AppWindow* WindowRegistry::show(const QString& formName, Focus focus)
{
    if (AppWindow* window = find(formName)) {
        bringUp(window, focus);
        return window;
    }
    const Factory factory = factories().value(formName);
    if (!factory)
        throw AppError(QStringLiteral("No window named %1").arg(formName));
    AppWindow* window = factory();
    // Entered before load, so find sees the window while it loads.
    loaded().insert(formName, window);
    window->loading_ = true;
    runGuarded([window] { window->load(); }, window);
    window->loading_ = false;
    if (window->closedInLoad_) {
        forget(window);
        window->deleteLater();
        return nullptr;
    }
    bringUp(window, focus);
    return window;
}

void WindowRegistry::close(const QString& formName)
{
    if (AppWindow* window = find(formName))
        window->close();
}

void WindowRegistry::closeAll()
{
    // A copy, since each close reaches forget, which erases from the map.
    const auto windows = loaded().values();
    for (const QPointer<AppWindow>& w : windows)
        if (w)
            w->close();
    loaded().clear();
}

void WindowRegistry::forget(AppWindow* window)
{
    auto& map = loaded();
    auto it = map.find(window->formName());
    // Erased only when the entry is this very window, so closing an older window cannot drop a
    // newer one of the same name.
    if (it != map.end() && it.value() == window)
        map.erase(it);
}
