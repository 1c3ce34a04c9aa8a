/*
 * Draws one ball's digit-count chart on a PictureBox in chart coordinates. It sets the scale,
 * draws horizontal grid lines for the counts 1-25, then a vertical bar for each digit from the
 * bottom edge to that digit's count level. gridLine widens the pen and turns it green only for
 * counts 10 and 20. It then restores black width 1, the pen state that the next grid lines assume.
 */
#include "entry/ball_chart.h"

#include "app/picture_box.h"
#include "app/ui.h"

namespace {

void gridLine(PictureBox& picture, int count)
{
    // Count 10 lies at level -26 + 20 = -6 and count 20 at 14.
    const bool marked = count == 10 || count == 20;
    if (marked) {
        picture.setDrawWidth(2);
        picture.setDrawColor(colours::Green);
    }
    picture.drawLine({ChartLeft, countLevel(count)}, {ChartRight, countLevel(count)});
    if (marked) {
        picture.setDrawWidth(1);
        picture.setDrawColor(colours::Black);
    }
}

} // namespace

void DrawBallChart(PictureBox& picture, const Int16Array<10>& counts)
{
    picture.refresh();
    picture.setScale({ChartLeft, ChartTop}, {ChartRight, ChartBottom});
    picture.setDrawColor(colours::Black);
    picture.setDrawWidth(1);
    // The grid from the middle up, then from the middle down.
    for (int count = 13; count <= 25; ++count)
        gridLine(picture, count);
    for (int count = 12; count >= 1; --count)
        gridLine(picture, count);
    // Bars are 2 wide. Digit 3 stands at x -4, and a count of 5 takes its bar up to -16.
    picture.setDrawWidth(2);
    for (int digit = 0; digit < 10; ++digit) {
        picture.setDrawColor(colours::Black);
        picture.drawLine({digitColumn(digit), ChartBottom}, {digitColumn(digit), countLevel(counts[digit])});
    }
}
