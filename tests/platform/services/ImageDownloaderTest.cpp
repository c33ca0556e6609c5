// Picture downloads against a server this test starts on 127.0.0.1; no other address is ever contacted.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/ImageDownloader.h"
#include "tests/platform/services/support/LoopbackHttpServer.h"
#include "tests/platform/services/support/TestImages.h"

namespace engine {
namespace {

using test::HttpReply;
using test::LoopbackHttpServer;

// Small limits so that every failure is cheap to provoke; the defaults are checked on their own.
DownloadOptions SmallLimits() {
    DownloadOptions options;
    // Half a second, well below the 3 second stall that the ServerStalls case uses to provoke a
    // timeout.
    options.timeout = 0.5;
    options.maxBodyBytes = 16 * 1024;
    // At 64, a picture with a side of 65 is the smallest that must be refused. The failure cases
    // use exactly that size.
    options.maxImageWidth = 64;
    options.maxImageHeight = 64;
    options.useEnvironmentProxy = false;  // loopback traffic must not go through a proxy
    return options;
}

// Pumps (as the frame loop would) until `done` holds; a bound, not a timing assertion.
bool PumpUntil(ImageDownloader& downloader, const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        // Returning false lets the caller's assertion fail instead of leaving the test run
        // hanging.
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        downloader.Pump();
    }
    return true;
}

class ImageDownloaderTest : public ::testing::Test {
  protected:
    // Downloads `url` and pumps until the one answer comes.
    DownloadResult Fetch(const std::string& url) {
        // Answers are collected in a list, not a single slot, so that a callback run twice would
        // be noticed. The list is declared before the handle and therefore outlives it.
        std::vector<DownloadResult> answers;
        // The handle must be kept while pumping, because dropping it cancels the request.
        DownloadHandle handle =
            downloader.Download(url, [&answers](const DownloadResult& r) { answers.push_back(r); });
        EXPECT_TRUE(answers.empty()) << "answers come from Pump, never from Download";
        EXPECT_TRUE(PumpUntil(downloader, [&] { return !answers.empty(); })) << url;
        // A few more pumps after the answer give a mistaken second callback the chance to show
        // itself.
        for (int i = 0; i < 5; ++i)
            downloader.Pump();
        EXPECT_EQ(answers.size(), 1u);
        EXPECT_FALSE(handle.Pending());
        // The expectations above do not end the function, so the list can still be empty after a
        // timeout. A default result is returned then, as front() on an empty vector is undefined.
        return answers.empty() ? DownloadResult{} : answers.front();
    }

    // Members are destroyed in reverse order, so the downloader and its transfers end before the
    // server they talk to.
    LoopbackHttpServer server;
    ImageDownloader downloader{SmallLimits()};
};

TEST_F(ImageDownloaderTest, APngIsDeliveredAsRgbaPixelsRowsTopFirst) {
    server.Route("/picture.png", HttpReply().Type("image/png").Body(test::MakePng(5, 3)));
    const DownloadResult result = Fetch(server.Url("/picture.png"));
    ASSERT_TRUE(result.Succeeded()) << result.message;
    EXPECT_EQ(result.httpStatus, 200);
    ASSERT_EQ(result.image.width, 5);
    ASSERT_EQ(result.image.height, 3);
    ASSERT_EQ(result.image.pixels.size(), 5u * 3u * 4u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            const test::Rgba want = test::PatternAt(x, y);
            // Four bytes a pixel, rows packed without padding. The last pixel (4, 2) starts at (2
            // * 5 + 4) * 4 = 56 and fills bytes 56 to 59 of the 60.
            const std::uint8_t* got = &result.image.pixels[static_cast<std::size_t>((y * 5 + x) * 4)];
            EXPECT_EQ(got[0], want.r);
            EXPECT_EQ(got[1], want.g);
            EXPECT_EQ(got[2], want.b);
            EXPECT_EQ(got[3], want.a) << x << "," << y;
        }
    }
}

