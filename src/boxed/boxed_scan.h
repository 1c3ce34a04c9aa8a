#pragma once
#include <QByteArray>
#include <QByteArrayView>

// The two boxed trackers' passes over the history: each draw, oldest first, goes to the
// tracker's games-since update and then to its draw count.
enum class BoxedTracker { Mixed, Doubles };

// The draw a history line gives by the trackers' own rule: the last three characters of line 1,
// the first three of every later line; a shorter line is its own head.
inline QByteArrayView boxedHead(int lineNumber, QByteArrayView trimmedLine)
{
    if (trimmedLine.size() <= 3)
        return trimmedLine;
    return lineNumber == 1 ? trimmedLine.last(3) : trimmedLine.first(3);
}

// Whether a head reads as a number: digits, with at most a leading sign and one decimal point.
// "123", "45", "7", "+5" and "1.5" do; "", "\"", "4x6" and "." do not.
inline bool readsAsNumber(QByteArrayView head)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (head.size() == 3 && digit(head[0]) && digit(head[1]) && digit(head[2]))
        return true; // every draw line
    qsizetype i = 0;
    if (i < head.size() && (head[i] == '+' || head[i] == '-'))
        ++i;
    bool anyDigit = false, point = false;
    for (; i < head.size(); ++i) {
        if (digit(head[i]))
            anyDigit = true;
        else if (head[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return anyDigit;
}

// One pass from line 1 to the first head that is not a number or the end of the file. It
// neither zeroes nor reads the draw total; it updates the games-since counts from where they
// stand and leaves the newest draw read in the current-draw field. Throws "Overflow" when a
// count passes 32,767, with the figures as far as they had got.
void scanBoxedHistory(const QByteArray& historyBytes, BoxedTracker tracker);

// The same over the history file; throws when it can't be read.
void BoxedPicks2010();     // mixed: CurrentBoxedDraw, BoxedGamesSince, BoxedGamesScanned
void DoubBoxedPicks2010(); // doubles: CurrentDoubDraw, DoubGamesSince, DoubGamesScanned

// The draw counts: the draws a pass read added to the tracker's total, which widens past 32,767.
void BoxedCountPicks1(int draws = 1);
void DoubCountPicks1(int draws = 1);
