#include "app/message_box.h"
#include "app/ui.h"
#include "app/window_registry.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// The offscreen platform can't raise windows; that is expected here and not worth a line per test.
QtMessageHandler previous = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support raise")))
        previous(type, context, message);
}
} // namespace

int main(int argc, char** argv)
{
    setupProcess();
    // Headless unless a test run asks for a real display (the window-server tests).
    const QByteArray platform = qgetenv("QUORVANE_TEST_PLATFORM");
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    previous = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    setupApplication();
    registerAllWindows();
    MessageBox::setTestMode(true);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
