/*
 * Tests the history module against files in a scratch home given by `HomeFixture`. They cover
 * writing the marker and the history forms byte for byte, and keeping the old file when a write
 * fails part-way. They cover reading the whole field and the draws under both `AtNoDraw` rules,
 * and naming the path in read errors. They follow the first-start dialogue of
 * `EnsureHistoryFolder` through answers, full disks, blocked paths and a folder sync that fails.
 * Three line parsers are checked against each other, and `plainDrawsEnd` is checked against
 * single-byte flaws. `FileSizeLimit` and `FailingFolderSync` are scoped helpers, so their effect
 * ends with their block.
 */
#include "support.h"

#include "failing_folder_sync.h"

#include "app/app_error.h"
#include "app/history_file.h"
#include "app/ui.h"

#include <QFile>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using history::AtNoDraw;

namespace {
using HistoryFile = HomeFixture;

// Each draw becomes the concatenation of its three ball pieces; for example, the line "123" gives
// "123". This lets whole lists be compared with one `EXPECT_EQ`.
QList<QByteArray> drawsRead(AtNoDraw rule)
{
    QList<QByteArray> out;
    history::forEachDraw(rule, [&](const history::DrawPieces& p) {
        out << (p.ball[0].toByteArray() + p.ball[1].toByteArray() + p.ball[2].toByteArray());
    });
    return out;
}
} // namespace

TEST_F(HistoryFile, WritesEveryFormByteForByte)
{
    // The writers are called directly here, without `EnsureHistoryFolder`, so the folder has to be
    // made first.
    QDir().mkpath(history::folderPath());
    history::writeMarker();
    EXPECT_EQ(readFile(history::markerPath()), QByteArray("0\r\n"));
    history::writeBlankForm();
    EXPECT_EQ(historyBytes(), QByteArray("\r\n"));
    // Empty content still gets its two quotes and a CRLF.
    history::writeQuotedForm("");
    EXPECT_EQ(historyBytes(), QByteArray("\"\"\r\n"));
    history::writeQuotedForm("123\r\n456\r\n789\r\n");
    EXPECT_EQ(historyBytes(), QByteArray("\"123\r\n456\r\n789\r\n\"\r\n"));
    // The size is 19 bytes: three draws of 3 digits plus CRLF make 15, and the opening quote,
    // closing quote and final CRLF add 4.
    EXPECT_EQ(historyBytes().size(), 5 * 3 + 4);
}

TEST_F(HistoryFile, AWriteThatFailsPartWayKeepsTheOldFileByteForByte)
{
    const QByteArray old = quoted({"123", "456"});
    const struct {
        const char* what;
        void (*write)();
        QString (*path)();
    } writes[] = {
        {"marker", [] { history::writeMarker(); }, history::markerPath},
        {"blank form", [] { history::writeBlankForm(); }, history::historyPath},
        {"quoted form", [] { history::writeQuotedForm("123\r\n456\r\n789\r\n"); }, history::historyPath},
    };
    for (const auto& w : writes) {
        writeHistory(old);
        // The marker gets the same old bytes, so whichever file a write targets, its earlier
        // contents are known.
        writeFile(history::markerPath(), old);
        try {
            FileSizeLimit full(1); // the open succeeds; the bytes do not fit
            w.write();
            ADD_FAILURE() << w.what << ": no error";
        } catch (const AppError& e) {
            // The error text has to name the file it failed on and give the system's reason.
            EXPECT_TRUE(e.text().contains(w.path())) << e.text().toStdString();
            EXPECT_TRUE(e.text().contains(QLatin1String("File too large"))) << e.text().toStdString();
        }
        EXPECT_EQ(readFile(w.path()), old) << w.what;
        // The folder still holds just the marker and the history, so the write left no temporary
        // file behind.
        EXPECT_EQ(QDir(history::folderPath()).entryList(QDir::Files).size(), 2) << "no temporary file left";
    }
}

