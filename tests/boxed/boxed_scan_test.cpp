/*
 * Tests the two boxed catalogues, the history scan that fills the shared record's boxed and double
 * counts, and GamesSinceUpdate, which keeps a games-since count per cell in Int16s. The mixed
 * catalogue holds the 120 sets of three different digits and the double catalogue the 90 sets with
 * one digit twice. cellOf maps any ordering of a cell back to that cell. scanBoxedHistory reads
 * draw lines for one tracker per call and adds to the totals already in Module1. The overflow
 * cases check that a count past 32767 raises AppError and where the updating stops.
 */
#include "app/app_error.h"
#include "app/module1.h"
#include "boxed/boxed_catalogue.h"
#include "boxed/boxed_scan.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

// Pads a number to three digits: 7 gives "007" and 42 gives "042".
QByteArray text3(int number) { return QByteArray::number(number).rightJustified(3, '0'); }

TEST(BoxedCatalogue, CellsLabelsAndOrderings)
{
    const BoxedCatalogue& mixed = MixedCombinationTable();
    // 120 is the number of ways to pick three different digits; each such set has six orderings.
    ASSERT_EQ(mixed.size(), 120);
    const std::pair<int, const char*> labels[] = {{1, "012"}, {8, "019"}, {9, "023"}, {37, "123"}, {120, "789"}};
    for (const auto& [n, label] : labels)
        EXPECT_EQ(mixed.cell(n).label, label) << "mixed cell " << n;
    EXPECT_EQ(mixed.cell(1).orderings, (std::vector<QByteArray>{"012", "021", "102", "120", "201", "210"}));

    const BoxedCatalogue& doubles = DoubleCombinationTable();
    // 90 is 10 doubled digits times 9 other digits, and each set has three orderings. The label
    // puts the doubled digit first, as in "110".
    ASSERT_EQ(doubles.size(), 90);
    EXPECT_EQ(doubles.cell(10).label, "110");
    EXPECT_EQ(doubles.cell(10).orderings, (std::vector<QByteArray>{"110", "101", "011"}));
}

TEST(BoxedCatalogue, ColumnsBeginAndEndWithTheirLabels)
{
    struct Column {
        const char* mixedFirst;
        const char* mixedLast;
        const char* doubleFirst;
        const char* doubleLast;
    };
    const Column columns[10] = {{"012", "026", "001", "009"}, {"027", "047", "110", "119"}, {"048", "089", "220", "229"},
                                {"123", "138", "330", "339"}, {"139", "168", "440", "449"}, {"169", "246", "550", "559"},
                                {"247", "279", "660", "669"}, {"289", "368", "770", "779"}, {"369", "478", "880", "889"},
                                {"479", "789", "990", "998"}};
    const BoxedCatalogue& mixed = MixedCombinationTable();
    const BoxedCatalogue& doubles = DoubleCombinationTable();
    for (int k = 0; k < 10; ++k) {
        const BoxedColumn& m = mixed.columns()[k];
        const BoxedColumn& d = doubles.columns()[k];
        EXPECT_EQ(m.update, "BoxedCombos" + std::to_string(k + 1));
        EXPECT_EQ(d.update, "DoubBoxedCombos" + std::to_string(k + 1));
        // Mixed columns hold 12 cells and double columns 9. Column k + 1 of the mixed table runs
        // from cell 12k + 1 to cell 12k + 12, so column 2 is cells 13 to 24.
        EXPECT_EQ(std::pair(m.firstCell, m.lastCell), std::pair(12 * k + 1, 12 * k + 12));
        EXPECT_EQ(std::pair(d.firstCell, d.lastCell), std::pair(9 * k + 1, 9 * k + 9));
        EXPECT_EQ(mixed.cell(m.firstCell).label, columns[k].mixedFirst) << "column " << k + 1;
        EXPECT_EQ(mixed.cell(m.lastCell).label, columns[k].mixedLast) << "column " << k + 1;
        EXPECT_EQ(doubles.cell(d.firstCell).label, columns[k].doubleFirst) << "column " << k + 1;
        EXPECT_EQ(doubles.cell(d.lastCell).label, columns[k].doubleLast) << "column " << k + 1;
    }
}

