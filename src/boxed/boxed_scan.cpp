/*
 * Runs one boxed tracker's pass over the history bytes and adds to that tracker's draw total.
 * TrackerFields chooses, per tracker, the catalogue, the Module1 current-draw field, the
 * games-since array and the count function, so one scan routine serves both trackers. Each line's
 * head goes to GamesSinceUpdate until a head that is not a number ends the walk. The counts are
 * written back when the pass ends normally, and the newest draw and the total are written once on
 * the way out.
 */
#include "boxed/boxed_scan.h"

#include "app/history_file.h"
#include "app/module1.h"
#include "boxed/boxed_catalogue.h"

#include <QString>

namespace {

// What tells the two scans apart.
struct TrackerFields {
    const BoxedCatalogue& (*catalogue)();
    // A pointer to member, applied to the Module1 record in keepLastValues.
    Variant Module1Record::*currentDraw;
    std::span<Int16> (*gamesSince)();
    void (*countDraws)(int);
};

TrackerFields fieldsOf(BoxedTracker tracker)
{
    // Any tracker other than Mixed gets the doubles fields.
    if (tracker == BoxedTracker::Mixed)
        return {MixedCombinationTable, &Module1Record::CurrentBoxedDraw,
                [] { return std::span<Int16>(Module1.BoxedGamesSince); }, BoxedCountPicks1};
    return {DoubleCombinationTable, &Module1Record::CurrentDoubDraw,
            [] { return std::span<Int16>(Module1.DoubGamesSince); }, DoubCountPicks1};
}

void addDraws(Variant& total, int draws)
{
    // A total that is not an int is read through its text, so text "12" plus 5 draws stores the
    // int 17.
    const int now = std::holds_alternative<int>(total) ? std::get<int>(total) : variantText(total).toInt();
    total = now + draws;
}

} // namespace

void scanBoxedHistory(const QByteArray& historyBytes, BoxedTracker tracker)
{
    const TrackerFields fields = fieldsOf(tracker);
    GamesSinceUpdate gamesSince(fields.catalogue(), fields.gamesSince());
    // A view into historyBytes; it is copied to a QString before the function returns.
    QByteArrayView current;
    int draws = 0;
    // The current draw and the total are kept in the pass and written once, on the way out,
    // error or not: only their last values outlast the scan.
    const auto keepLastValues = [&] {
        // With no draw read, the current-draw field and the total stay as they were.
        if (draws > 0) {
            Module1.*fields.currentDraw = QString::fromLatin1(current);
            fields.countDraws(draws);
        }
    };
    try {
        history::forEachLineOf(historyBytes, [&](int lineNumber, QByteArrayView line) {
            const QByteArrayView head = boxedHead(lineNumber, line);
            // Returning false on a head that is not a number ends the pass there.
            if (!readsAsNumber(head))
                return false;
            current = head;
            gamesSince.update(head);
            ++draws;
            return true;
        });
    } catch (...) {
        keepLastValues();
        throw;
    }
    gamesSince.store();
    keepLastValues();
}

// Each call reads the whole history file afresh.
void BoxedPicks2010() { scanBoxedHistory(history::readHistoryBytes(), BoxedTracker::Mixed); }
void DoubBoxedPicks2010() { scanBoxedHistory(history::readHistoryBytes(), BoxedTracker::Doubles); }

// Called once per pass with that pass's draw count.
void BoxedCountPicks1(int draws) { addDraws(Module1.BoxedGamesScanned, draws); }
void DoubCountPicks1(int draws) { addDraws(Module1.DoubGamesScanned, draws); }
