#include "support.h"

#include "app/printer.h"
#include "pdf_text.h"
#include "print_server_proxy.h"
#include "wheels/wheels_window.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <cups/cups.h>
#include <grp.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A print server of its own in a temporary folder, listening on a socket there and keeping
// the documents of its jobs, with the program pointed at it. It never touches the machine's
// own printing set-up, and it cannot outlive the test by more than two minutes.
class CupsPrinting : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        ASSERT_TRUE(root_.isValid());
        const QString dir = root_.path();
        for (const char* sub : {"spool/tmp", "cache", "state", "log"})
            ASSERT_TRUE(QDir(dir).mkpath(QString::fromLatin1(sub)));
        socket_ = dir + QStringLiteral("/cups.sock");
        // Where jobs need a login, the server asks for it only once a job's document has come.
        const QByteArray jobLogin = "  <Limit Print-Job>\n    AuthType Default\n    Order allow,deny\n    Allow all\n"
                                    "  </Limit>\n";
        writeFile(dir + QStringLiteral("/cupsd.conf"),
                  "Listen " + socket_.toLocal8Bit() + "\n"
                  "LogLevel warn\nDefaultAuthType " + QByteArray(jobsNeedALogin_ ? "Basic" : "None")
                      + "\nWebInterface No\nBrowsing No\n"
                  "PreserveJobFiles Yes\nPreserveJobHistory Yes\n"
                  "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                  "<Policy default>\n" + (jobsNeedALogin_ ? jobLogin : QByteArray())
                      + "  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n");
        QByteArray files = "ServerRoot " + dir.toLocal8Bit() + "\nRequestRoot " + dir.toLocal8Bit() + "/spool\n"
                           "TempDir " + dir.toLocal8Bit() + "/spool/tmp\nCacheDir " + dir.toLocal8Bit() + "/cache\n"
                           "StateDir " + dir.toLocal8Bit() + "/state\nErrorLog " + dir.toLocal8Bit() + "/log/error_log\n"
                           "AccessLog " + dir.toLocal8Bit() + "/log/access_log\nPageLog " + dir.toLocal8Bit()
                           + "/log/page_log\nFileDevice Yes\n";
        // As root the server refuses "User root"; as anyone else it runs as that user.
        if (geteuid() == 0) {
            files += "SystemGroup root\n";
        } else {
            const QByteArray group = getgrgid(getegid())->gr_name;
            files += "User " + QByteArray(getpwuid(geteuid())->pw_name) + "\nGroup " + group + "\nSystemGroup " + group
                     + "\n";
        }
        writeFile(dir + QStringLiteral("/cups-files.conf"), files);

        for (const char* name : {"CUPS_SERVER", "CUPS_SERVERROOT", "LPDEST", "PRINTER"})
            saved_.append({name, qgetenv(name)});
        qputenv("CUPS_SERVER", socket_.toLocal8Bit());
        qputenv("CUPS_SERVERROOT", dir.toLocal8Bit()); // no client.conf or lpoptions of the machine
        qunsetenv("LPDEST");
        qunsetenv("PRINTER");
        cupsSetServer(nullptr);

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(QStringLiteral("timeout"),
                     {QStringLiteral("120"), QStringLiteral("/usr/sbin/cupsd"), QStringLiteral("-f"), QStringLiteral("-c"),
                      dir + QStringLiteral("/cupsd.conf"), QStringLiteral("-s"), dir + QStringLiteral("/cups-files.conf")});
        ASSERT_TRUE(cupsd_.waitForStarted(10000)) << cupsd_.errorString().toStdString();
        QDeadlineTimer deadline(20000);
        while (!accepting() && !deadline.hasExpired() && cupsd_.state() == QProcess::Running)
            QThread::msleep(50);
        ASSERT_TRUE(accepting()) << "the print server did not start: " << cupsd_.readAll().toStdString()
                                 << readFile(dir + QStringLiteral("/log/error_log")).toStdString();
    }

    void TearDown() override
    {
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(5000);
            }
        }
        for (const auto& [name, value] : saved_)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
        cupsSetServer(nullptr);
        HomeFixture::TearDown();
    }

    bool accepting() const
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = socket_.toLocal8Bit();
        if (std::size_t(path.size()) >= sizeof address.sun_path)
            return false;
        std::copy(path.begin(), path.end(), address.sun_path);
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        const bool connected = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(fd);
        return connected;
    }

    // Runs a command of the print system against this server; its output when it fails.
    static std::string run(const QString& program, const QStringList& arguments)
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished(5000);
            return program.toStdString() + " timed out";
        }
        return p.exitCode() == 0 ? std::string() : p.readAll().toStdString();
    }

    // A default queue; with a driver file, the queue's documents go through that driver. The
    // settings are lpadmin's (another device, options).
    void addDefaultQueue(const QString& name = QStringLiteral("Bets"), const QString& driver = {},
                         const QStringList& settings = {})
    {
        QStringList arguments = {"-p", name, "-E", "-v", "file:///dev/null"};
        if (!driver.isEmpty())
            arguments << "-P" << driver;
        ASSERT_EQ(run(QStringLiteral("lpadmin"), arguments + settings), "");
        ASSERT_EQ(run(QStringLiteral("lpadmin"), {"-d", name}), "");
    }

    // A driver for one paper size (a PPD page size name and its size in points) whose
    // documents go through this filter; "-" for none.
    QString writeDriver(const QByteArray& filter, const QByteArray& paper, const QByteArray& points)
    {
        const QString driver = root_.path() + QStringLiteral("/%1.ppd").arg(QString::fromLatin1(paper));
        writeFile(driver, "*PPD-Adobe: \"4.3\"\n*FormatVersion: \"4.3\"\n*FileVersion: \"1.0\"\n"
                          "*LanguageVersion: English\n*LanguageEncoding: ISOLatin1\n*PCFileName: \"TEST.PPD\"\n"
                          "*Manufacturer: \"Test\"\n*Product: \"(Test)\"\n*ModelName: \"Test\"\n"
                          "*ShortNickName: \"Test\"\n*NickName: \"Test\"\n*PSVersion: \"(3010.000) 0\"\n"
                          "*cupsFilter: \"application/pdf 0 " + filter + "\"\n"
                          "*OpenUI *PageSize: PickOne\n*DefaultPageSize: " + paper + "\n*PageSize " + paper
                          + ": \"\"\n*CloseUI: *PageSize\n*DefaultImageableArea: " + paper + "\n*ImageableArea "
                          + paper + ": \"0 0 " + points + "\"\n*DefaultPaperDimension: " + paper
                          + "\n*PaperDimension " + paper + ": \"" + points + "\"\n");
        return driver;
    }

    // Points the program at another print server address.
    static void useServer(const QString& address)
    {
        qputenv("CUPS_SERVER", address.toLocal8Bit());
        cupsSetServer(nullptr);
    }

    // The documents of the jobs the server has taken, in the order of the jobs.
    QStringList jobDocuments() const
    {
        QStringList documents;
        for (const QString& name : QDir(root_.path() + QStringLiteral("/spool")).entryList({"d*"}, QDir::Files, QDir::Name))
            documents << root_.path() + QStringLiteral("/spool/") + name;
        return documents;
    }

    static Form9* wheelOfFour()
    {
        Form9* w = WindowRegistry::show<Form9>();
        for (int k = 1; k <= 4; ++k)
            w->Combo(k)->setCurrentIndex(k);
        auto* option = w->findChild<QRadioButton*>(QStringLiteral("Option1"));
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        return w;
    }
    static void printBets(Form9* w)
    {
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("Command2")), Qt::LeftButton);
    }

    bool jobsNeedALogin_ = false;
    QTemporaryDir root_;
    QString socket_;
    QProcess cupsd_;
    QList<QPair<const char*, QByteArray>> saved_;
};

} // namespace