// Every text from "000" to "999" is an ordering of at most one cell of the two catalogues:
// 720 mixed, 270 doubles, and the 10 triples of none; the lookup finds the cell that lists it.
TEST(BoxedCatalogue, TheThousandTextsSplitWithoutOverlap)
{
    // Gathers every owner of each text so that a text listed by two cells shows up as a set of
    // size two.
    std::map<QByteArray, std::set<std::pair<int, int>>> owners; // text -> {catalogue, cell}
    const BoxedCatalogue* catalogues[2] = {&MixedCombinationTable(), &DoubleCombinationTable()};
    for (int c = 0; c < 2; ++c)
        for (int n = 1; n <= catalogues[c]->size(); ++n)
            for (const QByteArray& t : catalogues[c]->cell(n).orderings)
                owners[t].insert({c, n});
    int mixed = 0, doubled = 0, none = 0;
    for (int v = 0; v < 1000; ++v) {
        const QByteArray t = text3(v);
        const auto it = owners.find(t);
        const int m = MixedCombinationTable().cellOf(t), d = DoubleCombinationTable().cellOf(t);
        if (it == owners.end()) {
            ++none;
            EXPECT_EQ(std::pair(m, d), std::pair(0, 0)) << t.constData();
            continue;
        }
        ASSERT_EQ(it->second.size(), 1u) << t.constData();
        const auto [catalogue, cell] = *it->second.begin();
        ++(catalogue == 0 ? mixed : doubled);
        EXPECT_EQ(std::pair(m, d), catalogue == 0 ? std::pair(cell, 0) : std::pair(0, cell)) << t.constData();
    }
    EXPECT_EQ(mixed, 720);
    EXPECT_EQ(doubled, 270);
    EXPECT_EQ(none, 10);
    for (const char* t : {"011", "101", "110"})
        EXPECT_EQ(DoubleCombinationTable().cellOf(t), 10) << t;
    EXPECT_EQ(DoubleCombinationTable().cellOf("001"), 1);
    // Both lookups return 0 for a triple and for any text that is not exactly three digits.
    for (const char* t : {"777", "12", "1.5", " 12", "1234", ""})
        EXPECT_EQ(MixedCombinationTable().cellOf(t) + DoubleCombinationTable().cellOf(t), 0) << t;
}

// Example: "ThreeDraws" reads 123, 456 and 321. Since "321" is an ordering of cell 37, that cell
// ends at 0, cell 101 ("456") at 1 and every other cell at 3.
struct ScanCase {
    const char* name;
    QByteArray bytes;
    int total;                  // draws read
    const char* newest;         // the current draw afterwards; nullptr: still the integer 0
    std::map<int, int> mixed;   // mixed cell -> count; every other cell: total
    std::map<int, int> doubles; // double cell -> count; every other cell: total
};
// Lets gtest print a case by its name instead of by its bytes.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

class BoxedScan : public ::testing::TestWithParam<ScanCase> {
protected:
    // The scan adds to the shared record, so each case starts from a reset record.
    void SetUp() override { Module1 = Module1Record{}; }
};

TEST_P(BoxedScan, BothTrackersReadTheSameDraws)
{
    // Per the cases: a blank or non-numeric line stops the scan, a lone \n or \r ends a line, and
    // a number shorter than three digits counts as a game that fits no cell.
    const ScanCase& c = GetParam();
    scanBoxedHistory(c.bytes, BoxedTracker::Mixed);
    scanBoxedHistory(c.bytes, BoxedTracker::Doubles);
    EXPECT_EQ(Module1.BoxedGamesScanned, Variant(c.total));
    EXPECT_EQ(Module1.DoubGamesScanned, Variant(c.total));
    // When no draw is read, the current draw keeps the reset integer 0.
    const Variant newest = c.newest ? Variant(QString::fromLatin1(c.newest)) : Variant(0);
    EXPECT_EQ(Module1.CurrentBoxedDraw, newest);
    EXPECT_EQ(Module1.CurrentDoubDraw, newest);
    for (int n = 1; n <= 120; ++n)
        EXPECT_EQ(Module1.BoxedGamesSince[n - 1], c.mixed.contains(n) ? c.mixed.at(n) : c.total) << "mixed " << n;
    for (int n = 1; n <= 90; ++n)
        EXPECT_EQ(Module1.DoubGamesSince[n - 1], c.doubles.contains(n) ? c.doubles.at(n) : c.total) << "double " << n;
}

