/*
 * Pictures are loaded by name from the ":/artwork/<name>.pixels" resources and turned into
 * QPixmaps, cursors and icons. Each accessor keeps its result in a function-local static, so a
 * resource is read and converted only on the first call. launcherIcon builds all eight launcher
 * pictures together on its first call. The names passed to built() are the same ones listed by
 * drawings() in artwork_drawing.cpp, so renaming a picture means renaming it in both places.
 */
#include "app/artwork.h"

#include "app/artwork_pixels.h"

#include <QResource>
#include <array>

namespace art {
namespace {

// The name becomes part of the resource path, so "logo" is read from ":/artwork/logo.pixels";
// uncompressedData() returns the bytes whether or not the resource was stored compressed.
QPixmap built(const char* name)
{
    const QResource resource(QStringLiteral(":/artwork/%1.pixels").arg(QLatin1String(name)));
    return QPixmap::fromImage(imageOf(resource.uncompressedData()));
}

} // namespace

QCursor pointingHand()
{
    // The hot spot (12, 1) sits at the top of the index finger, whose rounded tip reaches about y
    // = 0.2 around x = 12.5.
    static const QCursor cursor(built("pointing-hand"), 12, 1);
    return cursor;
}

QIcon windowIcon()
{
    // Both sizes go into one icon so Qt can pick the nearer one for each place it shows the icon.
    static const QIcon icon = [] {
        QIcon i;
        i.addPixmap(built("window-icon-32"));
        i.addPixmap(built("window-icon-16"));
        return i;
    }();
    return icon;
}

QPixmap backgroundPicture()
{
    static const QPixmap pm = built("background");
    return pm;
}

QPixmap logo()
{
    static const QPixmap pm = built("logo");
    return pm;
}

QPixmap saveNumbersPicture()
{
    static const QPixmap pm = built("save-numbers");
    return pm;
}

QPixmap loadHistoryPicture()
{
    static const QPixmap pm = built("load-history");
    return pm;
}

// Slot index is command - 2: command 5 reads "launcher-5" and is stored in slot 3.
QPixmap launcherIcon(int command)
{
    static const std::array<QPixmap, 8> icons = [] {
        std::array<QPixmap, 8> all;
        for (int c = 2; c <= 9; ++c)
            all[std::size_t(c - 2)] = built(("launcher-" + QByteArray::number(c)).constData());
        return all;
    }();
    if (command >= 2 && command <= 9)
        return icons[std::size_t(command - 2)];
    // Any command outside 2..9 gets a new transparent 32x32 pixmap, built on every call and never
    // cached.
    QPixmap none(32, 32);
    none.fill(Qt::transparent);
    return none;
}

QPixmap stripBall()
{
    static const QPixmap pm = built("strip-ball");
    return pm;
}

QPixmap drawingMachineTop()
{
    static const QPixmap pm = built("machine-top");
    return pm;
}

QPixmap ballTubes()
{
    static const QPixmap pm = built("ball-tubes");
    return pm;
}

} // namespace art
