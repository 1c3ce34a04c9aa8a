#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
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

// Hands every line of `content`, blanks trimmed and numbered from 1 for this pass, to
// `visit(int lineNumber, QByteArrayView line)`; the pass ends early when `visit` returns false.
template <typename Visit>
void forEachLineOf(const QByteArray& content, Visit&& visit)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const char* p = content.constData();
    const char* const end = p + content.size();
    int number = 0;
    while (p < end) {
        QByteArrayView line;
        // Nearly every line is three digits and CR LF: nothing to trim or search.
        if (end - p >= 5 && p[3] == '\r' && p[4] == '\n' && digit(p[0]) && digit(p[1]) && digit(p[2])) {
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

// Hands the pieces of every line of `content`, in file order, to
// `visit(int lineNumber, const LinePieces&)`; the pass ends early when `visit` returns false.
template <typename Visit>
void forEachLinePieces(const QByteArray& content, Visit&& visit)
{
    forEachLineOf(content, [&](int number, QByteArrayView line) {
        LinePieces pieces{};
        if (number > 1 && line.size() == 3) {
            // Past line 1 a line of three characters gives them as they stand.
            pieces = {{line[0], line[1], line[2]}};
        } else {
            const DrawPieces draw = drawPieces(number, line);
            for (int i = 0; i < 3; ++i)
                pieces.ball[i] = draw.ball[i].isEmpty() ? '\0' : draw.ball[i][0];
        }
        return visit(number, pieces);
    });
}

enum class AtNoDraw { Stop, Skip };

// One reading pass by the draw rule: `visit` gets the pieces of every line that holds a draw,
// oldest first; a line without one ends the pass or is skipped.
void forEachDraw(AtNoDraw atNoDraw, const std::function<void(const DrawPieces&)>& visit);

QByteArray readHistoryBytes(); // the whole file; throws when it can't be read

} // namespace history
