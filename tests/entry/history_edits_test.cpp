/*
 * Tests the two history edits, HistoryWithDraw and HistoryWithoutNewest, against a table of
 * history files as a player might leave them. outcome runs an edit and gives either the rewritten
 * file or "refused: " followed by the reason, once it has checked that the refusal message carries
 * its fixed prefix naming the history path and its fixed suffix. A case whose withoutNewest is
 * empty expects the same outcome from both edits. The last test checks that a refusal quotes a
 * very long line only in part.
 */
#include "support.h"

#include "app/app_error.h"
#include "entry/history_edits.h"

namespace {

// What an edit gives: the new file's bytes, or the reason it was refused.
QString outcome(const std::function<HistoryChange()>& edit)
{
    try {
        // fromLatin1 maps each byte to one character, so CR, LF and any other bytes compare
        // exactly as written.
        return QString::fromLatin1(edit().file);
    } catch (const AppError& e) {
        const QString prefix = QStringLiteral("Could not change %1: ").arg(history::historyPath());
        const QString suffix = QStringLiteral(". Nothing was written.");
        // A refusal without the fixed wrapper fails here, but the middle is still returned below,
        // so the case's own comparison shows what was said.
        EXPECT_TRUE(e.text().startsWith(prefix) && e.text().endsWith(suffix)) << e.text().toStdString();
        return QStringLiteral("refused: ") + e.text().mid(prefix.size()).chopped(suffix.size());
    }
}

} // namespace

