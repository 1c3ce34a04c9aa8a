#pragma once
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <list>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A stand-in for a print server on a socket of its own, in front of a real one, served by a
// thread of the test. It counts the connections it takes, and can be a poor server: one that
// holds each answer for a while, one that holds only its answer to a new job, one whose
// connection breaks after the first line of that answer, one that answers
// only the first connection and leaves the others waiting, one whose connection drops right
// after the answer that gives a new job and that then answers no connection, one whose
// connection breaks as a job's request begins; or a web server that answers every request with
// no such page, with a redirect, or with a page of its own.
class PrintServerProxy {
public:
    enum class Kind {
        Forward,
        HoldTheJobAnswer,
        CutTheJobAnswer,
        FirstConnectionOnly,
        DropAfterTheJob,
        BreakAtTheJob,
        NoSuchPage,
        Redirect,
        WebPage
    };

    PrintServerProxy(const QString& path, const QString& server, Kind kind, int answerDelayMs = 0)
        : server_(server.toLocal8Bit()), kind_(kind), answerDelayMs_(answerDelayMs)
    {
        const sockaddr_un address = addressOf(path.toLocal8Bit());
        listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (::bind(listener_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
            || ::listen(listener_, 8) != 0 || ::pipe2(wake_, O_CLOEXEC) != 0) {
            ::close(listener_);
            listener_ = -1;
            return;
        }
        thread_ = std::thread([this] { run(); });
    }
    ~PrintServerProxy()
    {
        if (thread_.joinable()) {
            (void)::write(wake_[1], "x", 1);
            thread_.join();
        }
        for (int fd : {listener_, wake_[0], wake_[1]})
            if (fd >= 0)
                ::close(fd);
    }
    PrintServerProxy(const PrintServerProxy&) = delete;
    PrintServerProxy& operator=(const PrintServerProxy&) = delete;

    bool listening() const { return thread_.joinable(); }
    int connections() const { return connections_; }

private:
    struct Link {
        int client;
        int server = -1;      // none: the connection is held, or answered here
        bool asked = false;   // the client spoke since the server last did
        bool printing = false; // the client has begun a job's request
        QByteArray request;   // what a web server has read of the requests and not yet answered
        qsizetype bodyLeft = 0; // what a web server is still to pass over of a request's body
    };

    bool webServer() const { return kind_ == Kind::NoSuchPage || kind_ == Kind::Redirect || kind_ == Kind::WebPage; }

    // A web server answers each request once its head has come, and passes over its body.
    bool answerAsAWebServer(Link& link)
    {
        static const QByteArray noSuchPage = "HTTP/1.1 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: 0\r\n"
                                             "Connection: close\r\n\r\n";
        static const QByteArray redirect = "HTTP/1.1 302 Found\r\nLocation: https://localhost/login\r\n"
                                           "Content-Length: 0\r\n\r\n";
        static const QByteArray welcome = "<html><p>Welcome</p></html>";
        static const QByteArray page = "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: "
                                       + QByteArray::number(welcome.size()) + "\r\n\r\n" + welcome;
        for (;;) {
            const qsizetype skipped = std::min(link.bodyLeft, link.request.size());
            link.request.remove(0, skipped);
            link.bodyLeft -= skipped;
            const qsizetype head = link.request.indexOf("\r\n\r\n");
            if (link.bodyLeft > 0 || head < 0)
                return true;
            // Past a few answers it falls silent, so that a client which sends again without end
            // fails on the wait rather than holding the test.
            if (++webAnswers_ > 10)
                return true;
            const QByteArray& answer = kind_ == Kind::NoSuchPage ? noSuchPage : kind_ == Kind::Redirect ? redirect : page;
            if (!sendAll(link.client, answer.constData(), std::size_t(answer.size())) || kind_ == Kind::NoSuchPage)
                return false;
            const qsizetype field = link.request.first(head).toLower().indexOf("content-length:");
            link.bodyLeft = field < 0 ? 0 : link.request.mid(field + 15, head - field - 15).split('\r').value(0).trimmed().toLongLong();
            link.request.remove(0, head + 4);
        }
    }

    static sockaddr_un addressOf(const QByteArray& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::copy_n(path.constData(), std::min<std::size_t>(path.size(), sizeof address.sun_path - 1), address.sun_path);
        return address;
    }

    static bool sendAll(int fd, const char* data, std::size_t size)
    {
        while (size > 0) {
            const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            data += n;
            size -= std::size_t(n);
        }
        return true;
    }

    void take()
    {
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        Link link{client};
        const bool answered = (kind_ != Kind::FirstConnectionOnly || connections_ == 0) && !gone_;
        ++connections_;
        if (!webServer() && answered) {
            const sockaddr_un address = addressOf(server_);
            link.server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            ::connect(link.server, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        links_.push_back(link);
    }

    // Passes what one side said to the other; false when the link is over.
    bool pass(Link& link, bool fromClient)
    {
        char buffer[65536];
        const ssize_t n = ::recv(fromClient ? link.client : link.server, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        const QByteArrayView said(buffer, n);
        if (webServer()) {
            link.request.append(said);
            return answerAsAWebServer(link);
        }
        if (link.server < 0)
            return true; // held: heard, never answered
        if (fromClient) {
            link.asked = true;
            if (said.contains("POST /printers/")) { // the request of a new job
                link.printing = true;
                if (kind_ == Kind::BreakAtTheJob)
                    return false;
            }
            return sendAll(link.server, buffer, std::size_t(n));
        }
        const bool jobAnswer = link.printing && said.contains("application/ipp");
        if (kind_ == Kind::CutTheJobAnswer && jobAnswer) {
            sendAll(link.client, buffer, std::size_t(said.indexOf("\r\n") + 2));
            return false;
        }
        const bool held = kind_ == Kind::HoldTheJobAnswer ? jobAnswer : true;
        if (link.asked && held && answerDelayMs_ > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(answerDelayMs_));
        link.asked = false;
        if (!sendAll(link.client, buffer, std::size_t(n)))
            return false;
        if (kind_ == Kind::DropAfterTheJob && QByteArray::fromRawData(buffer, int(n)).contains("job-uri")) {
            gone_ = true; // the server is going down: a new connection is taken but never answered
            return false;
        }
        return true;
    }

    void run()
    {
        for (;;) {
            std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
            for (const Link& link : links_) {
                fds.push_back({link.client, POLLIN, 0});
                fds.push_back({link.server, POLLIN, 0}); // negative: ignored
            }
            if (::poll(fds.data(), nfds_t(fds.size()), -1) < 0)
                continue;
            if (fds[0].revents)
                break;
            if (fds[1].revents & POLLIN)
                take();
            std::size_t i = 2;
            for (auto link = links_.begin(); link != links_.end() && i < fds.size(); i += 2) {
                bool open = true;
                if (fds[i].revents)
                    open = pass(*link, true);
                if (open && fds[i + 1].revents)
                    open = pass(*link, false);
                if (open) {
                    ++link;
                    continue;
                }
                ::close(link->client);
                if (link->server >= 0)
                    ::close(link->server);
                link = links_.erase(link);
            }
        }
        for (const Link& link : links_) {
            ::close(link.client);
            if (link.server >= 0)
                ::close(link.server);
        }
    }

    QByteArray server_;
    Kind kind_;
    int answerDelayMs_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    std::atomic<int> connections_ = 0;
    bool gone_ = false;
    int webAnswers_ = 0;
    std::list<Link> links_;
    std::thread thread_;
};