TEST_F(HistoryFile, WholeFieldAndDrawsOfEveryState)
{
    struct Case {
        QByteArray file, field;
        QList<QByteArray> draws;
    };
    // Each case lists the file's bytes, the whole field read from between the quotes, and the
    // draws. The blank form and the empty quoted form both give an empty field and no draws.
    const Case cases[] = {
        {"\r\n", "", {}},
        {"\"\"\r\n", "", {}},
        {"\"123\r\n\"\r\n", "123\r\n", {"123"}},
        {"\"123\r\n456\r\n789\r\n\"\r\n", "123\r\n456\r\n789\r\n", {"123", "456", "789"}},
        {"\"123  \n  456\n\"\n", "123  \n  456\n", {"123", "456"}}, // LF only, blanks trimmed
    };
    for (const Case& c : cases) {
        writeHistory(c.file);
        EXPECT_EQ(history::readWholeField(), QString::fromLatin1(c.field)) << c.file.toStdString();
        EXPECT_EQ(drawsRead(AtNoDraw::Stop), c.draws) << c.file.toStdString();
        // With no line lacking a draw, the Stop and Skip rules give the same draws.
        EXPECT_EQ(drawsRead(AtNoDraw::Skip), c.draws) << c.file.toStdString();
    }
}

TEST_F(HistoryFile, StopAndSkipDifferOnlyAtALineWithoutADraw)
{
    // The blank line between 123 and 456 is where the rules part: Stop ends the pass there, and
    // Skip passes over it.
    writeHistory("\"123\r\n\r\n456\r\n\"\r\n");
    EXPECT_EQ(drawsRead(AtNoDraw::Stop), QList<QByteArray>{"123"});
    EXPECT_EQ(drawsRead(AtNoDraw::Skip), (QList<QByteArray>{"123", "456"}));
}

TEST_F(HistoryFile, ReadFailuresNameThePathAndTheReason)
{
    // No file at all.
    QDir().mkpath(history::folderPath());
    // The unary `+` turns each capture-less lambda into a plain function pointer, so the braced
    // list has one element type to loop over.
    for (auto read : {+[] { history::readWholeField(); }, +[] { history::readHistoryBytes(); }}) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_TRUE(e.text().contains(history::historyPath())) << e.text().toStdString();
        }
    }
    // A folder in the file's place, an unreadable file, a zero-byte file.
    QDir().mkpath(history::historyPath());
    EXPECT_THROW(history::readWholeField(), AppError);
    QDir(history::historyPath()).removeRecursively();

    writeHistory("\"123\r\n\"\r\n");
    // With write-only permission, opening for reading fails unless the test runs as root, as the
    // next line checks.
    QFile::setPermissions(history::historyPath(), QFileDevice::WriteOwner);
    if (!QFile(history::historyPath()).open(QIODevice::ReadOnly)) // root reads anything
        EXPECT_THROW(history::readWholeField(), AppError);
    // Read permission is restored, so the later writes and reads see an ordinary file.
    QFile::setPermissions(history::historyPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    writeHistory("");
    // A zero-byte file is an error for `readWholeField`, yet a draw pass over it finishes quietly
    // with no draws.
    EXPECT_THROW(history::readWholeField(), AppError);
    EXPECT_TRUE(drawsRead(AtNoDraw::Stop).isEmpty()); // a pass simply finds no line
}

TEST_F(HistoryFile, FirstStartYesCreatesFolderMarkerAndBlankHistory)
{
    // The queued answer is given to the first question box shown.
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    EXPECT_TRUE(history::EnsureHistoryFolder(nullptr));
    EXPECT_EQ(readFile(history::markerPath()), QByteArray("0\r\n"));
    EXPECT_EQ(historyBytes(), QByteArray("\r\n"));
    // A Yes shows exactly two messages: the question, then the confirmation.
    ASSERT_EQ(MessageBox::shown().size(), 2);
    const ShownMessage& question = MessageBox::shown()[0];
    EXPECT_EQ(question.text, QStringLiteral("You must create your history folder on your\r hard drive to Use Tallisk.\r"
                                            "Do you want to create the folder %1 now ?")
                                 .arg(history::folderPath()));
    EXPECT_EQ(question.title, QStringLiteral("Quit"));
    EXPECT_EQ(question.icon, MsgIcon::Exclamation);
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(MessageBox::shown()[1].text, QStringLiteral("Your history folder has been created"));
    EXPECT_EQ(MessageBox::shown()[1].title, QStringLiteral("Quorvane"));

    MessageBox::clearShown(); // later starts ask nothing
    EXPECT_TRUE(history::EnsureHistoryFolder(nullptr));
    EXPECT_TRUE(MessageBox::shown().isEmpty());
}

