#include "app/printer.h"

#include "app/app_error.h"
#include "app/wait_cursor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTimer>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <cups/cups.h>
#include <iterator>
#include <langinfo.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
std::optional<QString> testPdfFile;
QStringList operations;

constexpr int ServerWaitMs = 3000; // the longest wait for the print server, each time
constexpr int FollowMs = 2000;     // how long a sent job is followed
constexpr int FollowStepMs = 100;
constexpr int Resolution = 1200;   // dots per inch of the layout

QString cupsReason() { return QString::fromLocal8Bit(cupsLastErrorString()); }
QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

// Why a connection failed; one the other end closed is said in plain words.
QString connectionReason(int error)
{
    return error == EPIPE ? QStringLiteral("The print server closed the connection.") : systemReason(error);
}

AppError printerError(const QString& printer, const QString& reason)
{
    return AppError(QStringLiteral("Cannot print on the printer \"%1\".\n%2").arg(printer, reason));
}

QString serverAddress()
{
    const char* server = cupsServer();
    return server[0] == '/' ? QString::fromLocal8Bit(server)
                            : QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(server)).arg(ippPort());
}

AppError serverUnreachable(const QString& reason)
{
    return AppError(
        QStringLiteral("Cannot print: the print server \"%1\" cannot be reached.\n%2").arg(serverAddress(), reason));
}

// `answer`: the status line's code and words; `page`: what came with it, where that tells.
AppError notAPrintServer(const QString& answer, const QString& page = {})
{
    return AppError(QStringLiteral("Cannot print: \"%1\" is not a print server.\nIt answered \"%2\"%3.")
                        .arg(serverAddress(), answer, page));
}

AppError serverRefused(const QString& reason)
{
    return AppError(QStringLiteral("Cannot print: the print server \"%1\" refused the request.\n%2").arg(serverAddress(), reason));
}

// The print server's addresses, as the print library reads its name (a socket's path, a host
// name, an IPv6 address in brackets). Looking the name up waits no longer than any other wait
// on the server; a lookup left behind finishes on its own.
class ServerAddresses {
public:
    ServerAddresses()
    {
        auto lookup = std::make_shared<Lookup>();
        std::thread([lookup, server = QByteArray(cupsServer()), port = QByteArray::number(ippPort())] {
            http_addrlist_t* result = httpAddrGetList(server.constData(), AF_UNSPEC, port.constData());
            const QString reason = result ? QString() : cupsReason();
            const std::lock_guard lock(lookup->mutex);
            lookup->result = result;
            lookup->reason = reason;
            lookup->done = true;
            lookup->finished.notify_all();
        }).detach();
        std::unique_lock lock(lookup->mutex);
        if (!lookup->finished.wait_for(lock, std::chrono::milliseconds(ServerWaitMs), [&] { return lookup->done; }))
            throw serverUnreachable(QStringLiteral("Its name could not be looked up in time."));
        if (!lookup->result)
            throw serverUnreachable(lookup->reason);
        for (const http_addrlist_t* a = lookup->result; a; a = a->next)
            nodes_.push_back(http_addrlist_t{nullptr, a->addr});
        for (std::size_t i = 0; i + 1 < nodes_.size(); ++i)
            nodes_[i].next = &nodes_[i + 1];
    }
    http_addrlist_t* list() { return nodes_.empty() ? nullptr : &nodes_.front(); }

private:
    struct Lookup {
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        http_addrlist_t* result = nullptr;
        QString reason;
        ~Lookup() { httpAddrFreeList(result); }
    };

    std::vector<http_addrlist_t> nodes_;
};