struct FailureCase {
    const char* name;
    HttpReply reply;  // served at /case
    DownloadError error;
    long status;  // expected httpStatus, -1: any
};
// CTest lists parameterised cases with their printed value: the case's name, not its bytes.
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the server, downloader and Fetch of the base fixture with GetParam, so that each
// FailureCase runs as its own test.
class ImageDownloaderFailureTest : public ImageDownloaderTest,
                                   public ::testing::WithParamInterface<FailureCase> {};

TEST_P(ImageDownloaderFailureTest, TheErrorSaysWhatWentWrongAndNoPictureComes) {
    const FailureCase& c = GetParam();
    // The parameter is const and its port is unknown until the server runs, so a copy is patched.
    HttpReply reply = c.reply;
    for (auto& [name, value] : reply.headers) {  // redirects name the server's own port
        if (const auto at = value.find("{port}"); at != std::string::npos) {
            // 6 is the length of "{port}". One occurrence is replaced in each header value, and a
            // header without it stays as it is.
            value.replace(at, 6, std::to_string(server.Port()));
        }
    }
    server.Route("/case", reply);
    server.Route("/picture.png", HttpReply().Body(test::MakePng(2, 2)));
    const DownloadResult result = Fetch(server.Url("/case"));
    EXPECT_EQ(result.error, c.error) << DownloadErrorName(result.error) << ": " << result.message;
    // A case with -1 leaves the status open, for instance where the transfer is cut short or a
    // redirect is refused.
    if (c.status >= 0) {
        EXPECT_EQ(result.httpStatus, c.status);
    }
    EXPECT_TRUE(result.image.pixels.empty());
    EXPECT_EQ(result.image.width, 0);
    // The message must name the address that was asked for, also when the failure came from the
    // target of a redirect.
    EXPECT_NE(result.message.find(server.Url("/case")), std::string::npos) << result.message;
}

const std::string kOversize(40 * 1024, 'x');  // above SmallLimits' 16 KiB cap

// The size cap is tested three ways: a 40 KiB body with a length, the same body without one, and a
// 4 byte body that announces 100 KiB, where the header alone must be enough. Replies with status
// 200 arrive whole and fail on their content: text, a PNG cut to 40 bytes, nothing at all, or 65
// pixels on one side. The two redirects lead to schemes that are refused even when a server names
// them.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageDownloaderFailureTest,
    ::testing::Values(
        FailureCase{"ServerStalls", HttpReply().Body("late").Stall(3.0), DownloadError::Timeout, -1},
        FailureCase{"BodyAboveTheCap", HttpReply().Body(kOversize), DownloadError::TooLarge, -1},
        FailureCase{"BodyAboveTheCapWithoutLength", HttpReply().Body(kOversize).NoLength(),
                    DownloadError::TooLarge, -1},
        FailureCase{"AnnouncedLengthAboveTheCap", HttpReply().Body("tiny").AnnouncedLength(100 * 1024),
                    DownloadError::TooLarge, -1},
        FailureCase{"TextInsteadOfAPicture", HttpReply().Type("text/html").Body("<html>not a picture</html>"),
                    DownloadError::NotAnImage, 200},
        FailureCase{"TruncatedPng", HttpReply().Body(test::MakePng(8, 8).substr(0, 40)),
                    DownloadError::NotAnImage, 200},
        FailureCase{"EmptyBody", HttpReply().Body(""), DownloadError::NotAnImage, 200},
        FailureCase{"PictureWiderThanTheLimit", HttpReply().Body(test::MakePng(65, 2)),
                    DownloadError::ImageTooLarge, 200},
        FailureCase{"PictureTallerThanTheLimit", HttpReply().Body(test::MakePng(2, 65)),
                    DownloadError::ImageTooLarge, 200},
        FailureCase{"NotFound", HttpReply().Status(404).Body("gone"), DownloadError::HttpStatus, 404},
        FailureCase{"ServerError", HttpReply().Status(500), DownloadError::HttpStatus, 500},
        FailureCase{"RedirectToFtp", HttpReply().Status(302).Header("Location", "ftp://127.0.0.1:{port}/x"),
                    DownloadError::BadScheme, -1},
        FailureCase{"RedirectToFile", HttpReply().Status(302).Header("Location", "file:///etc/hostname"),
                    DownloadError::BadScheme, -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ImageDownloaderTest, ARedirectToAnotherHttpAddressIsFollowed) {
    server.Route("/old", HttpReply().Status(301).Header("Location", server.Url("/picture.png")));
    server.Route("/picture.png", HttpReply().Body(test::MakePng(4, 4)));
    const DownloadResult result = Fetch(server.Url("/old"));
    ASSERT_TRUE(result.Succeeded()) << result.message;
    EXPECT_EQ(result.image.width, 4);
    // One request for /old and one for /picture.png. The result is that of the second.
    EXPECT_EQ(server.Requests(), 2);
}

// The list goes beyond foreign schemes: a leading dash, a space in the path and an empty string
// must give BadScheme too. Fetch also checks that a refusal is answered from Pump like any other
// result.
TEST_F(ImageDownloaderTest, OtherSchemesAreRefusedWithoutTouchingTheNetwork) {
    const char* refused[] = {"file:///etc/passwd", "ftp://127.0.0.1/picture.png", "javascript:alert(1)",
                             "-http://127.0.0.1/", "http://127.0.0.1/a b",        ""};
    for (const char* url : refused) {
        const DownloadResult result = Fetch(url);
        EXPECT_EQ(result.error, DownloadError::BadScheme) << url;
    }
    EXPECT_EQ(server.Requests(), 0);
}

TEST_F(ImageDownloaderTest, NobodyListeningIsANetworkError) {
    const DownloadResult result =
        Fetch("http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/x.png");
    EXPECT_EQ(result.error, DownloadError::Network) << result.message;
    // No response ever arrived, so there is no HTTP status to report and the field stays 0.
    EXPECT_EQ(result.httpStatus, 0);
}

// Covers three ends of a handle: cancelled explicitly, dropped at the end of a scope, and moved to
// another owner. The first two share one counter that must stay 0.
TEST_F(ImageDownloaderTest, ACancelledOrDroppedHandleNeverRunsItsCallback) {
    server.Route("/picture.png", HttpReply().Body(test::MakePng(2, 2)));
    int cancelledRuns = 0;
    int keptRuns = 0;
    DownloadHandle cancelled =
        downloader.Download(server.Url("/picture.png"), [&](const auto&) { ++cancelledRuns; });
    {
        DownloadHandle dropped =
            downloader.Download(server.Url("/picture.png"), [&](const auto&) { ++cancelledRuns; });
    }
    DownloadHandle moved = downloader.Download(server.Url("/picture.png"), [&](const auto&) { ++keptRuns; });
    DownloadHandle owner = std::move(moved);  // moving the handle keeps the request
    cancelled.Cancel();
    EXPECT_FALSE(cancelled.Pending());
    // Pending follows the request to its new handle, so the destruction of `moved` must not cancel
    // it.
    EXPECT_TRUE(owner.Pending());

    ASSERT_TRUE(PumpUntil(downloader, [&] { return keptRuns == 1; }));
    // Give the cancelled transfers (served alongside the kept one, or never started) time to end.
    for (int i = 0; i < 50; ++i) {
        // 50 rounds of 5 ms give about a quarter of a second in which a wrongly kept callback
        // would run.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        downloader.Pump();
    }
    EXPECT_EQ(cancelledRuns, 0);
    EXPECT_EQ(keptRuns, 1);
    // Cancelled requests must leave the downloader's count as well, not just lose their callbacks.
    EXPECT_EQ(downloader.Pending(), 0);
}

// Were transfers run one after the other, /fast would have to wait out the 8 second stall, and
// `slow` would already hold its answer when `fast` came.
TEST_F(ImageDownloaderTest, ASlowTransferDoesNotHoldBackAFastOne) {
    DownloadOptions patient = SmallLimits();
    // Longer than the 8 second stall, so that the slow request is still pending at the end and has
    // not timed out.
    patient.timeout = 10.0;
    ImageDownloader own(patient);
    server.Route("/slow", HttpReply().Body(test::MakePng(2, 2)).Stall(8.0));
    server.Route("/fast", HttpReply().Body(test::MakePng(3, 3)));
    std::optional<DownloadResult> slow;
    std::optional<DownloadResult> fast;
    DownloadHandle slowHandle = own.Download(server.Url("/slow"), [&](const DownloadResult& r) { slow = r; });
    DownloadHandle fastHandle = own.Download(server.Url("/fast"), [&](const DownloadResult& r) { fast = r; });
    ASSERT_TRUE(PumpUntil(own, [&] { return fast.has_value(); }));
    EXPECT_TRUE(fast->Succeeded()) << fast->message;
    EXPECT_FALSE(slow.has_value());
    EXPECT_TRUE(slowHandle.Pending());
}

TEST_F(ImageDownloaderTest, DestroyingTheDownloaderStopsTransfersAndRunsNoCallback) {
    server.Route("/slow", HttpReply().Body(test::MakePng(2, 2)).Stall(8.0));
    DownloadOptions patient = SmallLimits();
    patient.timeout = 10.0;
    int runs = 0;
    // Declared outside the block so that it outlives the downloader and can be queried and
    // cancelled afterwards.
    DownloadHandle handle;
    {
        ImageDownloader scoped(patient);
        handle = scoped.Download(server.Url("/slow"), [&runs](const auto&) { ++runs; });
        // Waits until the server has seen the request. Otherwise the downloader might be destroyed
        // before the transfer had begun, and the test would prove nothing about stopping one.
        ASSERT_TRUE(PumpUntil(scoped, [&] { return server.Requests() == 1; }));
    }  // joins its worker with the transfer still waiting for the server
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(handle.Pending()) << "nothing is coming any more";
    handle.Cancel();  // harmless after the downloader is gone
}

TEST(ImageDownloaderOptionsTest, DefaultsAreTenSecondsFourMebibytesAnd2048Pixels) {
    const DownloadOptions defaults;
    EXPECT_DOUBLE_EQ(defaults.timeout, 10.0);
    EXPECT_EQ(defaults.maxBodyBytes, 4u * 1024u * 1024u);
    EXPECT_EQ(defaults.maxImageWidth, 2048);
    EXPECT_EQ(defaults.maxImageHeight, 2048);

    LogCapture log;
    DownloadOptions broken;
    broken.timeout = 0.0;
    broken.maxBodyBytes = 0;
    // Two of the options are zero. Each is replaced by its default with a warning of its own,
    // hence the count of 2.
    const ImageDownloader downloader(broken);
    EXPECT_DOUBLE_EQ(downloader.Options().timeout, 10.0);
    EXPECT_EQ(downloader.Options().maxBodyBytes, defaults.maxBodyBytes);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

// The counterpart of the 65 pixel failure cases: with the limit at 64, a 64 x 64 picture still
// passes.
TEST(ImageDownloaderOptionsTest, ThePictureLimitIsInclusive) {
    LoopbackHttpServer server;
    server.Route("/edge.png", HttpReply().Body(test::MakePng(64, 64)));
    DownloadOptions options = SmallLimits();
    // 64 x 64 pixels of 4 bytes are 16384 bytes, exactly the 16 KiB cap in SmallLimits, and an
    // encoded PNG could exceed it. 1 MiB leaves ample room.
    options.maxBodyBytes = 1 << 20;  // the body cap is not what this test is about
    ImageDownloader downloader(options);
    std::optional<DownloadResult> result;
    DownloadHandle handle =
        downloader.Download(server.Url("/edge.png"), [&](const DownloadResult& r) { result = r; });
    ASSERT_TRUE(PumpUntil(downloader, [&] { return result.has_value(); }));
    EXPECT_TRUE(result->Succeeded()) << result->message;
    EXPECT_EQ(result->image.pixels.size(), 64u * 64u * 4u);
}

}  // namespace
}  // namespace engine
