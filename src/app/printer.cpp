#include "app/printer.h"

#include "app/app_error.h"
#include "app/wait_cursor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryFile>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
std::optional<QString> testPdfFile;
QStringList operations;

constexpr int ServerWaitMs = 3000; // the longest wait for the print server, each time
constexpr int FollowMs = 2000;     // how long a sent job is followed
constexpr int FollowStepMs = 100;

QString cupsReason() { return QString::fromLocal8Bit(cupsLastErrorString()); }
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

AppError printerError(const QString& printer, const QString& reason)
{
    return AppError(QStringLiteral("Cannot print on the printer \"%1\".\n%2").arg(printer, reason));
}

AppError serverUnreachable(const QString& reason)
{
    const char* server = cupsServer();
    const QString address = server[0] == '/' ? QString::fromLocal8Bit(server)
                                             : QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(server)).arg(ippPort());
    return AppError(QStringLiteral("Cannot print: the print server \"%1\" cannot be reached.\n%2").arg(address, reason));
}

// Why the print server takes no connection, as the system puts it. The print library says
// "Host is down" whatever the cause, so its first address is tried once more here.
QString whyNoConnection()
{
    http_addrlist_t* addresses = httpAddrGetList(cupsServer(), AF_UNSPEC, QByteArray::number(ippPort()).constData());
    if (!addresses)
        return cupsReason();
    http_addr_t& address = addresses->addr;
    int error = 0;
    const int fd = ::socket(httpAddrFamily(&address), SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
    } else {
        const timeval limit{ServerWaitMs / 1000, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
        if (::connect(fd, &address.addr, socklen_t(httpAddrLength(&address))) != 0)
            error = errno == EINPROGRESS ? ETIMEDOUT : errno;
        ::close(fd);
    }
    httpAddrFreeList(addresses);
    return error ? systemReason(error) : cupsReason();
}

// The windows go on repainting for this long; clicks and keys wait until it is over, so the
// print button cannot be pressed again in the middle of printing.
void keepPainting(int ms)
{
    QTimer pause;
    pause.setSingleShot(true);
    pause.start(ms);
    while (pause.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

using Answer = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

QString attributeText(ipp_t* answer, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(answer, name, IPP_TAG_ZERO);
    QStringList values;
    for (int i = 0; i < ippGetCount(attribute); ++i)
        values << QString::fromUtf8(ippGetString(attribute, i, nullptr));
    values.removeAll(QStringLiteral("none"));
    return values.join(QStringLiteral(", "));
}
} // namespace

// The default printer, reached through one connection to the print server on which every
// wait is bounded: a server that does not answer in time is one that cannot be reached.
class PrintQueue {
public:
    PrintQueue()
    {
        QElapsedTimer clock;
        clock.start();
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, ServerWaitMs, nullptr);
        if (!http_)
            throw serverUnreachable(clock.hasExpired(ServerWaitMs) ? systemReason(ETIMEDOUT) : whyNoConnection());
        httpSetTimeout(http_, ServerWaitMs / 1000.0, nullptr, nullptr);

        cups_dest_t* dest = cupsGetNamedDest(http_, nullptr, nullptr);
        if (!dest) {
            throwIfSilent();
            const QString reason = cupsReason();
            throw AppError(QStringLiteral("Cannot print: there is no default printer.\n%1")
                               .arg(reason.isEmpty() ? QStringLiteral("None is set up.") : reason));
        }
        name_ = QString::fromLocal8Bit(dest->name);
        const char* uri = cupsGetOption("printer-uri-supported", dest->num_options, dest->options);
        uri_ = uri ? QByteArray(uri) : "ipp://localhost/printers/" + QByteArray(dest->name);
        cupsFreeDests(1, dest);
    }
    ~PrintQueue() { httpClose(http_); }
    PrintQueue(const PrintQueue&) = delete;
    PrintQueue& operator=(const PrintQueue&) = delete;

    const QString& name() const { return name_; }

    // A stopped printer would only keep the job: the document is not sent.
    void checkStarted()
    {
        const auto [state, reason] = printerState();
        if (state != IPP_PSTATE_STOPPED)
            return;
        throw printerError(name_, QStringLiteral("The printer is stopped%1\nNothing was sent. Print again once the "
                                                 "printer is started.")
                                      .arg(reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason));
    }

    // Sends the file; returns the job's number.
    int send(const QString& file, const char* title)
    {
        const int job = cupsPrintFile2(http_, name_.toLocal8Bit().constData(), file.toLocal8Bit().constData(), title, 0,
                                       nullptr);
        if (job <= 0) {
            throwIfSilent();
            throw printerError(name_, cupsReason());
        }
        return job;
    }

    // Watches the job for a moment: a job the printer stops, aborts or cancels is reported with
    // the printer's reason; one still waiting or printing by then is left to the printer.
    void follow(int job)
    {
        static const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
        const QDeadlineTimer end(FollowMs);
        for (;;) {
            const Answer answer = ask(IPP_OP_GET_JOB_ATTRIBUTES, wanted, 3, job);
            const int state = ippGetInteger(ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM), 0);
            if (state == IPP_JSTATE_COMPLETED)
                return;
            if (state >= IPP_JSTATE_STOPPED) {
                QString reason = printerState().second; // the driver's own words, where the job has "Filter failed"
                for (const char* name : {"job-printer-state-message", "job-state-reasons"})
                    if (reason.isEmpty())
                        reason = attributeText(answer.get(), name);
                const QString what = state == IPP_JSTATE_STOPPED   ? QStringLiteral("The printer stopped the job")
                                     : state == IPP_JSTATE_ABORTED ? QStringLiteral("The printer aborted the job")
                                                                   : QStringLiteral("The job was cancelled");
                throw printerError(name_, reason.isEmpty() ? what + QLatin1Char('.') : what + QStringLiteral(": ") + reason);
            }
            if (end.hasExpired())
                return;
            keepPainting(FollowStepMs);
        }
    }

private:
    // The printer's state and its message.
    std::pair<int, QString> printerState()
    {
        static const char* const wanted[] = {"printer-state", "printer-state-message"};
        const Answer answer = ask(IPP_OP_GET_PRINTER_ATTRIBUTES, wanted, 2);
        return {ippGetInteger(ippFindAttribute(answer.get(), "printer-state", IPP_TAG_ENUM), 0),
                attributeText(answer.get(), "printer-state-message")};
    }

    // After a failed call: a server that gave no answer cannot be reached.
    void throwIfSilent() const
    {
        if (const int error = httpError(http_))
            throw serverUnreachable(systemReason(error));
    }

    // One request about the printer, or about one of its jobs.
    Answer ask(ipp_op_t operation, const char* const* attributes, int count, int job = 0)
    {
        ipp_t* request = ippNewRequest(operation);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri_.constData());
        if (job)
            ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, attributes);
        Answer answer(cupsDoRequest(http_, request, "/"), ippDelete);
        if (!answer || cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
            throwIfSilent();
            throw printerError(name_, cupsReason());
        }
        return answer;
    }

    http_t* http_ = nullptr;
    QString name_;
    QByteArray uri_;
};

