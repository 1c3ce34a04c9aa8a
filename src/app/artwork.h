#pragma once

// Pictures, icons and the cursor used by the windows. They are drawn with QPainter when the
// program is built (artwork_drawing.h) and loaded here from the program's resources; results
// are cached, so call these only once a QGuiApplication exists (window constructors are fine).

#include <QCursor>
#include <QIcon>
#include <QPixmap>

namespace art {

QCursor pointingHand();            // 32x32 white hand with a green cuff; hot spot at the fingertip
QIcon windowIcon();                // three small balls, 32x32 and 16x16
QPixmap backgroundPicture();       // 120x90 decoration for the top-left corner of the blue main window
QPixmap logo();                    // 33x33 round "?" badge on blue, used as the help link
QPixmap saveNumbersPicture();      // 137x49 "Save New Numbers" over three balls
QPixmap loadHistoryPicture();      // 133x55 circular arrows and "Load History" on grey
QPixmap launcherIcon(int command); // 32x32 launcher button icons, command 2..9 (empty otherwise)
QPixmap stripBall();               // 40x40 white ball on blue; its centre stays plain white for a digit
QPixmap drawingMachineTop();       // 145x100 glass dome of a drawing machine, with a chute, on blue
QPixmap ballTubes();               // 154x150 three numbered clear tubes holding balls, on blue

} // namespace art