TEST_F(HistoryFile, FirstStartNoCreatesNothing)
{
    MessageBox::setNextAnswer(MsgAnswer::No);
    // With No, nothing is created and the call returns false. The last message says the program
    // will close.
    EXPECT_FALSE(history::EnsureHistoryFolder(nullptr));
    EXPECT_FALSE(QFileInfo::exists(history::folderPath()));
    EXPECT_EQ(shownTexts().last(), QStringLiteral("Your history could not be created Tallisk must close"));
}

TEST_F(HistoryFile, LostMarkerKeepsTheExistingHistory)
{
    writeHistory(quoted({"123", "456"}));
    QFile::remove(history::markerPath());
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    // When only the marker is missing, the question is asked again, but a Yes keeps the existing
    // history's bytes and writes a new marker.
    EXPECT_TRUE(history::EnsureHistoryFolder(nullptr));
    EXPECT_EQ(historyBytes(), quoted({"123", "456"}));
    EXPECT_TRUE(history::markerPresent());
}

TEST_F(HistoryFile, FirstStartOnAFullDiskNamesTheReasonAndCloses)
{
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    {
        // A limit of 0 bytes makes the first write fail. The limit ends with this block, before
        // the messages are checked.
        FileSizeLimit full(0);
        EXPECT_FALSE(history::EnsureHistoryFolder(nullptr));
    }
    const QStringList texts = shownTexts();
    // Three messages appear: the question, the write error naming the history path and the
    // system's reason, and the closing notice.
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].contains(history::historyPath()) && texts[1].contains(QLatin1String("File too large")))
        << texts[1].toStdString();
    EXPECT_EQ(texts[2], QStringLiteral("Your history could not be created Tallisk must close"));
    EXPECT_FALSE(history::markerPresent());
}

TEST_F(HistoryFile, FolderThatCannotBeMadeEndsInTheClosingMessage)
{
    // A plain file at the folder's path blocks the folder from being made, and the file's own
    // bytes must be left as they were.
    writeFile(history::folderPath(), "in the way");
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    EXPECT_FALSE(history::EnsureHistoryFolder(nullptr));
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts[1].contains(history::folderPath()));
    EXPECT_EQ(texts[2], QStringLiteral("Your history could not be created Tallisk must close"));
    EXPECT_EQ(readFile(history::folderPath()), QByteArray("in the way"));
}

TEST_F(HistoryFile, FolderThatCannotBeMadeSaysTheSystemsReason)
{
    // A home "folder" that is a file: the system refuses with its own reason.
    writeFile(home_.filePath(QStringLiteral("plainfile")), "x");
    // `HOME` is set to a file, so the folder path under it cannot be made. `folderPath()` is read
    // after the change, giving the path the message should name.
    qputenv("HOME", home_.filePath(QStringLiteral("plainfile")).toLocal8Bit());
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    EXPECT_FALSE(history::EnsureHistoryFolder(nullptr));
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 3);
    // The reason in the message is the system's own text for a path whose parent is not a
    // directory.
    EXPECT_EQ(texts[1], QStringLiteral("Could not create the folder %1: Not a directory").arg(history::folderPath()));
}

