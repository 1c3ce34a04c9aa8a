#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstdint>
#include <cstring>
#include <functional>


class QWidget;

// The history folder in the user's home, its marker file and the history file of all draws.
namespace history {

QString folderPath();  // ~/tallisk2012
QString markerPath();  // ~/tallisk2012/test.txt
QString historyPath(); // ~/tallisk2012/2012.txt

bool markerPresent();

// Asks to create the folder when the marker is missing. True when the caller's load goes on;
// false when the caller must close itself.
bool EnsureHistoryFolder(QWidget* parent);

// Writes replace the file atomically; errors throw AppError.
void writeMarker();
void writeBlankForm();                          // 0D 0A
void writeQuotedForm(const QByteArray& text);   // " text " 0D 0A
void writeHistory(const QByteArray& fileBytes); // these bytes as they stand

QByteArray quotedForm(const QByteArray& text);

// While one is alive the history file is read at most once: later reads get the same bytes,
// and what a write puts in the file is what they get next. A click that reads the file in
// several steps (its check, its change, the windows it refreshes) holds one for its length.
class ReadOnce {
public:
    ReadOnce();
    ~ReadOnce();
    ReadOnce(const ReadOnce&) = delete;
    ReadOnce& operator=(const ReadOnce&) = delete;
};

// The file's first field: the history text, or "" for either empty form. Throws when the file
// is missing, unreadable or empty.
QByteArray readWholeField();

// The three one-character pieces of a history line, and whether it holds a draw.
struct DrawPieces {
    QByteArrayView ball[3];
    bool holdsDraw() const { return isDigit(ball[0]); }
    static bool isDigit(QByteArrayView piece) { return piece.size() == 1 && piece[0] >= '0' && piece[0] <= '9'; }
};
DrawPieces drawPieces(int lineNumber, QByteArrayView trimmedLine);

namespace detail {
// The line that starts at p: its text with the blanks at both ends removed, and where the next
// line starts. CR LF, CR or LF end a line.
inline QByteArrayView lineAt(const char*& p, const char* end)
{
    const char* e = p;
    while (e < end && *e != '\r' && *e != '\n')
        ++e;
    const char* b = p;
    const char* t = e;
    while (b < t && *b == ' ')
        ++b;
    while (t > b && t[-1] == ' ')
        --t;
    p = e;
    if (p < end && *p == '\r')
        ++p;
    if (p < end && *p == '\n')
        ++p;
    return QByteArrayView(b, t - b);
}
} // namespace detail

// A plain draw line starts at p: three digits and CR LF, as the program writes every draw.
inline bool plainDrawAt(const char* p, const char* end)
{
    const auto digit = [](char c) { return unsigned(c - '0') <= 9; };
    return end - p >= 5 && p[3] == '\r' && p[4] == '\n' && digit(p[0]) && digit(p[1]) && digit(p[2]);
}
inline constexpr qsizetype PlainDrawSize = 5;

// Where the run of plain draw lines that starts at p ends.
inline const char* plainDrawsEnd(const char* p, const char* end)
{
    // Four bytes at a time where there is room: three digits and CR, then LF.
    while (end - p >= 8) {
        std::uint32_t w;
        std::memcpy(&w, p, 4);
        w = qFromLittleEndian(w);
        const bool digits = (w & 0x00F0F0F0u) == 0x00303030u && ((w + 0x00060606u) & 0x00F0F0F0u) == 0x00303030u;
        if (!digits || (w >> 24) != '\r' || p[4] != '\n')
            return p;
        p += PlainDrawSize;
    }
    while (plainDrawAt(p, end))
        p += PlainDrawSize;
    return p;
}

// Hands every line of `content`, blanks trimmed and numbered from 1 for this pass, to
// `visit(int lineNumber, QByteArrayView line)`; the pass ends early when `visit` returns false.
template <typename Visit>
void forEachLineOf(const QByteArray& content, Visit&& visit)
{
    const char* p = content.constData();
    const char* const end = p + content.size();
    int number = 0;
    while (p < end) {
        QByteArrayView line;
        // Nearly every line is three digits and CR LF: nothing to trim or search.
        if (plainDrawAt(p, end)) {
            line = QByteArrayView(p, 3);
            p += 5;
        } else {
            line = detail::lineAt(p, end);
        }
        if (!visit(++number, line))
            return;
    }
}

// The same over the history file; throws when it can't be read.
void forEachLine(const std::function<bool(int lineNumber, QByteArrayView line)>& visit);

// The three characters a line gives for Ball 1-3, and whether it holds a draw.
struct LinePieces {
    char ball[3]; // '\0' where the line is too short
    bool holdsDraw() const { return isDigit(ball[0]); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
};

inline LinePieces linePiecesOf(int lineNumber, QByteArrayView line)
{
    if (lineNumber > 1 && line.size() == 3)
        return {{line[0], line[1], line[2]}}; // past line 1 a line of three characters gives them as they stand
    LinePieces pieces{};
    const DrawPieces draw = drawPieces(lineNumber, line);
    for (int i = 0; i < 3; ++i)
        pieces.ball[i] = draw.ball[i].isEmpty() ? '\0' : draw.ball[i][0];
    return pieces;
}

// Hands the pieces of every line of `content`, in file order, to
// `visit(int lineNumber, const LinePieces&)`; the pass ends early when `visit` returns false.
template <typename Visit>
void forEachLinePieces(const QByteArray& content, Visit&& visit)
{
    forEachLineOf(content, [&](int number, QByteArrayView line) { return visit(number, linePiecesOf(number, line)); });
}

// The same, but a run of plain draw lines past line 1 goes to
// `visitRun(const char* first, qsizetype count)` at once, for readers that take such lines in
// bulk; the k-th line's pieces are first[5k], first[5k + 1] and first[5k + 2]. The run's lines
// count in the line numbers that `visitLine` sees; it may return false to end the pass.
template <typename VisitLine, typename VisitRun>
void forEachLinePiecesInRuns(const QByteArray& content, VisitLine&& visitLine, VisitRun&& visitRun)
{
    const char* p = content.constData();
    const char* const end = p + content.size();
    int number = 0;
    while (p < end) {
        if (number > 0) {
            const char* const runEnd = plainDrawsEnd(p, end);
            if (runEnd != p) {
                const qsizetype count = (runEnd - p) / PlainDrawSize;
                if (!visitRun(p, count))
                    return;
                number += int(count);
                p = runEnd;
                continue;
            }
        }
        const QByteArrayView line = detail::lineAt(p, end);
        ++number;
        if (!visitLine(number, linePiecesOf(number, line)))
            return;
    }
}

enum class AtNoDraw { Stop, Skip };

// One reading pass by the draw rule: `visit` gets the pieces of every line that holds a draw,
// oldest first; a line without one ends the pass or is skipped.
void forEachDraw(AtNoDraw atNoDraw, const std::function<void(const DrawPieces&)>& visit);

QByteArray readHistoryBytes(); // the whole file; throws when it can't be read

} // namespace history
