#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for the download tests: it answers each path with a reply set by the
// test.
//
// - It binds an ephemeral port on the loopback address only, serves every connection on its own thread and
//   closes the connection after one reply, so a body without Content-Length ends at the close.
// - Bounded: it stops when destroyed or maxLifetime after it started, whichever comes first; a stalled reply
//   waits no longer than that.
// - Unknown paths get 404.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace engine::test {

struct HttpReply {
    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;  // extra header lines, e.g. {"Location", url}
    std::optional<std::size_t> contentLength;                  // announced length; empty: the body's size
    bool sendContentLength = true;  // false: no Content-Length, the body ends with the connection
    double stallSeconds = 0.0;      // wait this long after the request before answering

    // Builders for tables of cases: HttpReply().Status(404).Body("gone").
    HttpReply& Status(int code) { return status = code, *this; }
    HttpReply& Type(std::string type) { return contentType = std::move(type), *this; }
    HttpReply& Body(std::string bytes) { return body = std::move(bytes), *this; }
    HttpReply& Header(std::string name, std::string value) {
        headers.emplace_back(std::move(name), std::move(value));
        return *this;
    }
    HttpReply& AnnouncedLength(std::size_t length) { return contentLength = length, *this; }
    HttpReply& NoLength() { return sendContentLength = false, *this; }
    HttpReply& Stall(double seconds) { return stallSeconds = seconds, *this; }
};

class LoopbackHttpServer {
  public:
    explicit LoopbackHttpServer(std::chrono::seconds maxLifetime = std::chrono::seconds(30));
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void Route(std::string path, HttpReply reply);
    [[nodiscard]] std::string Url(std::string_view path) const;  // "http://127.0.0.1:<port><path>"
    [[nodiscard]] int Port() const { return port_; }
    [[nodiscard]] int Requests() const;  // requests read so far
    void Stop();

  private:
    void AcceptLoop();
    void Serve(int fd);
    bool Stopping() const;

    int listenFd_ = -1;
    int port_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    int requests_ = 0;
    std::map<std::string, HttpReply, std::less<>> routes_;
    std::vector<std::thread> connections_;
    std::thread acceptor_;
};

// A port on 127.0.0.1 that nothing listens on (bound, then closed again).
[[nodiscard]] int UnusedLoopbackPort();

}  // namespace engine::test
