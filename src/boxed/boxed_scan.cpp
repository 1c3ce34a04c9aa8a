#include "boxed/boxed_scan.h"

#include "app/history_file.h"
#include "app/module1.h"
#include "boxed/boxed_catalogue.h"

#include <QString>

namespace {

// What tells the two scans apart.
struct TrackerFields {
    const BoxedCatalogue& (*catalogue)();
    Variant Module1Record::*currentDraw;
    std::span<Int16> (*gamesSince)();
    void (*countDraw)();
};

TrackerFields fieldsOf(BoxedTracker tracker)
{
    if (tracker == BoxedTracker::Mixed)
        return {MixedCombinationTable, &Module1Record::CurrentBoxedDraw,
                [] { return std::span<Int16>(Module1.BoxedGamesSince); }, BoxedCountPicks1};
    return {DoubleCombinationTable, &Module1Record::CurrentDoubDraw,
            [] { return std::span<Int16>(Module1.DoubGamesSince); }, DoubCountPicks1};
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void addOneDraw(Variant& total)
{
    const int now = std::holds_alternative<int>(total) ? std::get<int>(total) : variantText(total).toInt();
    total = now + 1;
}

} // namespace

QByteArrayView boxedHead(int lineNumber, QByteArrayView trimmedLine)
{
    if (trimmedLine.size() <= 3)
        return trimmedLine;
    return lineNumber == 1 ? trimmedLine.last(3) : trimmedLine.first(3);
}

bool readsAsNumber(QByteArrayView head)
{
    qsizetype i = 0;
    if (i < head.size() && (head[i] == '+' || head[i] == '-'))
        ++i;
    bool digit = false, point = false;
    for (; i < head.size(); ++i) {
        if (isDigit(head[i]))
            digit = true;
        else if (head[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

void scanBoxedHistory(const QByteArray& historyBytes, BoxedTracker tracker)
{
    const TrackerFields fields = fieldsOf(tracker);
    GamesSinceUpdate gamesSince(fields.catalogue(), fields.gamesSince());
    QByteArrayView current;
    bool anyDraw = false;
    // The current-draw field holds the draw under update; only its last value outlasts the scan,
    // so it is written once, on the way out, error or not.
    const auto keepCurrentDraw = [&] {
        if (anyDraw)
            Module1.*fields.currentDraw = QString::fromLatin1(current);
    };
    try {
        history::forEachLineOf(historyBytes, [&](int lineNumber, QByteArrayView line) {
            const QByteArrayView head = boxedHead(lineNumber, line);
            if (!readsAsNumber(head))
                return false;
            current = head;
            anyDraw = true;
            gamesSince.update(head);
            fields.countDraw();
            return true;
        });
    } catch (...) {
        keepCurrentDraw();
        throw;
    }
    gamesSince.store();
    keepCurrentDraw();
}

void BoxedPicks2010() { scanBoxedHistory(history::readHistoryBytes(), BoxedTracker::Mixed); }
void DoubBoxedPicks2010() { scanBoxedHistory(history::readHistoryBytes(), BoxedTracker::Doubles); }

void BoxedCountPicks1() { addOneDraw(Module1.BoxedGamesScanned); }
void DoubCountPicks1() { addOneDraw(Module1.DoubGamesScanned); }
