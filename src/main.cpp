#include "app/main_window.h"
#include "app/ui.h"
#include "app/window_registry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    setupProcess();
    QApplication app(argc, argv);
    setupApplication();
    registerAllWindows();
    // The main window's load may close it (no history folder); then the program ends at once.
    if (!WindowRegistry::show(Form1::FormName))
        return 0;
    return app.exec();
}
