#include "entry/history_edits.h"

#include "app/app_error.h"
#include "app/history_file.h"

#include <algorithm>
#include <optional>

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool beginsWithDigit(QByteArrayView line) { return !line.isEmpty() && isDigit(line[0]); }

// Every reader takes a draw's three balls from the first three characters of its line.
bool beginsWithThreeDigits(QByteArrayView line)
{
    return line.size() >= 3 && isDigit(line[0]) && isDigit(line[1]) && isDigit(line[2]);
}

// A line as a message quotes it: a long one is cut short, and a byte that is not printable
// ASCII (a control, a NUL of UTF-16 text, a byte of another code page) is shown by its value.
QString quotedLine(QByteArrayView line)
{
    constexpr qsizetype Shown = 40;
    QString text;
    for (const char c : line.first(std::min(line.size(), Shown))) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F)
            text += QLatin1Char(c);
        else
            text += QStringLiteral("<%1>").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
    }
    return line.size() > Shown ? text + QChar(0x2026) : text;
}

[[noreturn]] void refuse(const QString& why)
{
    throw AppError(QStringLiteral("Could not change %1: %2. Nothing was written.").arg(history::historyPath(), why));
}

[[noreturn]] void refuseLine(int number, QByteArrayView line, const QString& expected)
{
    refuse(QStringLiteral("line %1 %2, but it %3")
               .arg(number)
               .arg(expected, line.isEmpty() ? QStringLiteral("is blank") : QStringLiteral("reads: %1").arg(quotedLine(line))));
}

const QString FirstLineLayout =
    QStringLiteral("should hold only a double quote (\") and the three digits of the oldest draw");

// A file saved as Unicode text begins with a byte-order mark, and no reader reads such a file.
void refuseByteOrderMark(QByteArrayView file)
{
    const QString resave = QStringLiteral("; it should be saved as plain text");
    if (file.startsWith("\xEF\xBB\xBF"))
        refuse(QStringLiteral("it begins with a UTF-8 byte-order mark") + resave);
    if (file.startsWith("\xFF\xFE") || file.startsWith("\xFE\xFF"))
        refuse(QStringLiteral("it is UTF-16 text (it begins with a UTF-16 byte-order mark)") + resave);
}

} // namespace

std::vector<QByteArrayView> HistoryDrawLines(const QByteArray& fileBytes)
{
    refuseByteOrderMark(fileBytes);
    std::vector<QByteArrayView> draws;
    draws.reserve(fileBytes.size() / 5 + 1);
    enum class At { FirstLine, Draws, End } at = At::FirstLine;
    bool empty = false;
    int lastNumber = 0;
    QByteArrayView firstLine, lastLine;
    history::forEachLineOf(fileBytes, [&](int number, QByteArrayView line) {
        lastNumber = number;
        lastLine = line;
        switch (at) {
        case At::FirstLine:
            firstLine = line;
            if (line.isEmpty() || line == "\"\"") {
                empty = true;
                at = At::End;
            } else if (line.size() == 4 && line[0] == '"' && beginsWithThreeDigits(line.sliced(1))) {
                // Nothing may follow: some readers take the oldest draw from the line's last
                // three characters, the others from the three after the quote.
                draws.push_back(line.sliced(1));
                at = At::Draws;
            } else {
                refuseLine(number, line, FirstLineLayout);
            }
            return true;
        case At::Draws:
            if (beginsWithThreeDigits(line))
                draws.push_back(line);
            else if (line == "\"")
                at = At::End;
            else
                refuseLine(number, line, QStringLiteral("should begin with the three digits of a draw or hold only the "
                                                        "closing double quote (\")"));
            return true;
        case At::End:
            if (line.isEmpty())
                return true;
            if (empty) // what follows an empty history's line makes line 1 the one out of place
                refuseLine(1, firstLine, FirstLineLayout);
            refuseLine(number, line, QStringLiteral("comes after the closing double quote (\") and should be blank"));
        }
        return true;
    });
    if (at == At::Draws)
        refuse(QStringLiteral("it should end with a line holding only a double quote (\"), but its last line is line %1, %2")
                   .arg(lastNumber)
                   .arg(quotedLine(lastLine)));
    return draws;
}

