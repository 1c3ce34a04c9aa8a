#pragma once

// The artwork drawn with QPainter. The build runs these drawings once (src/make_artwork.cpp)
// and embeds their pixels, which the program loads (artwork.h): drawing them at every start
// cost more than building the rest of the main window.

#include <QPixmap>
#include <span>

namespace art {

// The faces of the lettering in the pictures: the build refuses to draw without them.
inline constexpr const char* LetteringFamilies[] = {"Liberation Sans", "Liberation Sans Narrow"};

struct Drawing {
    const char* name; // its pixels are ":/artwork/<name>.pixels"
    QPixmap (*draw)();
};

// Every picture of the artwork. Needs a QGuiApplication.
std::span<const Drawing> drawings();

} // namespace art
