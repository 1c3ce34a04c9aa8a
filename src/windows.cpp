#include "app/main_window.h"
#include "app/window_registry.h"

// Every window of the program, by the name its launchers use.
void registerAllWindows()
{
    WindowRegistry::registerWindow(Form1::FormName, [] { return new Form1; });
}
