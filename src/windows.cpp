/*
 * Maps each window's `FormName` to a function that allocates that window, so `WindowRegistry` can
 * create any of the ten windows from its name alone. The registry lookups by name, such as
 * `WindowRegistry::show(Form9::FormName)`, rely on these entries being registered first.
 */
#include "app/main_window.h"
#include "app/window_registry.h"
#include "boxed/boxed_trackers.h"
#include "entry/entry_window.h"
#include "pairs/pairs_window.h"
#include "simulator/simulator_window.h"
#include "stats/frequency_window.h"
#include "stats/kinds_window.h"
#include "stats/sums_window.h"
#include "wheels/wheels_window.h"

// Every window of the program, by the name its launchers use.
void registerAllWindows()
{
    WindowRegistry::registerWindow(Form1::FormName, [] { return new Form1; });
    WindowRegistry::registerWindow(Form2::FormName, [] { return new Form2; });
    WindowRegistry::registerWindow(Form3::FormName, [] { return new Form3; });
    WindowRegistry::registerWindow(Form4::FormName, [] { return new Form4; });
    WindowRegistry::registerWindow(Form5::FormName, [] { return new Form5; });
    WindowRegistry::registerWindow(Form6::FormName, [] { return new Form6; });
    WindowRegistry::registerWindow(Form7::FormName, [] { return new Form7; });
    WindowRegistry::registerWindow(Form8::FormName, [] { return new Form8; });
    // Form9 is the wheels window declared in `wheels/wheels_window.h`.
    WindowRegistry::registerWindow(Form9::FormName, [] { return new Form9; });
    WindowRegistry::registerWindow(Form10::FormName, [] { return new Form10; });
}