TEST(HistoryLines, PiecesAgreeWithTheLineRuleOnHandEditedLines)
{
    // Every shape of line: the quoted first line, plain draws, blanks around, short lines,
    // letters, CR or LF alone, a last line without its line end; runs of plain draws between.
    const QByteArray files[] = {
        "\"123\r\n456\r\n 78 9 \r\n7\r\n12x\r\n\r\n\"\"\r\n999\n000\r111\r\n\"\r\n42",
        "123\r\n456\r\n789\r\n01\r\n234\r\n567\r\n\"\r\n", // no opening quote: line 1 is read as line 1
    };
    // Renders one line as "number:a|b|c", leaving a ball empty where its piece is 0, so all three
    // parsers produce comparable strings.
    const auto text = [](int number, const history::LinePieces& p) {
        QByteArray s = QByteArray::number(number) + ':';
        for (int i = 0; i < 3; ++i)
            s += (p.ball[i] ? QByteArray(1, p.ball[i]) : QByteArray()) + (i < 2 ? "|" : "");
        return s;
    };
    for (const QByteArray& file : files) {
        QList<QByteArray> byRule, byPieces, byRuns;
        // `forEachLineOf` with `drawPieces` acts as the reference: each line is split by the line
        // rule on its own.
        history::forEachLineOf(file, [&](int number, QByteArrayView line) {
            const history::DrawPieces p = history::drawPieces(number, line);
            byRule << QByteArray::number(number) + ':' + p.ball[0].toByteArray() + '|' + p.ball[1].toByteArray() + '|'
                          + p.ball[2].toByteArray();
            return true;
        });
        history::forEachLinePieces(file, [&](int number, const history::LinePieces& p) {
            byPieces << text(number, p);
            return true;
        });
        // The run callback gets a pointer to the first plain draw line of a run and the run's
        // length. Each of those lines is `PlainDrawSize` bytes.
        history::forEachLinePiecesInRuns(
            file,
            [&](int number, const history::LinePieces& p) {
                byRuns << text(number, p);
                return true;
            },
            [&](const char* first, qsizetype count) {
                for (qsizetype k = 0; k < count; ++k) {
                    const char* r = first + k * history::PlainDrawSize;
                    // A run line carries no number of its own. `byRuns.size() + 1` is still the
                    // right number, because every earlier line, from either callback, added
                    // exactly one entry in order.
                    byRuns << text(byRuns.size() + 1, {{r[0], r[1], r[2]}});
                }
                return true;
            });
        EXPECT_EQ(byPieces, byRule);
        EXPECT_EQ(byRuns, byRule);
        if (&file == &files[0]) {
            EXPECT_EQ(byRule.size(), 12);
            EXPECT_EQ(byRule[2], QByteArray("3:7|8| ")); // trimmed at the ends only
        }
    }
}

// A run of plain draw lines ends exactly at the first line with any byte out of place, wherever
// that byte falls in the blocks the scan takes at once.
TEST(HistoryLines, ARunOfPlainDrawsEndsAtItsFirstFlaw)
{
    QByteArray run;
    // The expression `100 + i * 7 % 900` always gives three digits, since `%` binds before `+`.
    // For example, i = 79 gives 553 % 900 = 553, plus 100 is 653. Every line is therefore three
    // digits and a CRLF.
    for (int i = 0; i < 80; ++i)
        run += QByteArray::number(100 + i * 7 % 900) + "\r\n";
    const char* const begin = run.constData();
    EXPECT_EQ(history::plainDrawsEnd(begin, begin + run.size()), begin + run.size());
    for (qsizetype at = 0; at < run.size(); ++at) {
        const bool digitPlace = at % history::PlainDrawSize < 3;
        // Flaws in a digit place are '/' and ':', which sit just outside '0'..'9', along with CR,
        // a high byte and a space. In the CR and LF places, the removal drops the byte already
        // there: '\r' where at % 5 == 3, and '\n' otherwise. That way the byte written is always a
        // real change.
        for (const char flaw : digitPlace ? QByteArray("/:\r\xB0 ") : QByteArray("0\n\r ").remove(at % 5 == 3 ? 2 : 1, 1)) {
            QByteArray flawed = run;
            flawed[at] = flaw;
            const char* const start = flawed.constData();
            // The run must end at the start of the flawed line. For example, with 5-byte lines, a
            // flaw at byte 12 ends the run at byte 10.
            EXPECT_EQ(history::plainDrawsEnd(start, start + flawed.size()) - start, at - at % history::PlainDrawSize)
                << "byte " << at << " set to " << int(flaw);
        }
    }
}

