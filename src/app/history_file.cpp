#include "app/history_file.h"

#include "app/app_error.h"
#include "app/message_box.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace history {

QString folderPath() { return QDir::homePath() + QStringLiteral("/tallisk2012"); }
QString markerPath() { return folderPath() + QStringLiteral("/test.txt"); }
QString historyPath() { return folderPath() + QStringLiteral("/2012.txt"); }

bool markerPresent()
{
    // Only an ordinary file counts; a folder of that name does not.
    return QFileInfo(markerPath()).isFile();
}

namespace {

// The bytes a click shares while a ReadOnce is alive.
int readOnceDepth = 0;
std::optional<QByteArray> sharedBytes;

[[noreturn]] void failWrite(const QString& path, const QString& reason)
{
    throw AppError(QStringLiteral("Could not write %1: %2").arg(path, reason));
}

// A rename is only durable once the folder that holds the name has reached the disk too. The
// system's reason when it could not be confirmed; none when it was.
QString syncFolderOf(const QString& path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int error = fd < 0 || ::fsync(fd) != 0 ? errno : 0;
    if (fd >= 0)
        ::close(fd);
    return error != 0 ? QString::fromStdString(std::generic_category().message(error)) : QString();
}

// Replaces the file whole: the new bytes go to a temporary file beside it, which is renamed over
// the old one only when every byte has reached the disk. Any failure leaves the old file as it was.
Written replaceFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto fail = [&](const QString& reason) {
        file.cancelWriting();
        failWrite(path, reason);
    };
    // Unbuffered, so a write that fails says why at once; commit() would not report an error
    // of a final flush. A short write is retried, and the retry gives the system's reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(file.errorString());
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            fail(file.errorString());
        done += n;
    }
    if (file.error() != QFileDevice::NoError)
        fail(file.errorString());
    if (!file.commit())
        failWrite(path, file.errorString());
    return {syncFolderOf(path)};
}

void createFolder()
{
    const QFileInfo info(folderPath());
    if (info.exists() && !info.isDir())
        throw AppError(QStringLiteral("Could not create the folder %1: a file of that name is in the way").arg(folderPath()));
    std::error_code error;
    if (!info.exists() && !std::filesystem::create_directories(QFile::encodeName(folderPath()).toStdString(), error))
        throw AppError(QStringLiteral("Could not create the folder %1: %2")
                           .arg(folderPath(), QString::fromLocal8Bit(error.message())));
}

bool historyPresent() { return QFileInfo(historyPath()).isFile(); }

QString nativeFolder() { return QDir::toNativeSeparators(folderPath()); }

} // namespace

Written writeMarker() { return replaceFile(markerPath(), QByteArrayLiteral("0\r\n")); }
Written writeBlankForm() { return writeHistory(QByteArrayLiteral("\r\n")); }
Written writeQuotedForm(const QByteArray& text) { return writeHistory(quotedForm(text)); }
QByteArray quotedForm(const QByteArray& text) { return '"' + text + "\"\r\n"; }

Written writeHistory(const QByteArray& fileBytes)
{
    Written written;
    try {
        written = replaceFile(historyPath(), fileBytes);
    } catch (...) {
        sharedBytes.reset(); // the file may or may not have changed: the next read looks
        throw;
    }
    if (readOnceDepth > 0)
        sharedBytes = fileBytes;
    return written;
}

QString unconfirmedText(const QString& done, const Written& written)
{
    return QStringLiteral("%1, but the disk reported an error while confirming it: %2").arg(done, written.unconfirmed);
}

ReadOnce::ReadOnce() { ++readOnceDepth; }
ReadOnce::~ReadOnce()
{
    if (--readOnceDepth == 0)
        sharedBytes.reset();
}

bool EnsureHistoryFolder(QWidget* parent)
{
    if (markerPresent())
        return true;
    const QString question = QStringLiteral("You must create your history folder on your\r hard drive to Use Tallisk.\r"
                                            "Do you want to create the folder %1 now ?").arg(nativeFolder());
    if (MessageBox::show(question, MsgButtons::YesNo, MsgIcon::Exclamation, QStringLiteral("Quit"), parent)
        == MsgAnswer::Yes) {
        try {
            // An existing folder or history (marker lost) is used as it stands, never overwritten.
            // The marker comes last: a creation that fails leaves none, and the next start asks again.
            createFolder();
            const Written history = historyPresent() ? Written{} : writeBlankForm();
            const Written marker = writeMarker();
            const Written& first = history.unconfirmed.isEmpty() ? marker : history; // the first not confirmed
            if (!first.unconfirmed.isEmpty())
                MessageBox::show(unconfirmedText(QStringLiteral("Your history folder %1 was created").arg(nativeFolder()),
                                                 first),
                                 MsgButtons::Ok, MsgIcon::Exclamation, {}, parent);
        } catch (const AppError& e) {
            MessageBox::show(e.text(), MsgButtons::Ok, MsgIcon::Critical, {}, parent);
        }
    }
    if (!markerPresent() || !historyPresent()) {
        MessageBox::show(QStringLiteral("Your history could not be created Tallisk must close"), MsgButtons::Ok,
                         MsgIcon::None, {}, parent);
        return false;
    }
    MessageBox::show(QStringLiteral("Your history folder has been created"), MsgButtons::Ok, MsgIcon::None, {}, parent);
    return true;
}

QByteArray readHistoryBytes()
{
    if (sharedBytes)
        return *sharedBytes;
    const QString path = historyPath();
    const QFileInfo info(path);
    if (!info.exists())
        throw AppError(QStringLiteral("File not found: %1").arg(path));
    if (info.isDir())
        throw AppError(QStringLiteral("Could not read %1: it is a folder, not a file").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Could not read %1: %2").arg(path, file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw AppError(QStringLiteral("Could not read %1: %2").arg(path, file.errorString()));
    if (readOnceDepth > 0)
        sharedBytes = bytes;
    return bytes;
}

QString readWholeField()
{
    const QByteArray bytes = readHistoryBytes();
    if (bytes.isEmpty())
        throw AppError(QStringLiteral("Input past end of file: %1 is empty").arg(historyPath()));
    const QByteArrayView all(bytes);
    if (bytes.front() == '"') {
        const qsizetype close = bytes.indexOf('"', 1);
        return QString::fromLatin1(all.sliced(1, (close < 0 ? bytes.size() : close) - 1));
    }
    // Not a file the program writes: take the first line up to a comma.
    qsizetype end = 0;
    while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n' && bytes[end] != ',')
        ++end;
    return QString::fromLatin1(all.first(end).trimmed());
}

DrawPieces drawPieces(int lineNumber, QByteArrayView line)
{
    DrawPieces p;
    const qsizetype first = lineNumber == 1 ? 1 : 0; // line 1 opens with the quote
    for (int i = 0; i < 3; ++i) {
        const qsizetype at = first + i;
        p.ball[i] = at < line.size() ? line.sliced(at, 1) : QByteArrayView();
    }
    return p;
}

void forEachLine(const std::function<bool(int, QByteArrayView)>& visit) { forEachLineOf(readHistoryBytes(), visit); }

void forEachDraw(AtNoDraw atNoDraw, const std::function<void(const DrawPieces&)>& visit)
{
    forEachLine([&](int number, QByteArrayView line) {
        const DrawPieces pieces = drawPieces(number, line);
        if (!pieces.holdsDraw())
            return atNoDraw == AtNoDraw::Skip;
        visit(pieces);
        return true;
    });
}

} // namespace history
