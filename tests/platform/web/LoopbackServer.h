/*
 * Serves scripted HTTP answers over real loopback sockets, so that web code can be tested without
 * an outside network. The constructor starts a thread that accepts a connection, reads one
 * request, records it, asks the handler for an answer, sends it and closes. The recorded requests
 * and the stop and release flags are shared with the test's thread under one mutex; the current
 * connection's descriptor is atomic, so that destruction can interrupt a blocked read. The handler
 * runs on the server thread, so what it captures by reference must outlive the server.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace webtest {

// A tiny HTTP server on 127.0.0.1 and an ephemeral port, serving canned answers from a thread, one
// connection at a time. It stops when destroyed.
class LoopbackServer {
public:
    struct Answer {
        std::string bytes;  // sent at once
        // Sent only after Release(); with `hold` the connection stays silent until then.
        std::string rest;
        // Needed for a silent connection: with an empty `rest` and no hold, the answer ends as
        // soon as `bytes` are sent.
        bool hold = false;
    };
    using Handler = std::function<Answer(const std::string& request)>;

    static std::string Http(int code, const std::string& reason, const std::string& body,
                            const std::string& extraHeaders = "") {
        // Each header in `extraHeaders` must end in CRLF, because the blank line that closes the
        // headers follows it directly.
        return "HTTP/1.1 " + std::to_string(code) + " " + reason +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
               extraHeaders + "\r\n" + body;
    }

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname then reads back.
        addr.sin_port = 0;
        ::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(listenFd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }

    ~LoopbackServer() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            released_ = true;
        }
        // Wakes an answer that waits for Release(); it then sees `stopping_` and skips its rest.
        cv_.notify_all();
        ::shutdown(listenFd_, SHUT_RDWR);
        if (int fd = clientFd_.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
        thread_.join();
        ::close(listenFd_);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return port_; }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // Lasting: nothing clears `released_`, so later answers no longer wait either.
    void Release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            released_ = true;
        }
        cv_.notify_all();
    }

    std::vector<std::string> requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

    // A loopback port on which nothing listens.
    static int ClosedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
        ::close(fd);
        return ntohs(addr.sin_port);
    }

private:
    void Serve() {
        for (;;) {
            int fd = ::accept(listenFd_, nullptr, nullptr);
            if (fd < 0) return;
            // Stored before `stopping_` is read: if the destructor sets the flag only after that
            // check, it still finds the descriptor of a connection in progress and can shut it
            // down.
            clientFd_ = fd;
            bool stop = false;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                stop = stopping_;
            }
            if (!stop) Answer1(fd);
            clientFd_ = -1;
            ::close(fd);
        }
    }

    void Answer1(int fd) {
        std::string request = ReadRequest(fd);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        Answer a = handler_(request);
        SendAll(fd, a.bytes);
        if (a.hold || !a.rest.empty()) {
            std::unique_lock<std::mutex> lock(mutex_);
            cv_.wait(lock, [this] { return released_; });
            if (stopping_) return;
        }
        SendAll(fd, a.rest);
    }

    // Returns once the headers and the declared body are in, or with whatever has arrived when the
    // peer closes or recv fails.
    static std::string ReadRequest(int fd) {
        std::string in;
        char buf[4096];
        size_t headerEnd = std::string::npos;
        size_t need = 0;
        for (;;) {
            if (headerEnd == std::string::npos) {
                headerEnd = in.find("\r\n\r\n");
                if (headerEnd != std::string::npos) {
                    headerEnd += 4;
                    auto at = in.find("Content-Length: ");
                    // The name, colon and space take 16 characters. A match past `headerEnd` is
                    // body text and does not count.
                    if (at != std::string::npos && at < headerEnd) need = std::stoul(in.substr(at + 16));
                }
            }
            if (headerEnd != std::string::npos && in.size() >= headerEnd + need) return in;
            ssize_t n = ::recv(fd, buf, sizeof buf, 0);
            if (n <= 0) return in;
            in.append(buf, static_cast<size_t>(n));
        }
    }

    static void SendAll(int fd, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a hung-up
            // client into an error instead of a SIGPIPE, which would end the test process.
            ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<int> clientFd_{-1};
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable cv_;
    bool stopping_ = false;
    bool released_ = false;
    std::vector<std::string> requests_;
};

}  // namespace webtest
