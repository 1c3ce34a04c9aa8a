/*
 * Checks that every picture the program hands to its windows matches, pixel for pixel, the drawing
 * of the same name in `art::drawings()`. It also checks that launcher icons for commands without a
 * picture are blank. `freshDrawing` finds a drawing by name and draws it anew, and `pixels` brings
 * both sides to one image format before they are compared.
 */
#include "app/artwork.h"
#include "app/artwork_drawing.h"

#include <QImage>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Converting both images to premultiplied ARGB32 makes `==` compare pixel values rather than
// differences in how each pixmap stores them.
QImage pixels(const QPixmap& pm) { return pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied); }

QPixmap freshDrawing(const char* name)
{
    for (const art::Drawing& d : art::drawings())
        if (qstrcmp(d.name, name) == 0)
            return d.draw();
    // An unknown name records a failure and returns a null pixmap. `ASSERT_FALSE(drawn.isNull())`
    // then stops the loop at that case.
    ADD_FAILURE() << "no drawing named " << name;
    return {};
}

} // namespace

// The images built into the program are the drawings, pixel for pixel, and each picture the
// windows ask for is the drawing of its name.
TEST(Artwork, EveryPictureIsItsDrawingPixelForPixel)
{
    const struct {
        const char* drawing;
        std::function<QPixmap()> picture;
    } cases[] = {
        {"pointing-hand", [] { return art::pointingHand().pixmap(); }},
        {"window-icon-32", [] { return art::windowIcon().pixmap(32); }},
        {"window-icon-16", [] { return art::windowIcon().pixmap(16); }},
        {"background", art::backgroundPicture},
        {"logo", art::logo},
        {"save-numbers", art::saveNumbersPicture},
        {"load-history", art::loadHistoryPicture},
        {"launcher-2", [] { return art::launcherIcon(2); }},
        {"launcher-3", [] { return art::launcherIcon(3); }},
        {"launcher-4", [] { return art::launcherIcon(4); }},
        {"launcher-5", [] { return art::launcherIcon(5); }},
        {"launcher-6", [] { return art::launcherIcon(6); }},
        {"launcher-7", [] { return art::launcherIcon(7); }},
        {"launcher-8", [] { return art::launcherIcon(8); }},
        {"launcher-9", [] { return art::launcherIcon(9); }},
        {"strip-ball", art::stripBall},
        {"machine-top", art::drawingMachineTop},
        {"ball-tubes", art::ballTubes},
    };
    // Checking the count makes sure a drawing added to `art::drawings()` cannot slip past without
    // a case that compares it.
    ASSERT_EQ(std::size(cases), art::drawings().size()) << "a drawing that no picture shows";
    for (const auto& c : cases) {
        const QImage drawn = pixels(freshDrawing(c.drawing));
        const QImage shown = pixels(c.picture());
        ASSERT_FALSE(drawn.isNull()) << c.drawing;
        EXPECT_EQ(shown.size(), drawn.size()) << c.drawing;
        EXPECT_TRUE(shown == drawn) << c.drawing << " differs from its drawing";
    }
    // The pointing-hand cursor's hot spot is at (12, 1) of its image.
    EXPECT_EQ(art::pointingHand().hotSpot(), QPoint(12, 1));
}

// Commands without a launcher picture get an empty transparent icon of the launcher size.
TEST(Artwork, CommandsWithoutAPictureGetAnEmptyIcon)
{
    // Commands 0, 1 and 10 have no launcher picture, unlike 2 to 9 above. Each must still give a
    // 32×32 image whose centre pixel is fully transparent.
    for (int command : {0, 1, 10}) {
        const QImage icon = art::launcherIcon(command).toImage();
        EXPECT_EQ(icon.size(), QSize(32, 32)) << command;
        EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 0) << command;
    }
}