Printer::Printer() : font_(startFont()) { operations.clear(); }

Printer::~Printer() = default; // an unfinished document is dropped with its spool file

QFont Printer::startFont()
{
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(12);
    return f;
}

void Printer::setTestPdfFile(std::optional<QString> path) { testPdfFile = std::move(path); }
const QStringList& Printer::lastDocument() { return operations; }

// The document is laid out by Qt's print support into a PDF file and handed to the print
// system when it ends, so that a refused job is reported rather than lost.
void Printer::startDocument()
{
    QString file;
    if (testPdfFile) {
        printerName_ = *testPdfFile;
        file = *testPdfFile;
    } else {
        const WaitCursor wait;
        queue_ = std::make_unique<PrintQueue>();
        printerName_ = queue_->name();
        spoolFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/quorvane-XXXXXX.pdf"));
        if (!spoolFile_->open())
            throw printerError(printerName_, spoolFile_->errorString());
        file = spoolFile_->fileName();
        spoolFile_->close();
    }
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setOutputFormat(QPrinter::PdfFormat);
    printer_->setOutputFileName(file);
    printer_->setDocName(QStringLiteral("Box picks"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get()))
        throw printerError(printerName_, QStringLiteral("The document could not be started."));
    y_ = 0;
}

void Printer::print(const QString& line)
{
    if (!painter_)
        startDocument();
    operations << QStringLiteral("line %1 %2|%3").arg(font_.family()).arg(font_.pointSizeF()).arg(line);
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, printer_.get());
    if (y_ > 0 && y_ + metrics.height() > printer_->pageLayout().paintRectPixels(printer_->resolution()).height()) {
        if (!printer_->newPage())
            throw printerError(printerName_, QStringLiteral("A new page could not be started."));
        y_ = 0;
    }
    painter_->drawText(QPointF(0, y_ + metrics.ascent()), line);
    y_ += metrics.lineSpacing();
}

void Printer::setFontName(const QString& name)
{
    operations << QStringLiteral("font %1").arg(name);
    font_.setFamily(name);
}

void Printer::setFontSize(double points)
{
    operations << QStringLiteral("size %1").arg(points);
    font_.setPointSizeF(points);
}

void Printer::endDoc()
{
    operations << QStringLiteral("end");
    if (!painter_)
        return; // nothing was printed: there is no document
    const bool written = painter_->end();
    painter_.reset();
    if (!written || printer_->printerState() == QPrinter::Error)
        throw printerError(printerName_, QStringLiteral("The document could not be written."));
    printer_.reset();
    if (!queue_)
        return;
    const WaitCursor wait;
    queue_->checkStarted();
    const int job = queue_->send(spoolFile_->fileName(), "Box picks");
    spoolFile_.reset();
    queue_->follow(job);
}
