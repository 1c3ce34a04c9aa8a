#include "app/main_window.h"
#include "app/ui.h"
#include "app/window_registry.h"

#include <QApplication>
#include <QFontDatabase>
#include <atomic>
#include <fontconfig/fontconfig.h>
#include <thread>

int main(int argc, char* argv[])
{
    setupProcess();
    // The main window measures its captions while it is built, so it would wait for the font
    // system to read its configuration and every installed font. A thread reads them while Qt
    // connects to the display: fontconfig at once, Qt's font database once the application exists.
    std::atomic<bool> applicationReady = false;
    std::thread fontSetUp([&applicationReady] {
        FcInit();
        applicationReady.wait(false);
        QFontDatabase::families();
    });
    QApplication app(argc, argv);
    applicationReady = true;
    applicationReady.notify_one();
    setupApplication();
    registerAllWindows();
    // The main window's load may close it (no history folder); then the program ends at once.
    const bool shown = WindowRegistry::show(Form1::FormName) != nullptr;
    fontSetUp.join();
    return shown ? app.exec() : 0;
}
