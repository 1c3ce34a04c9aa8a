#pragma once
#include <QByteArray>
#include <QByteArrayView>

// The two boxed trackers' passes over the history: each draw, oldest first, goes to the
// tracker's games-since update and then to its draw count.
enum class BoxedTracker { Mixed, Doubles };

// The draw a history line gives by the trackers' own rule: the last three characters of line 1,
// the first three of every later line; a shorter line is its own head.
QByteArrayView boxedHead(int lineNumber, QByteArrayView trimmedLine);

// Whether a head reads as a number: digits, with at most a leading sign and one decimal point.
// "123", "45", "7", "+5" and "1.5" do; "", "\"", "4x6" and "." do not.
bool readsAsNumber(QByteArrayView head);

// One pass from line 1 to the first head that is not a number or the end of the file. It
// neither zeroes nor reads the draw total; it updates the games-since counts from where they
// stand and leaves the newest draw read in the current-draw field. Throws "Overflow" when a
// count passes 32,767, with the figures as far as they had got.
void scanBoxedHistory(const QByteArray& historyBytes, BoxedTracker tracker);

// The same over the history file; throws when it can't be read.
void BoxedPicks2010();     // mixed: CurrentBoxedDraw, BoxedGamesSince, BoxedGamesScanned
void DoubBoxedPicks2010(); // doubles: CurrentDoubDraw, DoubGamesSince, DoubGamesScanned

// The draw counts: one more draw in the tracker's total, which widens past 32,767.
void BoxedCountPicks1();
void DoubCountPicks1();