namespace {

// The quoted form of the first `count` draw lines and `added` (when not empty) after them.
QByteArray quotedFileOf(const std::vector<QByteArrayView>& lines, std::size_t count, QByteArrayView added)
{
    qsizetype size = 4 + (added.isEmpty() ? 0 : added.size() + 2);
    for (std::size_t i = 0; i < count; ++i)
        size += lines[i].size() + 2;
    QByteArray file(size, Qt::Uninitialized);
    char* out = file.data();
    const auto put = [&](QByteArrayView piece) { out = std::copy(piece.begin(), piece.end(), out); };
    put("\"");
    for (std::size_t i = 0; i < count; ++i) {
        put(lines[i]);
        put("\r\n");
    }
    if (!added.isEmpty()) {
        put(added);
        put("\r\n");
    }
    put("\"\r\n");
    return file;
}

// Before anything is written: the new file, read by the readers' rule, holds exactly the
// expected draws in their order, so no draw is lost or hidden.
void checkKeepsDraws(const QByteArray& file, const std::vector<QByteArrayView>& lines, std::size_t count,
                     QByteArrayView added)
{
    std::size_t next = 0;
    bool kept = true;
    history::forEachLineOf(file, [&](int number, QByteArrayView line) {
        const QByteArrayView draw = number == 1 ? line.sliced(std::min<qsizetype>(1, line.size())) : line;
        if (!beginsWithDigit(draw))
            return true;
        const QByteArrayView expected = next < count ? lines[next] : next == count ? added : QByteArrayView();
        kept = draw == expected;
        ++next;
        return kept;
    });
    if (!kept || next != count + (added.isEmpty() ? 0 : 1))
        refuse(QStringLiteral("the new history would not keep every draw of the old one"));
}

HistoryChange change(const std::vector<QByteArrayView>& lines, std::size_t count, QByteArrayView added)
{
    HistoryChange result;
    result.hadDraws = !lines.empty();
    result.file = count == 0 && added.isEmpty() && lines.empty() ? QByteArrayLiteral("\r\n") : quotedFileOf(lines, count, added);
    checkKeepsDraws(result.file, lines, count, added);
    return result;
}

// Nearly every file is exactly as the program wrote it: the quote, plain draw lines, the
// closing line. For those, where the closing line starts.
std::optional<qsizetype> plainClosingAt(QByteArrayView file)
{
    const char* const begin = file.data();
    const char* const end = begin + file.size();
    if (file.isEmpty() || begin[0] != '"')
        return {};
    const char* const closing = history::plainDrawsEnd(begin + 1, end);
    if (closing == begin + 1 || QByteArrayView(closing, end - closing) != "\"\r\n")
        return {};
    return closing - begin;
}

// A plain file changed at its end: the new file keeps the old one's first `kept` bytes (its
// quote and plain draw lines) as they stand, then `tail`. Checked as the other changes are:
// the kept bytes are the old ones, and the tail is plain too, so every reader reads every kept
// draw, in order, then the new one.
HistoryChange plainChange(const QByteArray& old, qsizetype kept, QByteArrayView tail)
{
    HistoryChange result;
    result.hadDraws = true;
    result.file.reserve(kept + tail.size());
    result.file.append(old.constData(), kept).append(tail);
    const QByteArrayView file(result.file);
    const QByteArrayView newTail = file.sliced(kept);
    const bool tailIsPlain = history::plainDrawsEnd(newTail.begin(), newTail.end()) == newTail.end() - 3
                             && newTail.last(3) == "\"\r\n";
    const bool keptAsTheyStand = file.first(kept) == QByteArrayView(old).first(kept);
    if (!keptAsTheyStand || !tailIsPlain)
        refuse(QStringLiteral("the new history would not keep every draw of the old one"));
    return result;
}

} // namespace

HistoryChange HistoryWithDraw(const QByteArray& fileBytes, QByteArrayView draw)
{
    if (const std::optional<qsizetype> closing = plainClosingAt(fileBytes))
        return plainChange(fileBytes, *closing, draw.toByteArray() + "\r\n\"\r\n");
    const std::vector<QByteArrayView> lines = HistoryDrawLines(fileBytes);
    return change(lines, lines.size(), draw);
}

HistoryChange HistoryWithoutNewest(const QByteArray& fileBytes)
{
    if (const std::optional<qsizetype> closing = plainClosingAt(fileBytes)) // the only draw gone leaves ""
        return plainChange(fileBytes, *closing - history::PlainDrawSize, "\"\r\n");
    const std::vector<QByteArrayView> lines = HistoryDrawLines(fileBytes);
    return change(lines, lines.empty() ? 0 : lines.size() - 1, {});
}
