#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>
#ifdef __SSE2__
#include <emmintrin.h>
#endif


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

// What a write did. Once the new file has taken the old one's name the change has happened;
// when the folder then fails to confirm that the name reached the disk, `unconfirmed` holds the
// system's reason. That is told as a change made but not confirmed, never as a failed write,
// or the user's retry would make the change twice.
struct Written {
    QString unconfirmed;
};

// Writes replace the file atomically; errors before the change throw AppError.
Written writeMarker();
Written writeBlankForm();                          // 0D 0A
Written writeQuotedForm(const QByteArray& text);   // " text " 0D 0A
Written writeHistory(const QByteArray& fileBytes); // these bytes as they stand

// The text that tells a change made but not confirmed: `done` says what was done.
QString unconfirmedText(const QString& done, const Written& written);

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
QString readWholeField();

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

namespace detail {
#ifdef __SSE2__
// Sixteen plain draw lines (80 bytes) at once: each of the five 16-byte pieces must hold digits
// where a line has its digits, and CR and LF where it has them.
inline bool sixteenPlainDrawsAt(const char* p)
{
    struct Pattern {
        alignas(16) unsigned char digit[5][16];   // 0xFF where a digit belongs
        alignas(16) unsigned char lineEnd[5][16]; // CR or LF where one belongs
    };
    static constexpr Pattern pattern = [] {
        Pattern t{};
        for (int i = 0; i < 80; ++i) {
            const int at = i % int(PlainDrawSize);
            t.digit[i / 16][i % 16] = at < 3 ? 0xFF : 0;
            t.lineEnd[i / 16][i % 16] = at == 3 ? '\r' : at == 4 ? '\n' : 0;
        }
        return t;
    }();
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i nine = _mm_set1_epi8(9);
    for (int k = 0; k < 5; ++k) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
        const __m128i d = _mm_sub_epi8(v, zero);
        const __m128i isDigit = _mm_cmpeq_epi8(_mm_min_epu8(d, nine), d);
        const __m128i digitLane = _mm_load_si128(reinterpret_cast<const __m128i*>(pattern.digit[k]));
        const __m128i isLineEnd = _mm_cmpeq_epi8(v, _mm_load_si128(reinterpret_cast<const __m128i*>(pattern.lineEnd[k])));
        const __m128i ok = _mm_or_si128(_mm_and_si128(isDigit, digitLane), _mm_andnot_si128(digitLane, isLineEnd));
        if (_mm_movemask_epi8(ok) != 0xFFFF)
            return false;
    }
    return true;
}
#endif
} // namespace detail

// Where the run of plain draw lines that starts at p ends.
inline const char* plainDrawsEnd(const char* p, const char* end)
{
#ifdef __SSE2__
    while (end - p >= 16 * PlainDrawSize && detail::sixteenPlainDrawsAt(p))
        p += 16 * PlainDrawSize;
#endif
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
