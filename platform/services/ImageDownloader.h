#pragma once
// Downloads a picture from an http(s) address and decodes it to RGBA8, off the main thread.
//
// - Who calls it: game components that show a picture from the network (Download), the frame loop (Pump).
// - Download checks the address (WebAddress.h: http and https only) and queues the transfer for one worker
//   thread; redirects are followed only to http and https. The transfer stops at the time-out and when the
//   body exceeds the cap (a Content-Length above the cap stops it before the body). The picture is decoded
//   (PNG, JPEG, GIF, BMP) only after its header says it fits in maxImageWidth x maxImageHeight.
// - The callback runs inside Pump on the main thread, once, with either the picture or an error; a failed
//   download applies nothing. Even a refused address is answered in a later Pump, never inside Download.
// - The callback belongs to the DownloadHandle that Download returns: destroying the handle, moving another
//   into it or calling Cancel drops the callback (and stops the transfer); a requester keeps the handle as a
//   member so that a callback never runs after it is gone. Handles are main-thread objects.
// - The destructor stops every transfer, joins the worker and runs no callback; handles that outlive it
//   stop reporting Pending.
// - The observer hears every request ("get <address>", "refused: <why>") and every delivered answer
//   ("done <w> x <h>", "failed: <kind>: <message>") as ServiceRecords of format "download".
// - Offline (SetOffline, a switch for scripted runs) answers every new request with a Network failure in
//   the next Pump, so a headless run never reaches out and still meets the failure path in a fixed frame.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace engine {

enum class DownloadError {
    None,
    BadScheme,      // not an http(s) address, or redirected to another scheme
    Timeout,        // the transfer took longer than the time-out
    TooLarge,       // the body (or its announced length) is above the cap
    HttpStatus,     // the server answered with a status outside 200..299 (see httpStatus)
    NotAnImage,     // the body is not a picture in a supported format
    ImageTooLarge,  // the picture is wider or taller than the limit
    Network,        // no answer: name lookup, connection, TLS, broken transfer
};

[[nodiscard]] std::string_view DownloadErrorName(DownloadError error);  // "bad scheme", "timeout", ...

// A decoded picture: rows top first, 4 bytes per pixel (r, g, b, a).
struct DownloadedImage {
    int width = 0;                     // pixels
    int height = 0;                    // pixels
    std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

struct DownloadResult {
    DownloadError error = DownloadError::None;
    std::string message;    // for the log: what failed, naming the address; empty on success
    long httpStatus = 0;    // status of the last response; 0 when none came
    DownloadedImage image;  // only when error is None

    [[nodiscard]] bool Succeeded() const { return error == DownloadError::None; }
};

struct DownloadOptions {
    double timeout = 10.0;  // = 10 // s for a whole transfer, connecting included [> 0]
    std::size_t maxBodyBytes = std::size_t{4} << 20;  // = 4 MiB // largest body accepted [> 0]
    int maxImageWidth = 2048;                         // = 2048 // pixels [> 0]
    int maxImageHeight = 2048;                        // = 2048 // pixels [> 0]
    int maxRedirects = 5;                             // = 5 // redirects followed [>= 0]
    bool useEnvironmentProxy =
        true;  // = true // honour http_proxy and friends; tests keep loopback traffic local
};

namespace internal {
class DownloadWorker;
struct DownloadTicket {
    std::atomic<bool> cancelled{false};  // set by the handle, read by the worker to stop the transfer
    bool answered = false;               // main thread: the callback ran or was dropped
};
}  // namespace internal

class DownloadHandle {
  public:
    DownloadHandle() = default;
    explicit DownloadHandle(std::shared_ptr<internal::DownloadTicket> ticket) : ticket_(std::move(ticket)) {}
    ~DownloadHandle() { Cancel(); }
    DownloadHandle(DownloadHandle&& other) noexcept = default;
    DownloadHandle& operator=(DownloadHandle&& other) noexcept {
        if (this != &other) {
            Cancel();
            ticket_ = std::move(other.ticket_);
        }
        return *this;
    }
    DownloadHandle(const DownloadHandle&) =
        delete;  // on purpose: one owner decides whether the callback runs
    DownloadHandle& operator=(const DownloadHandle&) = delete;

    // Drops the callback unless it already ran. Safe to call twice, and after the downloader is gone.
    void Cancel() {
        if (ticket_) ticket_->cancelled = true;
        ticket_.reset();
    }
    // The callback is still to come.
    [[nodiscard]] bool Pending() const { return ticket_ && !ticket_->answered && !ticket_->cancelled; }

  private:
    std::shared_ptr<internal::DownloadTicket> ticket_;
};

class ImageDownloader {
  public:
    using Callback = std::function<void(const DownloadResult&)>;

    explicit ImageDownloader(DownloadOptions options = {});
    ~ImageDownloader();
    ImageDownloader(const ImageDownloader&) = delete;  // on purpose: it owns a thread and its transfers
    ImageDownloader& operator=(const ImageDownloader&) = delete;

    [[nodiscard]] DownloadHandle Download(std::string_view url, Callback callback);
    // Runs the callbacks of the downloads that finished since the last Pump.
    void Pump();

    void SetObserver(ServiceObserver observer) { observer_ = std::move(observer); }
    void SetOffline(bool offline) { offline_ = offline; }
    [[nodiscard]] bool offline() const { return offline_; }

    [[nodiscard]] const DownloadOptions& Options() const { return options_; }
    // Downloads whose callback is still to come (cancelled ones are forgotten at the next Pump).
    [[nodiscard]] int Pending() const { return static_cast<int>(requests_.size()); }

  private:
    struct Request {
        std::shared_ptr<internal::DownloadTicket> ticket;
        Callback callback;
    };

    void Report(std::string what, std::string detail) const;

    DownloadOptions options_;
    ServiceObserver observer_;
    std::unique_ptr<internal::DownloadWorker> worker_;  // started by the first accepted download
    std::unordered_map<std::uint64_t, Request> requests_;
    std::vector<std::pair<std::uint64_t, DownloadResult>> refused_;  // answered without the worker
    std::uint64_t nextId_ = 1;
    bool offline_ = false;  // = false // refuse every new request as a network failure
};

}  // namespace engine