// Why the print server takes no connection, as the system puts it. The print library says
// "Host is down" whatever the cause, so its first address is tried once more here.
QString whyNoConnection(http_addrlist_t* addresses)
{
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

QStringList attributeValues(ipp_t* answer, const char* name)
{
    ipp_attribute_t* attribute = ippFindAttribute(answer, name, IPP_TAG_ZERO);
    QStringList values;
    for (int i = 0; i < ippGetCount(attribute); ++i)
        values << QString::fromUtf8(ippGetString(attribute, i, nullptr));
    values.removeAll(QStringLiteral("none"));
    values.removeAll(QString());
    return values;
}

QString attributeText(ipp_t* answer, const char* name)
{
    return attributeValues(answer, name).join(QStringLiteral(", "));
}

QString sentence(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// A job's or a printer's state reason in plain words; none for those of a job on its ordinary
// way, and for a pause that the printer's state already tells.
QString plainReason(QString keyword)
{
    static const QStringList unsaid = {"paused", "job-incoming", "job-outgoing", "job-queued", "job-queued-for-marker",
                                         "job-interpreting", "job-transforming", "job-printing", "job-spooling",
                                         "job-streaming", "processing-to-stop-point", "queued-in-device",
                                         "job-completed-successfully", "job-restartable", "job-fetchable"};
    static const QHash<QString, QString> words = {
        {"job-canceled-by-user", "the job was cancelled by a user"},
        {"job-canceled-by-operator", "the job was cancelled by the printer's operator"},
        {"job-canceled-at-device", "the job was cancelled at the printer"},
        {"aborted-by-system", "the print system gave up on the job"},
        {"job-hold-until-specified", "the job is held until a set time or until someone releases it"},
        {"job-held-for-review", "the job is held until someone releases it"},
        {"cups-held-for-authentication", "the job waits for a user name and password"},
        {"job-password-wait", "the job waits for a password"},
        {"account-authorization-failed", "the job's account was refused"},
        {"printer-stopped", "the printer is stopped"},
        {"printer-stopped-partly", "the printer is partly stopped"},
        {"resources-are-not-ready", "the printer is not ready"},
        {"service-off-line", "the printer is off line"},
        {"offline", "the printer is off line"},
        {"job-completed-with-errors", "the job ended with errors"},
        {"job-completed-with-warnings", "the job ended with warnings"},
        {"document-format-error", "the printer could not read the document"},
        {"unsupported-document-format", "the printer does not take this kind of document"},
        {"document-access-error", "the printer could not fetch the document"},
        {"job-data-insufficient", "the document is incomplete"},
        {"submission-interrupted", "the job was not sent in full"},
        {"media-empty", "the printer is out of paper"},
        {"media-needed", "the printer needs paper"},
        {"media-jam", "the paper is jammed"},
        {"door-open", "a door of the printer is open"},
        {"cover-open", "a cover of the printer is open"},
        {"toner-empty", "the printer is out of toner"},
        {"marker-supply-empty", "the printer is out of ink or toner"},
        {"connecting-to-device", "the printer is being reached"},
    };
    if (const auto said = words.constFind(keyword); said != words.cend())
        return *said;
    for (const char* level : {"-error", "-warning", "-report"})
        if (keyword.endsWith(QLatin1String(level)))
            keyword.chop(qsizetype(std::strlen(level)));
    if (keyword.isEmpty() || keyword == QLatin1String("none") || unsaid.contains(keyword))
        return {};
    return words.value(keyword, QString(keyword).replace(QLatin1Char('-'), QLatin1Char(' ')));
}

// The reasons of a state attribute, in plain words, one clause each.
QString plainReasons(ipp_t* answer, const char* name)
{
    QStringList clauses;
    for (const QString& keyword : attributeValues(answer, name))
        if (const QString clause = plainReason(keyword); !clause.isEmpty() && !clauses.contains(clause))
            clauses << clause;
    return clauses.join(QStringLiteral("; "));
}

// A page size named the print system's way ("iso_a4_210x297mm", "na_letter_8.5x11in").
std::optional<QPageSize> namedPaper(const QString& name)
{
    static const QRegularExpression size(QStringLiteral("_(\\d+(?:\\.\\d+)?)x(\\d+(?:\\.\\d+)?)(mm|in)$"));
    const QRegularExpressionMatch m = size.match(name);
    if (!m.hasMatch())
        return std::nullopt;
    const QSizeF dimensions(m.captured(1).toDouble(), m.captured(2).toDouble());
    if (dimensions.isEmpty())
        return std::nullopt;
    return QPageSize(dimensions, m.captured(3) == QLatin1String("mm") ? QPageSize::Millimeter : QPageSize::Inch, {},
                     QPageSize::FuzzyMatch);
}

// The printer's default paper, from its default media or the size of its default media
// collection (hundredths of millimetres).
std::optional<QPageSize> printerPaper(ipp_t* printer)
{
    for (const QString& name : attributeValues(printer, "media-default"))
        if (auto paper = namedPaper(name))
            return paper;
    ipp_t* media = ippGetCollection(ippFindAttribute(printer, "media-col-default", IPP_TAG_BEGIN_COLLECTION), 0);
    ipp_t* size = ippGetCollection(ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION), 0);
    const int width = ippGetInteger(ippFindAttribute(size, "x-dimension", IPP_TAG_INTEGER), 0);
    const int height = ippGetInteger(ippFindAttribute(size, "y-dimension", IPP_TAG_INTEGER), 0);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return QPageSize(QSizeF(width / 100.0, height / 100.0), QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
}

// The paper of the user's locale (A4 where it names none).
QPageSize localePaper()
{
    // These two items are numbers in the place of the text pointer.
    const auto number = [](nl_item item) {
        union {
            const char* text;
            unsigned int value;
        } word{nl_langinfo(item)};
        return int(word.value);
    };
    const int width = number(_NL_PAPER_WIDTH);
    const int height = number(_NL_PAPER_HEIGHT);
    if (width <= 0 || height <= 0)
        return QPageSize(QPageSize::A4);
    return QPageSize(QSizeF(width, height), QPageSize::Millimeter, {}, QPageSize::FuzzyMatch);
}

// Asked when a wait on the print server runs out: waiting longer is never wanted.
int stopWaiting(http_t*, void*) { return 0; }

// No password prompt on a terminal in the middle of printing: a server that wants one refuses.
const char* noPassword(const char*, http_t*, const char*, const char*, void*) { return nullptr; }
} // namespace

// The default printer, reached through one connection to the print server on which every
// wait is bounded: a server that does not answer in time is one that cannot be reached. The
// print library is only ever handed this connection, so that it opens none of its own.
class PrintQueue {
public:
    PrintQueue()
    {
        cupsSetPasswordCB2(noPassword, nullptr);
        ServerAddresses addresses;
        // Made first and connected after, so that the limit covers setting up encryption too.
        http_.reset(httpConnect2(cupsServer(), ippPort(), addresses.list(), AF_UNSPEC, cupsEncryption(), 1, 0, nullptr));
        if (!http_)
            throw serverUnreachable(cupsReason());
        // The callback gives up when a wait runs out; without one the print library would go on
        // waiting, without end, to send to a server that has stopped reading.
        httpSetTimeout(http_.get(), ServerWaitMs / 1000.0, stopWaiting, nullptr);
        QElapsedTimer clock;
        clock.start();
        if (!connect())
            throw serverUnreachable(clock.hasExpired(ServerWaitMs) ? systemReason(ETIMEDOUT)
                                                                   : whyNoConnection(addresses.list()));
        findDefault();
    }
    PrintQueue(const PrintQueue&) = delete;
    PrintQueue& operator=(const PrintQueue&) = delete;

    const QString& name() const { return name_; }
    const QPageSize& paper() const { return paper_; }

    // Sends the file; returns the job's number. Once the whole document has gone, the job may be
    // in the queue: a missing answer is then told as a job sent but not confirmed.
    int send(const QString& file, const char* title)
    {
        if (closedByServer() && !connect())
            throw serverUnreachable(lostReason());
        QFile document(file);
        if (!document.open(QIODevice::ReadOnly))
            throw printerError(name_, document.errorString());
        ipp_t* request = newRequest(IPP_OP_PRINT_JOB);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
        const Reply reply = exchange(request, resource_.constData(), &document);
        const int job = ippGetInteger(ippFindAttribute(reply.answer.get(), "job-id", IPP_TAG_INTEGER), 0);
        if (!reply.taken() || job <= 0)
            throw printerError(name_, reply.reason);
        return job;
    }

    // Watches the job for a moment: a job the printer stops, aborts or cancels is reported with
    // the printer's reason, and so is one the printer keeps waiting; one still queued or
    // printing by then is left to the printer. The job is in the queue whatever happens to
    // the connection meanwhile, so a lost connection is not reported.
    void follow(int job)
    {
        static const char* const wanted[] = {"job-state", "job-state-reasons", "job-printer-state-message"};
        const QDeadlineTimer end(FollowMs);
        for (;;) {
            const Answer answer = tryAsk(IPP_OP_GET_JOB_ATTRIBUTES, wanted, 3, job);
            if (!answer)
                return;
            const int state = ippGetInteger(ippFindAttribute(answer.get(), "job-state", IPP_TAG_ENUM), 0);
            if (state == IPP_JSTATE_COMPLETED)
                return;
            if (state >= IPP_JSTATE_STOPPED) {
                // A job being cancelled says who cancelled it only once it has stopped.
                const bool stopping = attributeValues(answer.get(), "job-state-reasons")
                                          .contains(QStringLiteral("processing-to-stop-point"));
                if (!stopping || end.hasExpired())
                    throw ended(state, answer.get());
            } else if (waiting(state, answer.get())) {
                throw AppError(
                    QStringLiteral("The bets were sent to the printer \"%1\" as job %2 and are waiting there.\n%3")
                        .arg(name_)
                        .arg(job)
                        .arg(waitReason(answer.get())),
                    AppError::Kind::Warning);
            }
            if (end.hasExpired())
                return;
            keepPainting(FollowStepMs);
        }
    }

private:
    // The default printer: the user's choice where there is one, else the server's; with its
    // state and its default paper. A stopped printer would only keep the job: nothing is sent.
    void findDefault()
    {
        static const char* const wanted[] = {"printer-name", "printer-uri-supported", "printer-state",
                                             "printer-state-message", "printer-state-reasons", "media-default",
                                             "media-col-default"};
        const QByteArray chosen = userDefault();
        ipp_t* request = ippNewRequest(chosen.isEmpty() ? IPP_OP_CUPS_GET_DEFAULT : IPP_OP_GET_PRINTER_ATTRIBUTES);
        if (!chosen.isEmpty()) {
            char uri[HTTP_MAX_URI];
            httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(), "/printers/%s",
                             chosen.constData());
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
            name_ = QString::fromLocal8Bit(chosen);
        }
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(std::size(wanted)),
                      nullptr, wanted);
        const Reply reply = exchange(request, "/");
        const auto noDefault = [] {
            return AppError(QStringLiteral("Cannot print: there is no default printer.\nNone is set up."));
        };
        if (!reply.taken()) {
            if (!chosen.isEmpty())
                throw printerError(name_, reply.reason);
            if (reply.status == IPP_STATUS_ERROR_NOT_FOUND)
                throw noDefault();
            throw serverRefused(reply.reason);
        }
        ipp_t* const printer = reply.answer.get();
        name_ = attributeText(printer, "printer-name");
        uri_ = attributeValues(printer, "printer-uri-supported").value(0).toUtf8();
        if (name_.isEmpty() || uri_.isEmpty())
            throw noDefault();
        char scheme[32], user[256], host[256], resource[1024];
        int port = 0;
        httpSeparateURI(HTTP_URI_CODING_ALL, uri_.constData(), scheme, sizeof scheme, user, sizeof user, host,
                        sizeof host, &port, resource, sizeof resource);
        resource_ = resource;
        paper_ = printerPaper(printer).value_or(localePaper());

        if (ippGetInteger(ippFindAttribute(printer, "printer-state", IPP_TAG_ENUM), 0) != IPP_PSTATE_STOPPED)
            return;
        QString reason = attributeText(printer, "printer-state-message");
        if (reason.isEmpty())
            reason = plainReasons(printer, "printer-state-reasons");
        throw printerError(name_, QStringLiteral("The printer is stopped%1\nNothing was sent. Print again once the "
                                                 "printer is started.")
                                      .arg(reason.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + reason));
    }

    // The printer the user chose as the default (by name, its instance aside), as the print
    // library reads it: LPDEST, PRINTER, the user's options file, the system's.
    static QByteArray userDefault()
    {
        QByteArray name = qgetenv("LPDEST");
        if (name.isEmpty() && qgetenv("PRINTER") != "lp")
            name = qgetenv("PRINTER");
        const QByteArray root = qEnvironmentVariableIsSet("CUPS_SERVERROOT") ? qgetenv("CUPS_SERVERROOT")
                                                                             : QByteArray("/etc/cups");
        for (const QByteArray& path : {QDir::homePath().toLocal8Bit() + "/.cups/lpoptions", root + "/lpoptions"}) {
            if (!name.isEmpty())
                break;
            QFile file(QString::fromLocal8Bit(path));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            while (name.isEmpty() && !file.atEnd()) {
                const QList<QByteArray> words = file.readLine().simplified().split(' ');
                if (words.size() >= 2 && words[0].compare("Default", Qt::CaseInsensitive) == 0)
                    name = words[1];
            }
        }
        return name.left(name.indexOf('/') < 0 ? name.size() : name.indexOf('/'));
    }

    // Where a job that was stopped, aborted or cancelled went wrong.
    AppError ended(int state, ipp_t* job)
    {
        if (state == IPP_JSTATE_CANCELED) {
            const QString reason = plainReasons(job, "job-state-reasons");
            return printerError(name_, reason.isEmpty() ? QStringLiteral("The job was cancelled.")
                                                        : sentence(reason) + QLatin1Char('.'));
        }
        static const char* const wanted[] = {"printer-state-message"};
        const Answer printer = tryAsk(IPP_OP_GET_PRINTER_ATTRIBUTES, wanted, 1);
        // The driver's own words, where the job has "Filter failed".
        QString reason = printer ? attributeText(printer.get(), "printer-state-message") : QString();
        if (reason.isEmpty())
            reason = attributeText(job, "job-printer-state-message");
        if (reason.isEmpty())
            reason = plainReasons(job, "job-state-reasons");
        const QString what = state == IPP_JSTATE_STOPPED ? QStringLiteral("The printer stopped the job")
                                                         : QStringLiteral("The printer aborted the job");
        return printerError(name_, reason.isEmpty() ? what + QLatin1Char('.') : what + QStringLiteral(": ") + reason);
    }

    // A job the printer keeps: held, or queued on a stopped printer.
    static bool waiting(int state, ipp_t* job)
    {
        if (state == IPP_JSTATE_HELD)
            return true;
        const QStringList reasons = attributeValues(job, "job-state-reasons");
        return reasons.contains(QStringLiteral("printer-stopped"))
               || reasons.contains(QStringLiteral("printer-stopped-partly"));
    }

    static QString waitReason(ipp_t* job)
    {
        QString reason = sentence(plainReasons(job, "job-state-reasons"));
        const QString message = attributeText(job, "job-printer-state-message");
        if (reason.isEmpty())
            return message.isEmpty() ? QStringLiteral("The printer gives no reason.") : message;
        return message.isEmpty() ? reason + QLatin1Char('.') : reason + QStringLiteral(": ") + message;
    }

    ipp_t* newRequest(ipp_op_t operation) const
    {
        ipp_t* request = ippNewRequest(operation);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri_.constData());
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        return request;
    }

    // One request about the printer, or about one of its jobs; none when it failed or the
    // connection is gone.
    Answer tryAsk(ipp_op_t operation, const char* const* attributes, int count, int job = 0)
    {
        if (closedByServer())
            return Answer(nullptr, ippDelete);
        ipp_t* request = newRequest(operation);
        if (job)
            ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", count, nullptr, attributes);
        try {
            Reply reply = exchange(request, "/");
            return reply.taken() ? std::move(reply.answer) : Answer(nullptr, ippDelete);
        } catch (const AppError&) {
            return Answer(nullptr, ippDelete);
        }
    }

    // The print server's answer to a request, taken or refused.
    struct Reply {
        Answer answer{nullptr, ippDelete}; // none when the refusal came before an answer in IPP
        ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
        QString reason; // the server's words
        bool taken() const { return answer && status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
    };

    // Sends a request once, with the document if there is one, and reads the answer. The print
    // library's request calls are not used: they send again on every answer below 400 but 200,
    // without end, so a web server that redirects would hold the program for good. Only the
    // library's own steps send it again, once each: logging in as the user when the server asks
    // who it is (never with a password) and switching to encryption when the server wants it. A
    // server that gives no answer, or an answer that is not a print server's, throws; a refusal
    // is the caller's to tell.
    Reply exchange(ipp_t* request, const char* resource, QFile* document = nullptr)
    {
        const std::unique_ptr<ipp_t, decltype(&ippDelete)> owned(request, ippDelete);
        http_t* const http = http_.get();
        bool loggedIn = false, encrypted = false;
        for (;;) {
            bool documentSent = false;
            http_status_t status = sendRequest(request, resource, document, documentSent);
            if (status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK)
                status = awaitAnswer();
            if (status == HTTP_STATUS_ERROR || status == HTTP_STATUS_CONTINUE
                || (status == HTTP_STATUS_SERVICE_UNAVAILABLE && httpGetFd(http) < 0)) // the library could not reconnect
                throw noAnswer(documentSent, lostReason());
            if (status == HTTP_STATUS_UNAUTHORIZED && !loggedIn) {
                loggedIn = true;
                if (cupsDoAuthentication(http, "POST", resource) == 0 && connect())
                    continue;
            }
            if (status == HTTP_STATUS_UPGRADE_REQUIRED && !encrypted) {
                encrypted = true;
                if (connect() && httpEncryption(http, HTTP_ENCRYPTION_REQUIRED) == 0)
                    continue;
            }
            if (status != HTTP_STATUS_OK)
                return refusal(status);
            return readAnswer(documentSent);
        }
    }

    // The request and the document after it; the status so far. The document went in full only
    // when every byte of both reached the connection.
    http_status_t sendRequest(ipp_t* request, const char* resource, QFile* document, bool& documentSent)
    {
        http_t* const http = http_.get();
        const qint64 size = document ? document->size() : 0;
        http_status_t status = cupsSendRequest(http, request, resource, ippLength(request) + std::size_t(size));
        if (status == HTTP_STATUS_CONTINUE && httpError(http))
            return HTTP_STATUS_ERROR; // the request's head was dropped on the way
        if (!document || status != HTTP_STATUS_CONTINUE)
            return status;
        documentSent = writeDocument(*document);
        return documentSent ? status : HTTP_STATUS_ERROR;
    }

    // The document after its request; false when the connection failed before all of it went.
    bool writeDocument(QFile& document)
    {
        if (!document.seek(0))
            throw printerError(name_, document.errorString());
        std::vector<char> buffer(32768);
        for (qint64 left = document.size(); left > 0;) {
            const qint64 read = document.read(buffer.data(), qint64(buffer.size()));
            if (read <= 0)
                throw printerError(name_, document.errorString());
            if (httpWrite2(http_.get(), buffer.data(), std::size_t(read)) < 0)
                return false;
            left -= read;
        }
        return httpFlushWrite(http_.get()) >= 0;
    }

    // The status of the answer to the request just sent, once its head has come: CONTINUE when
    // none came in time, ERROR when the connection failed, in the head too. A "100 Continue" is
    // passed over.
    http_status_t awaitAnswer()
    {
        http_t* const http = http_.get();
        const QDeadlineTimer limit(ServerWaitMs);
        http_status_t status;
        do
            status = httpUpdate(http);
        while (status == HTTP_STATUS_CONTINUE && httpGetState(http) != HTTP_STATE_WAITING && !limit.hasExpired());
        // A head cut short still gives the status line's code.
        return httpError(http) ? HTTP_STATUS_ERROR : status;
    }

    // The print server's answer in IPP, after a "200 OK" head.
    Reply readAnswer(bool documentSent)
    {
        http_t* const http = http_.get();
        const QByteArray type = httpGetField(http, HTTP_FIELD_CONTENT_TYPE);
        if (!type.startsWith("application/ipp"))
            throw notAPrintServer(QStringLiteral("200 OK"),
                                  type.isEmpty() ? QStringLiteral(" with a page of no stated type")
                                                 : QStringLiteral(" with a page of type \"%1\"").arg(QString::fromUtf8(type)));
        Reply reply;
        reply.answer.reset(ippNew());
        for (ipp_state_t state = IPP_STATE_IDLE; state != IPP_STATE_DATA;)
            if ((state = ippRead(http, reply.answer.get())) == IPP_STATE_ERROR)
                throw noAnswer(documentSent, httpError(http) ? connectionReason(httpError(http))
                                                             : QStringLiteral("Its answer could not be read."));
        reply.status = ippGetStatusCode(reply.answer.get());
        const char* message =
            ippGetString(ippFindAttribute(reply.answer.get(), "status-message", IPP_TAG_TEXT), 0, nullptr);
        reply.reason = QString::fromUtf8(message ? message : ippErrorString(reply.status));
        return reply;
    }

    // Why the connection let the program down: its error, or a wait that ran out.
    QString lostReason() const
    {
        const int error = httpError(http_.get());
        return connectionReason(error ? error : ETIMEDOUT);
    }

    // No answer came. Once the whole document has gone, the job may be in the queue all the
    // same: telling it as failed would have the user print the bets twice.
    AppError noAnswer(bool documentSent, const QString& reason) const
    {
        if (!documentSent)
            return serverUnreachable(reason);
        return AppError(QStringLiteral("The bets were sent to the printer \"%1\", but the print server did not confirm "
                                       "the job.\nLook at the printer's queue before printing again, or the bets may "
                                       "print twice.\n%2")
                            .arg(name_, reason),
                        AppError::Kind::Warning);
    }

    // An answer other than a print server's "200 OK": a print server that wants a password or
    // encryption refuses the request; a server that refuses it in other words is told as such;
    // a web server's redirect, page or missing page means it is no print server.
    static Reply refusal(http_status_t status)
    {
        if (status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED) // no password is ever given
            status = HTTP_STATUS_UNAUTHORIZED;
        const QString words = QString::fromUtf8(httpStatus(status));
        if (status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_FORBIDDEN || status == HTTP_STATUS_UPGRADE_REQUIRED)
            return Reply{Answer(nullptr, ippDelete), IPP_STATUS_ERROR_FORBIDDEN, words};
        const QString answer = QStringLiteral("%1 %2").arg(int(status)).arg(words);
        if (status >= HTTP_STATUS_BAD_REQUEST && status != HTTP_STATUS_NOT_FOUND
            && status != HTTP_STATUS_METHOD_NOT_ALLOWED && status != HTTP_STATUS_NOT_IMPLEMENTED)
            throw serverRefused(QStringLiteral("It answered \"%1\".").arg(answer));
        throw notAPrintServer(answer);
    }

    // Connects, or connects again, within the limit; false when the server takes no connection.
    bool connect()
    {
        httpClearFields(http_.get()); // no "Connection: close" of an old answer left to act on
        return httpReconnect2(http_.get(), ServerWaitMs, nullptr) == 0;
    }

    // Whether the server has closed the connection, or said it would after its last answer. The
    // print library would connect again on its own then, with a wait of its own far past ours.
    bool closedByServer() const
    {
        const char* connection = httpGetField(http_.get(), HTTP_FIELD_CONNECTION);
        if (connection && QByteArrayView(connection).compare("close", Qt::CaseInsensitive) == 0)
            return true;
        pollfd socket{httpGetFd(http_.get()), POLLIN | POLLRDHUP, 0};
        if (socket.fd < 0)
            return true;
        if (::poll(&socket, 1, 0) <= 0)
            return false;
        if (socket.revents & (POLLRDHUP | POLLHUP | POLLERR))
            return true;
        char byte;
        return ::recv(socket.fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }

    std::unique_ptr<http_t, decltype(&httpClose)> http_{nullptr, httpClose};
    QString name_;
    QByteArray uri_;
    QByteArray resource_;
    QPageSize paper_;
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

// The document is laid out as PDF on the default printer's paper, and handed to the print
// system when it ends, so that a refused job is reported rather than lost.
void Printer::startDocument()
{
    QPageSize paper = localePaper();
    bool opened = false;
    if (testPdfFile) {
        printerName_ = *testPdfFile;
        file_ = std::make_unique<QFile>(*testPdfFile);
        opened = file_->open(QIODevice::WriteOnly | QIODevice::Truncate);
    } else {
        const WaitCursor wait;
        queue_ = std::make_unique<PrintQueue>();
        printerName_ = queue_->name();
        paper = queue_->paper();
        auto spool = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/quorvane-XXXXXX.pdf"));
        if (!spool->open())
            throw printerError(printerName_, spool->errorString());
        file_ = std::move(spool);
        opened = true;
    }
    if (!opened)
        throw printerError(printerName_, QStringLiteral("The document could not be started."));
    writer_ = std::make_unique<QPdfWriter>(file_.get());
    writer_->setResolution(Resolution);
    writer_->setPageSize(paper);
    writer_->setTitle(QStringLiteral("Box picks"));
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get()))
        throw printerError(printerName_, QStringLiteral("The document could not be started."));
    y_ = 0;
}

void Printer::print(const QString& line)
{
    if (!painter_)
        startDocument();
    operations << QStringLiteral("line %1 %2|%3").arg(font_.family()).arg(font_.pointSizeF()).arg(line);
    painter_->setFont(font_);
    const QFontMetricsF metrics(font_, writer_.get());
    if (y_ > 0 && y_ + metrics.height() > writer_->pageLayout().paintRectPixels(writer_->resolution()).height()) {
        if (!writer_->newPage())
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
    writer_.reset();
    if (!written || !file_->flush() || file_->error() != QFileDevice::NoError)
        throw printerError(printerName_, QStringLiteral("The document could not be written."));
    file_->close();
    if (!queue_)
        return;
    const WaitCursor wait;
    const int job = queue_->send(file_->fileName(), "Box picks");
    file_.reset();
    queue_->follow(job);
}