// Each file as a player may have left it: the edits keep every draw in order, or refuse and
// name the first line out of layout.
TEST(HistoryEdits, KeepEveryDrawOrRefuseNamingTheLine)
{
    // These are shared tails of the expected refusals, joined below to a line number and to what
    // the line holds.
    const QByteArray drawOrEnd = "should begin with the three digits of a draw or hold only the closing double quote (\")";
    const QByteArray firstLine = "should hold only a double quote (\") and the three digits of the oldest draw";
    const QByteArray plainText = "; it should be saved as plain text";
    const struct {
        const char* what;
        QByteArray file;
        QByteArray withDraw, withoutNewest; // a refusal is the same for both edits when withoutNewest is empty
    } cases[] = {
        {"blank form", "\r\n", "\"789\r\n\"\r\n", "\r\n"},
        {"quoted empty form", "\"\"\r\n", "\"789\r\n\"\r\n", "\r\n"},
        {"empty, blank lines after", "\r\n\r\n \r\n", "\"789\r\n\"\r\n", "\r\n"},
        {"one draw", "\"123\r\n\"\r\n", "\"123\r\n789\r\n\"\r\n", "\"\"\r\n"},
        {"two draws", "\"123\r\n456\r\n\"\r\n", "\"123\r\n456\r\n789\r\n\"\r\n", "\"123\r\n\"\r\n"},
        {"blank lines after the end", "\"123\r\n456\r\n\"\r\n\r\n  \r\n", "\"123\r\n456\r\n789\r\n\"\r\n",
         "\"123\r\n\"\r\n"},
        {"LF-only, blanks around lines", "\"123 \n 456 \n\"\n", "\"123\r\n456\r\n789\r\n\"\r\n", "\"123\r\n\"\r\n"},
        {"a hand-edited draw kept as it stands", "\"123\r\n567 x\r\n456\r\n\"\r\n",
         "\"123\r\n567 x\r\n456\r\n789\r\n\"\r\n", "\"123\r\n567 x\r\n\"\r\n"},
        {"blanks after the oldest draw", "\"123   \r\n456\r\n\"\r\n", "\"123\r\n456\r\n789\r\n\"\r\n",
         "\"123\r\n\"\r\n"},
        // Lines whose first three characters are not all digits: a reader would fail on them.
        {"a short draw", "\"123\r\n12\r\n\"\r\n", "refused: line 2 " + drawOrEnd + ", but it reads: 12", {}},
        {"a letter in a draw", "\"123\r\n12a\r\n\"\r\n", "refused: line 2 " + drawOrEnd + ", but it reads: 12a", {}},
        {"commas in a draw", "\"123\r\n4,5,6\r\n\"\r\n", "refused: line 2 " + drawOrEnd + ", but it reads: 4,5,6", {}},
        // Line 1 is read from both ends: from the quote by most windows, from its end by others.
        {"four digits in the oldest draw", "\"1234\r\n456\r\n\"\r\n",
         "refused: line 1 " + firstLine + ", but it reads: \"1234", {}},
        {"a word after the oldest draw", "\"123 x\r\n\"\r\n", "refused: line 1 " + firstLine + ", but it reads: \"123 x", {}},
        {"a short oldest draw", "\"12\r\n456\r\n\"\r\n", "refused: line 1 " + firstLine + ", but it reads: \"12", {}},
        {"a tab and a byte of another code page", "\"123\r\n4\t5\xE9\r\n\"\r\n",
         "refused: line 2 " + drawOrEnd + ", but it reads: 4<09>5<E9>", {}},
        {"UTF-16 text", QByteArray("\xFF\xFE\"\0" "1\0" "2\0" "3\0\r\0\n\0\"\0\r\0\n\0", 20),
         "refused: it is UTF-16 text (it begins with a UTF-16 byte-order mark)" + plainText, {}},
        {"UTF-16 text, big-endian", QByteArray("\xFE\xFF\0\"\0" "1\0" "2\0" "3", 10),
         "refused: it is UTF-16 text (it begins with a UTF-16 byte-order mark)" + plainText, {}},
        {"no closing quote", "\"123\r\n456\r\n",
         "refused: it should end with a line holding only a double quote (\"), but its last line is line 2, 456", {}},
        {"one line", "\"123\"\r\n", "refused: line 1 " + firstLine + ", but it reads: \"123\"", {}},
        {"\"\" as the last line", "\"123\r\n456\r\n\"\"\r\n", "refused: line 3 " + drawOrEnd + ", but it reads: \"\"", {}},
        {"blank first line", "\r\n\"123\r\n456\r\n\"\r\n", "refused: line 1 " + firstLine + ", but it is blank", {}},
        {"\"\" first line", "\"\"\r\n123\r\n\"\r\n", "refused: line 1 " + firstLine + ", but it reads: \"\"", {}},
        {"byte-order mark", "\xEF\xBB\xBF\"123\r\n456\r\n\"\r\n", "refused: it begins with a UTF-8 byte-order mark" + plainText,
         {}},
        {"a NUL in the first line", QByteArray("\"1\0" "23\r\n\"\r\n", 9), "refused: line 1 " + firstLine + ", but it reads: \"1<00>23",
         {}},
        {"no opening quote", "123\r\n456\r\n\"\r\n", "refused: line 1 " + firstLine + ", but it reads: 123", {}},
        {"blank line in mid-file", "\"123\r\n\r\n456\r\n\"\r\n", "refused: line 2 " + drawOrEnd + ", but it is blank", {}},
        {"CR CR LF", "\"123\r\r\n456\r\n\"\r\n", "refused: line 2 " + drawOrEnd + ", but it is blank", {}},
        {"a lone quote in mid-file", "\"123\r\n\"\r\n456\r\n\"\r\n",
         "refused: line 3 comes after the closing double quote (\") and should be blank, but it reads: 456", {}},
    };
    for (const auto& c : cases) {
        // Only refusal cases leave withoutNewest empty; an accepted file always expects some
        // bytes, even if only "\r\n". So an empty value means both edits give the withDraw text.
        const QByteArray withoutNewest = c.withoutNewest.isEmpty() ? c.withDraw : c.withoutNewest;
        // Each accepted file gets "789" as its newest draw, written with CR LF endings before the
        // closing quote.
        EXPECT_EQ(outcome([&] { return HistoryWithDraw(c.file, "789"); }).toStdString(), c.withDraw.toStdString()) << c.what;
        EXPECT_EQ(outcome([&] { return HistoryWithoutNewest(c.file); }).toStdString(), withoutNewest.toStdString()) << c.what;
    }
}

// A refusal quotes only the first 40 characters of a long line, followed by an ellipsis.
TEST(HistoryEdits, ARefusalQuotesALongLineShort)
{
    // This line is 1 MiB of '7'. It starts with three digits, so it passes as a draw. The refusal
    // is instead for the missing closing quote, naming it as the last line.
    const QByteArray line(1 << 20, '7');
    const QString text = outcome([&] { return HistoryWithDraw("\"123\r\n" + line + "\r\n", "789"); });
    EXPECT_EQ(text, QStringLiteral("refused: it should end with a line holding only a double quote (\"), but its last "
                                   "line is line 2, %1\u2026")
                        .arg(QString(40, QLatin1Char('7'))));
}