// The program's own start-up, in a child that begins with the system's default for the
// file-size signal: a write past the limit fails with the usual error and the program goes on.
TEST_F(HistoryFile, AFileSizeLimitFailsTheWriteInsteadOfEndingTheProgram)
{
    const QByteArray old = quoted({"123"});
    for (const bool startUp : {false, true}) {
        writeHistory(old);
        // The work is done in a child process so that the signal setting and the file-size limit
        // do not touch the test runner itself.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The system's default action for SIGXFSZ ends the process, so only the program's
            // start-up can turn the signal into an ordinary write error.
            std::signal(SIGXFSZ, SIG_DFL);
            if (startUp)
                setupProcess();
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
            try {
                history::writeQuotedForm("123\r\n321\r\n");
            } catch (const AppError& e) {
                // Exit code 0 means the expected error text, 2 means a different error, and 3
                // means no error at all. `_exit` leaves the child without running the parent's
                // exit handlers.
                _exit(e.text() == QStringLiteral("Could not write %1: File too large").arg(history::historyPath()) ? 0 : 2);
            }
            _exit(3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (startUp)
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        else
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "without it the limit ends the process";
        // Whichever way the child ended, the history must still hold the old bytes.
        EXPECT_EQ(historyBytes(), old);
    }
}

// Something in the history's place: the marker is not written, so the next start asks again.
TEST_F(HistoryFile, FirstStartThatCannotWriteTheHistoryLeavesNoMarker)
{
    QDir().mkpath(history::historyPath());
    // The loop runs two starts. The second start asks the question again, which shows the failed
    // first start wrote no marker.
    for (int start = 0; start < 2; ++start) {
        MessageBox::clearShown();
        MessageBox::setNextAnswer(MsgAnswer::Yes);
        EXPECT_FALSE(history::EnsureHistoryFolder(nullptr));
        const QStringList texts = shownTexts();
        ASSERT_EQ(texts.size(), 3) << "start " << start;
        EXPECT_TRUE(texts[0].startsWith(QLatin1String("You must create your history folder"))) << "start " << start;
        EXPECT_TRUE(texts[1].startsWith(QStringLiteral("Could not write %1: ").arg(history::historyPath())))
            << texts[1].toStdString();
        EXPECT_EQ(texts[2], QStringLiteral("Your history could not be created Tallisk must close"));
        EXPECT_FALSE(QFileInfo::exists(history::markerPath()));
    }
}

// A first start whose folder the disk cannot confirm: the folder and files are there and in use,
// and the user is told, not asked to start again.
TEST_F(HistoryFile, FirstStartTheDiskCannotConfirmGoesOnAndSaysSo)
{
    MessageBox::setNextAnswer(MsgAnswer::Yes);
    {
        // Only the confirmation of the folder fails. The folder and its files are still written
        // while this helper is in scope.
        FailingFolderSync failing;
        EXPECT_TRUE(history::EnsureHistoryFolder(nullptr));
    }
    const QStringList texts = shownTexts();
    ASSERT_EQ(texts.size(), 3) << texts.join('\n').toStdString();
    EXPECT_EQ(texts[1], QStringLiteral("Your history folder %1 was created, but the disk reported an error while "
                                       "confirming it: Input/output error")
                            .arg(QDir::toNativeSeparators(history::folderPath())));
    // The confirmation warning is shown with the exclamation icon. The usual "has been created"
    // message still follows it.
    EXPECT_EQ(MessageBox::shown()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(texts[2], QStringLiteral("Your history folder has been created"));
    // The blank history and the marker are both present, so the next start goes on without asking.
    EXPECT_EQ(historyBytes(), QByteArray("\r\n"));
    EXPECT_TRUE(history::markerPresent());
}
