/*
 * Opens addresses through the desktop services, turning success into a result of 32 or more and
 * failure into one below. A set test result replaces the desktop call, but the address is still
 * recorded.
 */
#include "app/shell.h"

#include "app/message_box.h"

#include <QDesktopServices>
#include <QUrl>

const QString HomePageUrl = QStringLiteral("https://quorvane.example/");

namespace {
std::optional<int> testResult;
QString lastOpened;
} // namespace

int Shell::open(QWidget* /*owner*/, const QString& url)
{
    lastOpened = url;
    if (testResult)
        return *testResult;
    return QDesktopServices::openUrl(QUrl(url)) ? 42 : 2;
}

void Shell::setTestResult(std::optional<int> result) { testResult = result; }
QString Shell::lastUrl() { return lastOpened; }

void OpenHomePage(QWidget* window)
{
    if (Shell::open(window, HomePageUrl) < 32)
        MessageBox::show(QStringLiteral("There was an error when trying to open a default browser"), MsgButtons::Ok,
                         MsgIcon::Critical, QStringLiteral("Error"), window);
}
