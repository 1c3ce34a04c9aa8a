/*
 * Defines the two boxed tracker windows on top of BoxedWindow, each from its own layout table. On
 * load, Form4 checks for the history marker and closes itself when the marker is missing. It
 * zeroes its figures when a scan starts and opens Form5 through the registry. Form5 zeroes its
 * figures at load instead. A scan disables its button, runs the pass, fills the count boxes and
 * turns black those that equal the number of draws scanned.
 */
#include "boxed/boxed_trackers.h"

#include "app/form_controls.h"
#include "app/guard.h"
#include "app/history_file.h"
#include "app/message_box.h"
#include "app/picture_button.h"
#include "app/shell.h"
#include "app/ui.h"
#include "boxed/boxed_catalogue.h"
#include "boxed/boxed_scan.h"

namespace {

// Mixed uses no tall columns and no 9-point header, with "789" as the key's sample cell.
const BoxedLayout MixedLayout{
    "Mixed Boxed Number Tracking", 12360, 6795, MixedCombinationTable,
    "All 720 Mixed Boxed Combinations Picked", 3960, 5295,
    11, 11, 0,
    5760, 3,
    5880, "All Six Boxed Combinations 789,798,879,897,978,987", "789",
    8880, 1815,
};

// Doubles makes column 9's count boxes and every column-10 cell 270 high, with column 9's header
// in 9 point.
const BoxedLayout DoublesLayout{
    "Boxed Doubles Tracking", 12150, 5655, DoubleCombinationTable,
    "All 270  Boxed Doubles Combinations Picked", 4800, 5655,
    9, 10, 9,
    4680, 1,
    4800, "All Three Boxed Combinations 001, 010, 100", "009",
    8760, 1935,
};

} // namespace

Form4::Form4() : BoxedWindow(FormName, MixedLayout)
{
    // Places the client area, not the frame, at 165, 450 twips.
    placeAt(165, 450);
    Command2 = new CaptionButton(this, QStringLiteral("Command2"), QStringLiteral("Open Boxed Doubles Window"),
                                 twRect(2160, 120, 1575, 495));
    Command2->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    setBackColor(Command2, colours::Cyan);
    Picture1 = makeLogo(this, 11760, 120);

    onEvent(Command1, &QPushButton::clicked, this, [this] { onScanClick(); });
    onEvent(Command2, &QPushButton::clicked, this, [this] { onDoublesClick(); });
    onEvent(Picture1, &ClickablePicture::clicked, this, [this] { onLogoClick(); });
}

void Form4::load()
{
    // When the marker is missing the form is already closed, so its boxes are not cleared and the
    // window never appears.
    if (!RequireHistoryFolder())
        return;
    MainFmReady();
}

bool Form4::RequireHistoryFolder()
{
    if (history::markerPresent())
        return true;
    MessageBox::show(QStringLiteral("Tallisk must be installed to use this App."), MsgButtons::Ok, MsgIcon::None, {},
                     this);
    closeForm();
    return false;
}

// Once per opening: the button stays disabled even when the scan fails.
void Form4::onScanClick()
{
    // The pass neither zeroes nor reads these, so zeroing here makes the counts and the total
    // start from nothing.
    Module1.BoxedGamesScanned = 0;
    Module1.BoxedGamesSince.fill(0);
    Command1->setEnabled(false);
    // If this throws, the counts are neither shown nor highlighted.
    BoxedPicks2010();
    showCounts(Module1.BoxedGamesSince);
    Highlight500(Module1.BoxedGamesScanned);
}

// Raises Form5 if it is already loaded, or creates it otherwise; Form4 keeps no pointer to it.
void Form4::onDoublesClick() { WindowRegistry::show(Form5::FormName); }

void Form4::onLogoClick() { OpenHomePage(this); }

Form5::Form5() : BoxedWindow(FormName, DoublesLayout)
{
    onEvent(Command1, &QPushButton::clicked, this, [this] { onScanClick(); });
}

void Form5::load()
{
    MainFmReady();
    // Zeroed at load rather than per click, which is enough because the button allows one scan per
    // opening.
    Module1.DoubGamesScanned = 0;
    Module1.DoubGamesSince.fill(0);
}

// Once per opening, from the counts the load set to 0.
void Form5::onScanClick()
{
    Command1->setEnabled(false);
    DoubBoxedPicks2010();
    showCounts(Module1.DoubGamesSince);
    Highlight500(Module1.DoubGamesScanned);
}