TEST_F(CupsPrinting, PrintBetsSendsOneJobToTheDefaultQueue)
{
    addDefaultQueue();
    Form9* w = wheelOfFour();
    printBets(w);
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
    const QStringList documents = jobDocuments();
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(pdfLines(documents[0]), QStringList({"Box picks", "123 124 134 234", "122 133 144 223",
                                                   "224 334 211 311", "411 332 442 443"}));
}

TEST_F(CupsPrinting, TheBetsAreLaidOutOnThePrintersDefaultPaper)
{
    addDefaultQueue(QStringLiteral("Bets"), writeDriver("-", "Legal", "612 1008"));
    printBets(wheelOfFour());
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
    const QStringList documents = jobDocuments();
    ASSERT_EQ(documents.size(), 1);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {documents[0]});
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(info.readAllStandardOutput().contains("Page size:       612 x 1008 pts"));
}

TEST_F(CupsPrinting, NoDefaultPrinterOrARefusedJobIsOneErrorBoxAndNoJob)
{
    Form9* w = wheelOfFour();
    printBets(w);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(MessageBox::shown()[0].text.contains(QLatin1String("no default printer")))
        << MessageBox::shown()[0].text.toStdString();

    addDefaultQueue();
    ASSERT_EQ(run(QStringLiteral("cupsreject"), {"Bets"}), "");
    MessageBox::clearShown();
    printBets(w);
    ASSERT_EQ(MessageBox::shown().size(), 1);
    EXPECT_EQ(MessageBox::shown()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(MessageBox::shown()[0].text.contains(QLatin1String("\"Bets\""))) << MessageBox::shown()[0].text.toStdString();
    EXPECT_TRUE(jobDocuments().isEmpty());
}

namespace {
class CupsPrintingWithALogin : public CupsPrinting {
protected:
    CupsPrintingWithALogin() { jobsNeedALogin_ = true; }
};
} // namespace

// The print library's own login, as the user who runs the program and with no password, gets
// the job sent again once the server has asked who prints it.
TEST_F(CupsPrintingWithALogin, AJobTheServerAsksALoginForIsSentAgainAsTheUser)
{
    addDefaultQueue();
    printBets(wheelOfFour());
    EXPECT_TRUE(shownTexts().isEmpty()) << shownTexts().join('\n').toStdString();
    EXPECT_EQ(jobDocuments().size(), 1);
}

namespace {

// A failure met while printing, and the one box that reports it.
struct PrintFailure {
    const char* name;
    void (*arrange)(class PrintFailures&);
    const char* box; // %1: the server's folder; none when the bets are sent without a word
    int jobsTaken;
    int seconds = 10;    // the box came, or the job was sent, within this time
    int connections = 0; // those taken by the stand-in server in front of the print server, if any
};

void PrintTo(const PrintFailure& failure, std::ostream* out) { *out << failure.name; }

class PrintFailures : public CupsPrinting, public ::testing::WithParamInterface<PrintFailure> {
public:
    void TearDown() override
    {
        if (canceller_)
            canceller_->wait();
        proxy_.reset();
        if (silent_ >= 0)
            ::close(silent_);
        CupsPrinting::TearDown();
    }

    void stopQueue()
    {
        addDefaultQueue();
        ASSERT_EQ(run(QStringLiteral("cupsdisable"), {"-r", "out of paper", "Bets"}), "");
    }
    // A queue whose driver fails at once, saying why.
    void addFailingQueue()
    {
        const QString filter = root_.path() + QStringLiteral("/failing-filter");
        writeFile(filter, "#!/bin/sh\necho 'ERROR: the driver gave up' >&2\nexit 1\n");
        ASSERT_TRUE(QFile::setPermissions(filter, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                      | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        addDefaultQueue(QStringLiteral("Fail"), writeDriver(filter.toLocal8Bit(), "A4", "595 842"));
    }
    // A queue whose device cannot be reached: the device's program fails at once, and the
    // queue's error policy decides what becomes of the job.
    void addQueueWithAFailingDevice(const QString& errorPolicy)
    {
        addDefaultQueue(QStringLiteral("Bets"), {},
                        {"-v", "beh:/0/1/0/nosuch:/x", "-o", "printer-error-policy=" + errorPolicy});
    }
    void holdJobs() { addDefaultQueue(QStringLiteral("Bets"), {}, {"-o", "job-hold-until-default=indefinite"}); }
    // The user cancels the job from the queue while the program follows it; the device's
    // program keeps trying to reach the device meanwhile, so the job stays printing.
    void cancelTheJobWhileItPrints()
    {
        addDefaultQueue(QStringLiteral("Bets"), {}, {"-v", "beh:/1/5/10/nosuch:/x"});
        canceller_.reset(QThread::create([this] {
            const QDeadlineTimer deadline(20000);
            while (jobDocuments().isEmpty() && !deadline.hasExpired())
                QThread::msleep(20);
            run(QStringLiteral("cancel"), {"-a", "Bets"});
        }));
        canceller_->start();
    }
    // The print server, behind a stand-in of the given kind.
    void behindAStandIn(PrintServerProxy::Kind kind, int answerDelayMs = 0)
    {
        addDefaultQueue();
        standIn(kind, answerDelayMs);
    }
    void standIn(PrintServerProxy::Kind kind, int answerDelayMs = 0)
    {
        const QString path = root_.path() + QStringLiteral("/stand-in.sock");
        proxy_ = std::make_unique<PrintServerProxy>(path, socket_, kind, answerDelayMs);
        ASSERT_TRUE(proxy_->listening());
        useServer(path);
    }
    int standInConnections() const { return proxy_ ? proxy_->connections() : 0; }
    void pointAtNothing() { useServer(root_.path() + QStringLiteral("/nobody.sock")); }
    // A server that takes the connection and never says a word.
    void pointAtSilentServer()
    {
        const QByteArray path = (root_.path() + QStringLiteral("/silent.sock")).toLocal8Bit();
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy(path.begin(), path.end(), address.sun_path);
        silent_ = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_EQ(::bind(silent_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(silent_, 4), 0);
        useServer(QString::fromLocal8Bit(path));
    }

private:
    int silent_ = -1;
    std::unique_ptr<PrintServerProxy> proxy_;
    std::unique_ptr<QThread> canceller_;
};

const PrintFailure PrintFailureCases[] = {
    {"StoppedPrinter", [](PrintFailures& t) { t.stopQueue(); },
     "Cannot print on the printer \"Bets\".\nThe printer is stopped: out of paper\n"
     "Nothing was sent. Print again once the printer is started.",
     0},
    {"FailingDriver", [](PrintFailures& t) { t.addFailingQueue(); },
     "Cannot print on the printer \"Fail\".\nThe printer stopped the job: the driver gave up", 1},
    {"NothingAtTheServerAddress", [](PrintFailures& t) { t.pointAtNothing(); },
     "Cannot print: the print server \"%1/nobody.sock\" cannot be reached.\nNo such file or directory", 0},
    {"SilentServer", [](PrintFailures& t) { t.pointAtSilentServer(); },
     "Cannot print: the print server \"%1/silent.sock\" cannot be reached.\nConnection timed out", 0},
    // Everything goes over the first connection: a second one would never be answered.
    {"OnlyTheFirstConnectionAnswered",
     [](PrintFailures& t) { t.behindAStandIn(PrintServerProxy::Kind::FirstConnectionOnly); }, nullptr, 1, 10, 1},
    {"EachAnswerTakesTwoSeconds",
     [](PrintFailures& t) { t.behindAStandIn(PrintServerProxy::Kind::Forward, 2000); }, nullptr, 1, 20, 1},
    {"ConnectionLostOnceTheJobIsTaken",
     [](PrintFailures& t) { t.behindAStandIn(PrintServerProxy::Kind::DropAfterTheJob); }, nullptr, 1, 10, 1},
    {"HeldJob", [](PrintFailures& t) { t.holdJobs(); },
     "The bets were sent to the printer \"Bets\" as job 1 and are waiting there.\n"
     "The job is held until a set time or until someone releases it.",
     1},
    {"DeviceFailsUnderTheStopPrinterPolicy", [](PrintFailures& t) { t.addQueueWithAFailingDevice("stop-printer"); },
     "The bets were sent to the printer \"Bets\" as job 1 and are waiting there.\n"
     "The printer is stopped: Unable to execute backend command line: No such file or directory",
     1},
    {"DeviceFailsUnderTheRetryJobPolicy", [](PrintFailures& t) { t.addQueueWithAFailingDevice("retry-job"); },
     "The bets were sent to the printer \"Bets\" as job 1 and are waiting there.\n"
     "The printer is not ready: Unable to execute backend command line: No such file or directory",
     1},
    {"CancelledByTheUser", [](PrintFailures& t) { t.cancelTheJobWhileItPrints(); },
     "Cannot print on the printer \"Bets\".\nThe job was cancelled by a user.", 1},
    {"WebServerWithNoSuchPage", [](PrintFailures& t) { t.standIn(PrintServerProxy::Kind::NoSuchPage); },
     "Cannot print: \"%1/stand-in.sock\" is not a print server.\nIt answered \"404 Not Found\".", 0, 10, 1},
    // Each request is sent once: a redirect is not followed, nor the request sent again.
    {"WebServerThatRedirects", [](PrintFailures& t) { t.standIn(PrintServerProxy::Kind::Redirect); },
     "Cannot print: \"%1/stand-in.sock\" is not a print server.\nIt answered \"302 Found\".", 0, 5, 1},
    {"WebServerWithAPage", [](PrintFailures& t) { t.standIn(PrintServerProxy::Kind::WebPage); },
     "Cannot print: \"%1/stand-in.sock\" is not a print server.\nIt answered \"200 OK\" with a page of type "
     "\"text/html\".",
     0, 5, 1},
    // Once the whole document has gone the job may be queued, and here it is.
    {"JobAnswerHeldPastTheLimit",
     [](PrintFailures& t) { t.behindAStandIn(PrintServerProxy::Kind::HoldTheJobAnswer, 4000); },
     "The bets were sent to the printer \"Bets\", but the print server did not confirm the job.\n"
     "Look at the printer's queue before printing again, or the bets may print twice.\nConnection timed out",
     1, 5, 1},
    {"ConnectionCutInTheJobAnswer", [](PrintFailures& t) { t.behindAStandIn(PrintServerProxy::Kind::CutTheJobAnswer); },
     "The bets were sent to the printer \"Bets\", but the print server did not confirm the job.\n"
     "Look at the printer's queue before printing again, or the bets may print twice.\n"
     "The print server closed the connection.",
     1, 5, 1},
    {"ConnectionBrokenAsTheJobIsSent", [](PrintFailures& t) { t.behindAStandIn(PrintServerProxy::Kind::BreakAtTheJob); },
     "Cannot print: the print server \"%1/stand-in.sock\" cannot be reached.\nThe print server closed the connection.",
     0, 5, 1},
};

} // namespace

TEST_P(PrintFailures, OneBoxOverTheWheelWindowSaysWhatBecameOfTheBets)
{
    GetParam().arrange(*this);
    ASSERT_FALSE(HasFatalFailure());
    Form9* w = wheelOfFour();
    QElapsedTimer clock;
    clock.start();
    printBets(w);
    EXPECT_LT(clock.elapsed(), GetParam().seconds * 1000);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(jobDocuments().size(), GetParam().jobsTaken);
    EXPECT_EQ(standInConnections(), GetParam().connections);
    if (!GetParam().box) {
        EXPECT_TRUE(MessageBox::shown().isEmpty()) << shownTexts().join('\n').toStdString();
        return;
    }
    ASSERT_EQ(MessageBox::shown().size(), 1) << shownTexts().join('\n').toStdString();
    const ShownMessage& box = MessageBox::shown()[0];
    EXPECT_EQ(box.text.toStdString(), QString::fromUtf8(GetParam().box).replace(QStringLiteral("%1"), root_.path()).toStdString());
    const bool waiting = box.text.startsWith(QLatin1String("The bets were sent"));
    EXPECT_EQ(box.icon, waiting ? MsgIcon::Exclamation : MsgIcon::Critical);
    EXPECT_EQ(box.parent, w);
}

INSTANTIATE_TEST_SUITE_P(Cups, PrintFailures, ::testing::ValuesIn(PrintFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });
