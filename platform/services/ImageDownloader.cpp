// ImageDownloader: the main-thread side (requests, handles, Pump) and one worker thread that drives every
// transfer through libcurl's multi interface, so a new request or the shutdown wakes it at once.
//
// [SECTION] Names
// [SECTION] Worker: queue, transfer setup, results
// [SECTION] ImageDownloader

#include "platform/services/ImageDownloader.h"

#include <curl/curl.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/WebAddress.h"
#include "platform/services/internal/ImageDecode.h"

namespace engine {

// [SECTION] Names

std::string_view DownloadErrorName(DownloadError error) {
    // There is no default case, so a compiler can warn about an enumerator without a name. The
    // return after the switch serves values outside the enum.
    switch (error) {
        case DownloadError::None:
            return "none";
        case DownloadError::BadScheme:
            return "bad scheme";
        case DownloadError::Timeout:
            return "timeout";
        case DownloadError::TooLarge:
            return "too large";
        case DownloadError::HttpStatus:
            return "http status";
        case DownloadError::NotAnImage:
            return "not an image";
        case DownloadError::ImageTooLarge:
            return "image too large";
        case DownloadError::Network:
            return "network";
    }
    return "none";
}

// [SECTION] Worker: queue, transfer setup, results

namespace internal {

// Owns the thread and the curl multi handle. Requests enter through Enqueue into queued_, Run
// turns each into a Transfer in active_, and Complete or Finish hands the outcome to Post, which
// leaves it in finished_ until TakeFinished collects it. The mutex guards just the two lists and
// the stop flag. Transfers and their easy handles belong to the worker thread alone, so they need
// no lock.
class DownloadWorker {
  public:
    using Finished = std::vector<std::pair<std::uint64_t, DownloadResult>>;

    explicit DownloadWorker(const DownloadOptions& options) : options_(options) {
        // curl's global set-up is process-wide and must come before its other calls, so workers
        // share one run of it.
        static std::once_flag globalInit;
        std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        multi_ = curl_multi_init();
        // The thread starts once multi_ is set, because Run uses it straight away.
        thread_ = std::thread([this] { Run(); });
    }

    // The order matters: set the flag, wake the thread, wait for it, and only then free the multi
    // handle. Run takes its transfers off that handle before it returns.
    ~DownloadWorker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        curl_multi_wakeup(multi_);
        thread_.join();
        curl_multi_cleanup(multi_);
    }

    DownloadWorker(const DownloadWorker&) = delete;
    DownloadWorker& operator=(const DownloadWorker&) = delete;

    void Enqueue(std::uint64_t id, std::string url, std::shared_ptr<DownloadTicket> ticket) {
        {
            std::lock_guard lock(mutex_);
            queued_.push_back(Queued{id, std::move(url), std::move(ticket)});
        }
        // Wakes a sleeping curl_multi_poll from this thread. A wake-up sent while the worker is
        // busy is kept for its next poll, so a request queued just after the swap in Run does not
        // wait out the full second.
        curl_multi_wakeup(multi_);
    }

    [[nodiscard]] Finished TakeFinished() {
        std::lock_guard lock(mutex_);
        // Leaves an empty list behind, so each result is handed out once.
        return std::exchange(finished_, {});
    }

  private:
    struct Queued {
        std::uint64_t id = 0;
        std::string url;
        std::shared_ptr<DownloadTicket> ticket;
    };
    // Lives on the worker thread from setup to result; curl's callbacks get a pointer to it.
    struct Transfer {
        std::uint64_t id = 0;
        std::string url;
        std::shared_ptr<DownloadTicket> ticket;
        std::size_t maxBody = 0;
        std::vector<std::uint8_t> body;
        bool overCap = false;  // the write callback stopped the transfer at the cap
        CURL* easy = nullptr;
        char errorText[CURL_ERROR_SIZE] = {};
    };

    // Collects the body piece by piece and enforces the cap on bytes really received, which also
    // covers servers that announce no length. With a cap of 100 and 90 bytes held, a piece of 10
    // still fits and one of 11 stops the transfer.
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t bytes = size * count;
        if (t->body.size() + bytes > t->maxBody) {
            t->overCap = true;
            return 0;  // anything short of `bytes` makes curl stop with a write error
        }
        t->body.insert(t->body.end(), data, data + bytes);
        return bytes;
    }

    static int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Transfer*>(user)->ticket->cancelled ? 1 : 0;  // non-zero aborts a cancelled one
    }

    // Sets up one transfer on the worker thread and gives it to the multi handle; the network work
    // itself happens in Run.
    void Start(Queued queued) {
        auto t = std::make_unique<Transfer>();
        t->id = queued.id;
        t->url = std::move(queued.url);
        t->ticket = std::move(queued.ticket);
        t->maxBody = options_.maxBodyBytes;
        CURL* easy = curl_easy_init();
        if (!easy) {
            // Without an easy handle the transfer never enters active_. Finish needs only its id
            // and url, which are filled in above.
            Finish(*t, DownloadError::Network, 0, "cannot start a transfer");
            return;
        }
        t->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, t->url.c_str());
#if LIBCURL_VERSION_NUM >= 0x075500  // 7.85: protocols by name
        // Set for the first address and for redirects alike, so a redirect cannot lead to another
        // scheme such as file.
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(options_.maxRedirects));
        // curl reads 0 as no time limit, so a tiny time-out must not round down to it: 0.0004 s
        // becomes 1 ms, 1.5 s becomes 1500 ms.
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(options_.timeout * 1000.0)));
        // Stops early when the announced length is above the cap; OnBody counts what arrives
        // without such a notice.
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options_.maxBodyBytes));
        // Makes a status of 400 or more end as CURLE_HTTP_RETURNED_ERROR instead of delivering the
        // error page as a body.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL,
                         1L);  // signals are process-wide; time-outs must not use them
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "Umbravox/0.1");
        if (!options_.useEnvironmentProxy) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
        // Progress reports are off by default in curl, and OnProgress would then never run to
        // notice a cancel.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, t.get());
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
        // Lets Run find the Transfer again from the easy handle in curl's message.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
        curl_multi_add_handle(multi_, easy);
        // Moving the unique_ptr does not move the Transfer, so the pointers given to curl stay
        // valid while active_ grows or shrinks.
        active_.push_back(std::move(t));
    }

    // Turns curl's result into at most one posted answer. Codes that mean failure return from
    // inside the switch; only CURLE_OK goes on to the status check and the decoder.
    void Complete(Transfer& t, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
        // curl does not fill the error buffer for each failure, so the general text for the code
        // stands in when it is empty.
        const std::string curlText = t.errorText[0] ? t.errorText : curl_easy_strerror(code);
        switch (code) {
            case CURLE_OK:
                break;
            case CURLE_ABORTED_BY_CALLBACK:
                // Nothing is posted here; Pump drops the request by the cancelled flag on its
                // ticket.
                return;  // cancelled: nobody waits for an answer
            case CURLE_OPERATION_TIMEDOUT:
                return Finish(t, DownloadError::Timeout, status, "timed out after " + Seconds() + " s");
            case CURLE_FILESIZE_EXCEEDED:
                return Finish(t, DownloadError::TooLarge, status, "announced body above " + CapText());
            case CURLE_WRITE_ERROR:
                // OnBody's refusal reaches this place as a plain write error, and overCap tells it
                // from other causes.
                if (t.overCap) return Finish(t, DownloadError::TooLarge, status, "body above " + CapText());
                return Finish(t, DownloadError::Network, status, curlText);
            case CURLE_HTTP_RETURNED_ERROR:
                return Finish(t, DownloadError::HttpStatus, status, "HTTP status " + std::to_string(status));
            case CURLE_UNSUPPORTED_PROTOCOL:
                return Finish(t, DownloadError::BadScheme, status,
                              "redirected away from http(s): " + curlText);
            default:
                return Finish(t, DownloadError::Network, status, curlText);
        }
        // CURLE_OK does not yet mean a picture: a 304, for example, is below the 400 at which curl
        // fails by itself.
        if (status < 200 || status > 299) {
            return Finish(t, DownloadError::HttpStatus, status, "HTTP status " + std::to_string(status));
        }
        // Decoding runs on the worker thread too, so a large picture does not hold up the frame
        // that calls Pump.
        DownloadResult decoded = DecodeImage(t.body, options_.maxImageWidth, options_.maxImageHeight);
        decoded.httpStatus = status;
        if (!decoded.Succeeded()) decoded.message = t.url + ": " + decoded.message;
        Post(t.id, std::move(decoded));
    }

    void Finish(const Transfer& t, DownloadError error, long status, const std::string& why) {
        DownloadResult result;
        result.error = error;
        result.httpStatus = status;
        result.message = t.url + ": " + why;
        Post(t.id, std::move(result));
    }

    void Post(std::uint64_t id, DownloadResult result) {
        std::lock_guard lock(mutex_);
        finished_.emplace_back(id, std::move(result));
    }

    std::string Seconds() const {
        // %g drops needless zeros: 10.0 prints as 10 and 2.5 as 2.5.
        char text[32];
        std::snprintf(text, sizeof text, "%g", options_.timeout);
        return text;
    }
    std::string CapText() const {
        return "the cap of " + std::to_string(options_.maxBodyBytes) + " bytes";
    }

    // An easy handle has to leave the multi handle before it is freed.
    void Remove(Transfer& t) {
        curl_multi_remove_handle(multi_, t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }

    // One round takes new requests, lets curl work, settles finished transfers and then sleeps.
    // The stop flag is read at the top of each round.
    void Run() {
        for (;;) {
            std::vector<Queued> incoming;
            {
                std::lock_guard lock(mutex_);
                if (stop_) break;
                // Swapping keeps the lock short: transfers are set up without it, so Enqueue on
                // the main thread hardly waits.
                incoming.swap(queued_);
            }
            for (Queued& q : incoming) {
                // A request cancelled while still queued never reaches the network.
                if (!q.ticket->cancelled) Start(std::move(q));
            }
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                void* user = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &user);
                auto* t = static_cast<Transfer*>(user);
                const CURLcode code = message->data.result;  // read before the handle goes
                Complete(*t, code);
                Remove(*t);
                // Frees the Transfer, so it must come after Complete and Remove, which still use
                // it.
                std::erase_if(active_, [t](const auto& a) { return a.get() == t; });
            }
            // Sleeps until a socket is ready, a wake-up arrives or 1000 ms pass.
            curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);  // curl shortens it for its own timers
        }
        // On stop, unfinished transfers are dropped without an answer; the downloader's destructor
        // marks their tickets.
        for (auto& t : active_)
            Remove(*t);
        active_.clear();
    }

    // A constant copy, so the worker can read it without the lock.
    const DownloadOptions options_;
    CURLM* multi_ = nullptr;
    std::mutex mutex_;
    bool stop_ = false;                              // guarded by mutex_
    std::vector<Queued> queued_;                     // guarded by mutex_
    Finished finished_;                              // guarded by mutex_
    std::vector<std::unique_ptr<Transfer>> active_;  // worker thread only
    std::thread thread_;                             // last: starts after everything it uses
};

}  // namespace internal

// [SECTION] ImageDownloader

namespace {

// Replaces unusable values with the defaults, so the worker can rely on a positive finite time-out
// and positive limits.
DownloadOptions Checked(DownloadOptions options) {
    const DownloadOptions defaults;
    // Written as a negated comparison so that NaN fails as well; infinity passes it and is caught
    // by isfinite.
    if (!(options.timeout > 0.0) || !std::isfinite(options.timeout)) {
        Log::Warning("downloads: the time-out must be > 0 s; using 10 s");
        options.timeout = defaults.timeout;
    }
    if (options.maxBodyBytes == 0) {
        Log::Warning("downloads: the body cap must be > 0; using 4 MiB");
        options.maxBodyBytes = defaults.maxBodyBytes;
    }
    // One bad side resets both: 4096 x 0 becomes the default size, not 4096 wide.
    if (options.maxImageWidth <= 0 || options.maxImageHeight <= 0) {
        Log::Warning("downloads: the picture size limit must be > 0; using 2048 x 2048");
        options.maxImageWidth = defaults.maxImageWidth;
        options.maxImageHeight = defaults.maxImageHeight;
    }
    // curl takes -1 as unlimited redirects, so negative values become 0, which allows none.
    if (options.maxRedirects < 0) options.maxRedirects = 0;
    return options;
}

}  // namespace

ImageDownloader::ImageDownloader(DownloadOptions options) : options_(Checked(options)) {}

ImageDownloader::~ImageDownloader() {
    worker_.reset();  // stops every transfer and joins the thread
    // No callback runs any more: handles that outlive the downloader must stop reporting a pending answer.
    for (auto& [id, request] : requests_)
        request.ticket->answered = true;
}

// Registers the request before anything can fail, so a refused address, the offline switch and a
// real transfer all get their answer the same way, from a later Pump. The callback is never run in
// here.
DownloadHandle ImageDownloader::Download(std::string_view url, Callback callback) {
    auto ticket = std::make_shared<internal::DownloadTicket>();
    const std::uint64_t id = nextId_++;
    requests_.emplace(id, Request{ticket, std::move(callback)});

    if (std::string problem = WebAddressProblem(url); !problem.empty()) {
        DownloadResult refused;
        refused.error = DownloadError::BadScheme;
        refused.message = "refused address: " + problem;  // not the address: it may hold control characters
        Report("request", refused.message);
        refused_.emplace_back(id, std::move(refused));
        return DownloadHandle(std::move(ticket));
    }
    Report("request", "get " + std::string(url));
    if (offline_) {
        DownloadResult unreachable;
        unreachable.error = DownloadError::Network;
        unreachable.message = std::string(url) + ": downloads are switched off";
        refused_.emplace_back(id, std::move(unreachable));
        return DownloadHandle(std::move(ticket));
    }
    // The worker starts with the first request that needs the network; refused and offline ones
    // create no thread.
    if (!worker_) worker_ = std::make_unique<internal::DownloadWorker>(options_);
    worker_->Enqueue(id, std::string(url), ticket);
    return DownloadHandle(std::move(ticket));
}

void ImageDownloader::Report(std::string what, std::string detail) const {
    if (observer_) observer_(ServiceRecord{std::move(what), "download", "", std::move(detail)});
}

void ImageDownloader::Pump() {
    // Takes the list away before any callback runs. A callback that calls Download may add to
    // refused_, and that entry waits for the next Pump instead of changing the list being walked.
    auto finished = std::exchange(refused_, {});
    if (worker_) {
        auto fromWorker = worker_->TakeFinished();
        finished.insert(finished.end(), std::make_move_iterator(fromWorker.begin()),
                        std::make_move_iterator(fromWorker.end()));
    }
    for (auto& [id, result] : finished) {
        auto it = requests_.find(id);
        // A late result of a cancelled request finds no entry when an earlier Pump has already
        // erased it.
        if (it == requests_.end()) continue;
        // The request leaves the map before its callback runs, since the callback may call
        // Download and insert into the same map.
        Request request = std::move(it->second);
        requests_.erase(it);
        // Set before the callback, so a handle looked at from inside it no longer counts as
        // pending.
        request.ticket->answered = true;
        if (request.ticket->cancelled || !request.callback) continue;
        Report("event", result.Succeeded() ? "done " + std::to_string(result.image.width) + " x " +
                                                 std::to_string(result.image.height)
                                           : "failed: " + std::string(DownloadErrorName(result.error)) +
                                                 ": " + result.message);
        try {
            // A handler that throws a std::exception is logged, and the remaining results are
            // still delivered.
            request.callback(result);
        } catch (const std::exception& e) {
            Log::Error(std::string("downloads: a completion handler failed: ") + e.what());
        }
    }
    // Cancelled requests whose transfer is still winding down: let their captures go now.
    std::erase_if(requests_, [](const auto& entry) {
        // Erasing the entry destroys the callback and all it captured, without waiting for the
        // worker to end the transfer.
        if (!entry.second.ticket->cancelled) return false;
        entry.second.ticket->answered = true;
        return true;
    });
}

}  // namespace engine
