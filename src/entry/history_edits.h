#pragma once
#include <QByteArray>
#include <QByteArrayView>

// The history text after a change, rebuilt from the lines of the history file as it stands
// (a file that holds draws). Each line is trimmed; line 1 gives its characters 2-4, later lines
// give the whole line; every piece ends with CR LF. Blank lines after the closing quote are
// ignored; a file that does not end with the closing-quote line throws AppError, naming the file.

// The old draws with `draw` in place of the closing-quote line (the file's last line).
QByteArray HistoryTextWithDraw(const QByteArray& fileBytes, QByteArrayView draw);

// Every line but the last two: the newest draw and the closing quote are left out.
QByteArray HistoryTextWithoutNewest(const QByteArray& fileBytes);
