#include "tests/platform/services/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <stdexcept>

namespace engine::test {

namespace {

int BindLoopback(int& port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        throw std::runtime_error("bind to 127.0.0.1 failed");
    }
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

std::string_view Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;  // the client went away (it may stop reading on purpose)
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

}  // namespace

int UnusedLoopbackPort() {
    int port = 0;
    close(BindLoopback(port));
    return port;
}

LoopbackHttpServer::LoopbackHttpServer(std::chrono::seconds maxLifetime)
    : deadline_(std::chrono::steady_clock::now() + maxLifetime) {
    listenFd_ = BindLoopback(port_);
    if (listen(listenFd_, 16) != 0) {
        close(listenFd_);
        throw std::runtime_error("listen failed");
    }
    acceptor_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    Stop();
}

void LoopbackHttpServer::Stop() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (acceptor_.joinable()) acceptor_.join();
    for (std::thread& connection : connections_)
        connection.join();  // the acceptor has stopped adding
    connections_.clear();
    if (listenFd_ >= 0) close(listenFd_);
    listenFd_ = -1;
}

void LoopbackHttpServer::Route(std::string path, HttpReply reply) {
    std::lock_guard lock(mutex_);
    routes_[std::move(path)] = std::move(reply);
}

std::string LoopbackHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

bool LoopbackHttpServer::Stopping() const {
    std::lock_guard lock(mutex_);
    return stop_ || std::chrono::steady_clock::now() >= deadline_;
}

void LoopbackHttpServer::AcceptLoop() {
    while (!Stopping()) {
        pollfd waiting{listenFd_, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        timeval sendLimit{2, 0};  // a client that stops reading cannot hold a thread for long
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendLimit, sizeof sendLimit);
        connections_.emplace_back([this, fd] {
            Serve(fd);
            close(fd);
        });
    }
}

void LoopbackHttpServer::Serve(int fd) {
    // Read the request head, polling so that a silent client cannot hold the thread past the deadline.
    std::string head;
    char buffer[4096];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
        if (Stopping()) return;
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, 20) <= 0) continue;
        const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return;
        head.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t start = head.find(' ') + 1;
    const std::string path = head.substr(start, head.find(' ', start) - start);

    HttpReply reply;
    {
        std::unique_lock lock(mutex_);
        ++requests_;
        auto it = routes_.find(path);
        if (it != routes_.end()) {
            reply = it->second;
        } else {
            reply.status = 404;
            reply.contentType = "text/plain";
            reply.body = "not found";
        }
        if (reply.stallSeconds > 0.0) {
            const auto until =
                std::min(deadline_, std::chrono::steady_clock::now() +
                                        std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                            std::chrono::duration<double>(reply.stallSeconds)));
            wake_.wait_until(lock, until, [this] { return stop_; });
            if (stop_) return;
        }
    }

    std::string out =
        "HTTP/1.0 " + std::to_string(reply.status) + " " + std::string(Reason(reply.status)) + "\r\n";
    out += "Content-Type: " + reply.contentType + "\r\nConnection: close\r\n";
    if (reply.sendContentLength) {
        out += "Content-Length: " + std::to_string(reply.contentLength.value_or(reply.body.size())) + "\r\n";
    }
    for (const auto& [name, value] : reply.headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n";
    if (!SendAll(fd, out)) return;
    for (std::size_t at = 0; at < reply.body.size() && !Stopping(); at += 16384) {
        if (!SendAll(fd, std::string_view(reply.body).substr(at, 16384))) return;
    }
    shutdown(fd, SHUT_WR);
}

}  // namespace engine::test