// Mixed cell 37 is "123", 58 "159", 101 "456", 111 "567"; double cell 11 is "112".
INSTANTIATE_TEST_SUITE_P(
    Histories, BoxedScan,
    ::testing::Values(
        ScanCase{"EmptyLine", "\r\n", 0, nullptr, {}, {}},
        ScanCase{"ZeroBytes", "", 0, nullptr, {}, {}},
        ScanCase{"TwoQuotes", "\"\"\r\n", 0, nullptr, {}, {}},
        ScanCase{"OneDraw", "\"123\r\n\"\r\n", 1, "123", {{37, 0}}, {}},
        ScanCase{"ThreeDraws", "\"123\r\n456\r\n321\r\n\"\r\n", 3, "321", {{37, 0}, {101, 1}}, {}},
        ScanCase{"DoublesAndTriples", "\"112\r\n777\r\n121\r\n\"\r\n", 3, "121", {}, {{11, 0}}},
        ScanCase{"BlanksAroundLines", " \"123 \r\n  456  \r\n\"\r\n", 2, "456", {{37, 1}, {101, 0}}, {}},
        ScanCase{"LineOneWithoutQuote", "123\r\n\"\r\n", 1, "123", {{37, 0}}, {}},
        ScanCase{"LongLines", "\"x4567\r\n4567\r\n\"\r\n", 2, "456", {{101, 0}, {111, 1}}, {}}, // "567", then "456"
        ScanCase{"NonNumericLineStops", "\"123\r\n4x6\r\n456\r\n\"\r\n", 1, "123", {{37, 0}}, {}},
        ScanCase{"BlankLineStops", "\"123\r\n\r\n456\r\n\"\r\n", 1, "123", {{37, 0}}, {}},
        ScanCase{"ShortNumbersAreDrawsOfNoCell", "\"123\r\n45\r\n7\r\n\"\r\n", 3, "7", {{37, 2}}, {}},
        ScanCase{"NoClosingLine", "\"123\r\n159", 2, "159", {{37, 1}, {58, 0}}, {}},
        ScanCase{"LoneLineEnds", "\"123\n456\r159\r\n", 3, "159", {{37, 2}, {101, 1}, {58, 0}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxedHead, NumericTest)
{
    // Accepts a sign and one decimal point; rejects empty text, quotes, a lone sign or point,
    // inner blanks and letters.
    for (const char* yes : {"123", "45", "7", "+5", "-1", "1.5", "12."})
        EXPECT_TRUE(readsAsNumber(yes)) << yes;
    for (const char* no : {"", "\"", "\"\"", "\"12", "4x6", ".", "+", "1 2", "1.2.", "abc"})
        EXPECT_FALSE(readsAsNumber(no)) << no;
}

// The scan keeps what it finds in the shared record and adds to it: the windows zero it.
TEST(BoxedScanTotals, AddToWhatTheTotalHeldAndWidenPast16Bits)
{
    Module1 = Module1Record{};
    // The total starts at the 16-bit limit; one more draw gives 32768 with no error, so this total
    // is not held as an Int16.
    Module1.BoxedGamesScanned = 32767;
    scanBoxedHistory("\"123\r\n\"\r\n", BoxedTracker::Mixed);
    EXPECT_EQ(Module1.BoxedGamesScanned, Variant(32768));
}

// A count at the limit that a draw would raise is the "Overflow" error. The columns before it
// have taken the draw, it and the ones after have not; nothing turns negative.
TEST(GamesSinceUpdate, OverflowLeavesTheCountsWhereTheUpdateStopped)
{
    std::array<Int16, 120> counts{};
    counts.fill(5);
    counts[40] = 32767;
    GamesSinceUpdate update(MixedCombinationTable(), counts);
    try {
        update.update("123"); // cell 37 (element 36) is hit, element 40 overflows
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Overflow"));
    }
    for (int i = 0; i < 120; ++i) {
        // Element 36 (cell 37, "123") drops to 0, and the other elements below 40 go from 5 to 6.
        // Element 40 throws and stays at 32767, and the elements after it keep 5, so the elements
        // are updated in order and the throw stops the rest.
        const int expected = i == 36 ? 0 : i < 40 ? 6 : i == 40 ? 32767 : 5;
        EXPECT_EQ(counts[i], expected) << "element " << i;
    }
}

// A long history in which every combination comes now and then: the same counts as the
// plain rule, a cell at a time, and no false overflow past 32,767 draws.
TEST(GamesSinceUpdate, LongHistoryMatchesThePlainRule)
{
    const BoxedCatalogue& table = DoubleCombinationTable();
    std::array<Int16, 90> counts{};
    std::array<int, 90> plain{};
    GamesSinceUpdate update(table, counts);
    // A linear congruential sequence from a fixed seed gives the same 40000 draws on every run.
    unsigned x = 7;
    for (int i = 0; i < 40000; ++i) {
        x = x * 1103515245u + 12345u;
        // Taking bits above the lowest eight, modulo 1000, gives draws from "000" to "999".
        const QByteArray draw = text3(int((x >> 8) % 1000));
        update.update(draw);
        for (int n = 1; n <= 90; ++n) {
            const auto& o = table.cell(n).orderings;
            plain[n - 1] = std::find(o.begin(), o.end(), draw) != o.end() ? 0 : plain[n - 1] + 1;
        }
    }
    // store() is called before the counts array is compared against the plain rule.
    update.store();
    for (int n = 0; n < 90; ++n)
        EXPECT_EQ(counts[n], plain[n]) << "cell " << n + 1;
}

// 32,768 draws of "123": every double's count reaches 32,767 and the last draw overflows them.
TEST(BoxedScanOverflow, AGapPast32767IsAnErrorNotANegativeFigure)
{
    Module1 = Module1Record{};
    // Every line is "123", a mixed set, so no double cell is ever hit and every double count rises
    // by one per draw.
    QByteArray bytes = "\"123\r\n";
    for (int i = 1; i < 32768; ++i)
        bytes += "123\r\n";
    bytes += "\"\r\n";
    try {
        scanBoxedHistory(bytes, BoxedTracker::Doubles);
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Overflow"));
    }
    // The total counts only the 32767 draws taken before the fault.
    EXPECT_EQ(Module1.DoubGamesScanned, Variant(32767));
    EXPECT_EQ(Module1.CurrentDoubDraw, Variant(QStringLiteral("123")));
    for (int n = 0; n < 90; ++n)
        EXPECT_EQ(Module1.DoubGamesSince[n], 32767) << "cell " << n + 1;
}

} // namespace
