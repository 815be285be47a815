// Reading a web page over HTTP against a loopback server: bodies, statuses,
// redirects, size and time limits, refused schemes, and the wait that keeps
// timers and painting going.
#include "platform/http.h"
#include "platform/net_worker.h"

#include "tests/support/loopback_servers.h"
#include "tests/support/test_env.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::HttpClientSettings;
using platform::HttpReadFile;
using qfdtest::HttpReply;
using qfdtest::LoopbackHttpServer;

// The body size the accepted cases reach exactly (65536 bytes). The refused case at kLimit + 1
// shows the bound is inclusive.
constexpr std::size_t kLimit = 64 * 1024;

// Wall time in fractional seconds, measured with the steady clock so clock changes cannot skew the
// time-out checks.
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Builds the body with an explicit length so the embedded NUL and the bytes after it stay in the
// string. The read must hand back these bytes unchanged, not stop at the NUL.
TEST(Http, ReadsTheWholeBodyOfAPage) {
    LoopbackHttpServer server;
    const std::string body = std::string("<html>qfdv1.3 \xB0\xE6\xB1\xBE\0tail</html>\r\n", 31);
    server.serve("/ver.html", HttpReply{200, {{"Content-Type", "text/html"}}, body});

    EXPECT_EQ(HttpReadFile(server.url("/ver.html")), body);

    // Exactly one GET for the page's own path: the read makes no second attempt and no extra
    // request.
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    EXPECT_EQ(requests[0].target, "/ver.html");
}

// A 200 with no body gives an engaged but empty string, so callers can tell an empty page from a
// failed read, which gives std::nullopt.
TEST(Http, AnEmptyPageIsReadAsTheEmptyText) {
    LoopbackHttpServer server;
    server.serve("/empty", HttpReply{200, {}, ""});
    EXPECT_EQ(HttpReadFile(server.url("/empty")), std::string());
}

// ---- answers that are accepted --------------------------------------------
struct AcceptedCase {
    // Becomes the generated test's name through the name generator in INSTANTIATE_TEST_SUITE_P, so
    // it must be a unique identifier.
    const char* name;
    std::function<void(LoopbackHttpServer&)> setUp; // the page is read from /start
    std::string expectedBody;
    // Every hop of a redirect chain counts: one request for a plain page, one more per redirect
    // followed.
    std::size_t expectedRequests;
};
// gtest prints a parameter with this when a case fails, so the report shows the case name instead
// of the struct's raw bytes.
void PrintTo(const AcceptedCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpAccepted : public ::testing::TestWithParam<AcceptedCase> {};

TEST_P(HttpAccepted, ReturnsTheFinalBody) {
    // Each case gets a fresh server, so request counts never carry over from another case.
    LoopbackHttpServer server;
    GetParam().setUp(server);
    EXPECT_EQ(HttpReadFile(server.url("/start")), GetParam().expectedBody);
    EXPECT_EQ(server.requests().size(), GetParam().expectedRequests);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpAccepted,
    ::testing::Values(AcceptedCase{"ExactlyTheLimitWithLength",
                                   [](LoopbackHttpServer& s) {
                                       s.serve("/start", HttpReply{200, {}, std::string(kLimit, 'a')});
                                   },
                                   std::string(kLimit, 'a'), 1},
                      AcceptedCase{"ExactlyTheLimitUntilClose",
                                   [](LoopbackHttpServer& s) {
                                       // The same 64 KiB reply with the fourth HttpReply field
                                       // false, the variant the case name calls "until close".
                                       s.serve("/start", HttpReply{200, {}, std::string(kLimit, 'b'), false});
                                   },
                                   std::string(kLimit, 'b'), 1},
                      AcceptedCase{"OneRedirect",
                                   [](LoopbackHttpServer& s) {
                                       // The read follows the 302 to /page, so two requests reach
                                       // the server.
                                       s.redirect("/start", "/page", 302);
                                       s.serve("/page", HttpReply{200, {}, "moved here"});
                                   },
                                   "moved here", 2},
                      AcceptedCase{"ThreeRedirectsToAnAbsoluteUrl",
                                   [](LoopbackHttpServer& s) {
                                       // Three hops with three different redirect statuses, the
                                       // last giving an absolute URL. Together with the four-hop
                                       // refusal this fixes three followed redirects as accepted.
                                       s.redirect("/start", "/r2", 301);
                                       s.redirect("/r2", "/r3", 307);
                                       s.redirect("/r3", s.url("/page"), 303);
                                       s.serve("/page", HttpReply{200, {}, "three hops"});
                                   },
                                   "three hops", 4},
                      AcceptedCase{"OtherSuccessStatus",
                                   [](LoopbackHttpServer& s) {
                                       // 203 is taken as success, like 200, and its body is
                                       // returned.
                                       s.serve("/start", HttpReply{203, {}, "non-authoritative"});
                                   },
                                   "non-authoritative", 1}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- answers that are failures ---------------------------------------------
struct RefusedCase {
    const char* name;
    std::function<void(LoopbackHttpServer&)> setUp; // the page is read from /start
};
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class HttpRefused : public ::testing::TestWithParam<RefusedCase> {};

// Every failure gives std::nullopt, never the error page's body nor an empty string.
TEST_P(HttpRefused, ReadsNothing) {
    LoopbackHttpServer server;
    GetParam().setUp(server);
    EXPECT_EQ(HttpReadFile(server.url("/start")), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HttpRefused,
    ::testing::Values(RefusedCase{"NotFound", [](LoopbackHttpServer&) {}},
                      RefusedCase{"NotFoundWithABody",
                                  [](LoopbackHttpServer& s) {
                                      // Body text is irrelevant on a 404: even a plausible-looking
                                      // body must not be returned.
                                      s.serve("/start", HttpReply{404, {}, "qfdv9.9"});
                                  }},
                      RefusedCase{"ServerError",
                                  [](LoopbackHttpServer& s) {
                                      s.serve("/start", HttpReply{500, {}, "qfdv9.9"});
                                  }},
                      RefusedCase{"RedirectWithoutLocation",
                                  [](LoopbackHttpServer& s) {
                                      s.serve("/start", HttpReply{302, {}, "qfdv9.9"});
                                  }},
                      RefusedCase{"RedirectLoop",
                                  [](LoopbackHttpServer& s) {
                                      // A two-path loop must end with no result instead of
                                      // redirecting forever.
                                      s.redirect("/start", "/other");
                                      s.redirect("/other", "/start");
                                  }},
                      RefusedCase{"FourRedirects",
                                  [](LoopbackHttpServer& s) {
                                      // One hop more than the accepted three-redirect case, so the
                                      // final 200 is never reached.
                                      s.redirect("/start", "/r2");
                                      s.redirect("/r2", "/r3");
                                      s.redirect("/r3", "/r4");
                                      s.redirect("/r4", "/page");
                                      s.serve("/page", HttpReply{200, {}, "too far"});
                                  }},
                      RefusedCase{"RedirectToAFile",
                                  [](LoopbackHttpServer& s) { s.redirect("/start", "file:///etc/passwd"); }},
                      RefusedCase{"RedirectToFtp",
                                  [](LoopbackHttpServer& s) {
                                      // A redirect may not switch to ftp, even when it targets the
                                      // same loopback host and port.
                                      s.redirect("/start",
                                                 "ftp://127.0.0.1:" + std::to_string(s.port()) + "/");
                                  }},
                      RefusedCase{"OneMebibyteWithLength",
                                  [](LoopbackHttpServer& s) {
                                      // 1 << 20 is 1048576 bytes, sixteen times kLimit, refused
                                      // whether sent with a length or until close.
                                      s.serve("/start", HttpReply{200, {}, std::string(1 << 20, 'x')});
                                  }},
                      RefusedCase{"OneMebibyteUntilClose",
                                  [](LoopbackHttpServer& s) {
                                      s.serve("/start", HttpReply{200, {}, std::string(1 << 20, 'x'), false});
                                  }},
                      RefusedCase{
                          "OneByteOverTheLimitUntilClose",
                          [](LoopbackHttpServer& s) {
                              // 65537 bytes, one past the limit, with no length announced up
                              // front, so the limit must be enforced while reading.
                              s.serve("/start", HttpReply{200, {}, std::string(kLimit + 1, 'x'), false});
                          }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Http, RefusesEverySchemeButHttpAndHttps) {
    LoopbackHttpServer server; // listening, so a refusal is the scheme's
    const std::string port = std::to_string(server.port());
    for (const std::string& url :
         std::vector<std::string>{"file:///etc/passwd", "FILE:///etc/hostname",
                                  "ftp://127.0.0.1:" + port + "/", "gopher://127.0.0.1:" + port + "/",
                                  "dict://127.0.0.1:" + port + "/d:x", "telnet://127.0.0.1:" + port, ""}) {
        SCOPED_TRACE(url);
        EXPECT_EQ(HttpReadFile(url), std::nullopt);
    }
    // None of the URLs, including the empty one, led to a request at the listening server.
    EXPECT_TRUE(server.requests().empty());
}

// The port has nothing listening, so the read should fail on the refused connection. Staying under
// 2 s shows it does not wait out a time-out.
TEST(Http, NothingListeningReadsNothingAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(HttpReadFile("http://127.0.0.1:" + std::to_string(qfdtest::ClosedLoopbackPort()) + "/ver.html"),
              std::nullopt);
    EXPECT_LT(SecondsSince(start), 2.0);
}

TEST(Http, ASilentServerEndsAtTheTimeOutWhileEventsRun) {
    HttpClientSettings settings;
    settings.totalTimeoutMs = 600;
    // Shortens the total time-out to 600 ms for this test only. The reset at the end still runs
    // when an EXPECT fails, since EXPECT failures do not leave the test.
    platform::SetHttpClientSettingsForTesting(settings);
    LoopbackHttpServer server;
    server.setSilent(true);
    server.serve("/ver.html", HttpReply{200, {}, "qfdv1.3"});
    bool ranWhileReading = false;
    // A zero-delay timer fires only if the event loop is processed. Setting the flag proves events
    // kept running while the read waited.
    QTimer::singleShot(0, [&] { ranWhileReading = true; });

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(HttpReadFile(server.url("/ver.html")), std::nullopt);
    const double elapsed = SecondsSince(start);

    // The lower bound sits a little under 600 ms so scheduling jitter cannot fail the check. The
    // upper bound shows the shortened time-out, not the default, ended the read.
    EXPECT_GE(elapsed, 0.5);
    EXPECT_LT(elapsed, 5.0) << "the default time-out is 10 s";
    EXPECT_TRUE(ranWhileReading) << "events stopped while the page was read";
    // The silent server still received the one request; it just never answered.
    EXPECT_EQ(server.requests().size(), 1u);
    platform::SetHttpClientSettingsForTesting(std::nullopt);
}

TEST(RunWhilePainting, RunsTheWorkOnAnotherThreadWhileEventsRun) {
    const auto caller = std::this_thread::get_id();
    std::thread::id worker;
    // The work waits for an event that only the caller's event loop can run,
    // so it ends only if the caller keeps processing events meanwhile.
    std::mutex mutex;
    std::condition_variable ran;
    bool eventRan = false;
    // Queued before RunWhilePainting. It can run only if the calling thread keeps dispatching
    // events while the work is in progress.
    QTimer::singleShot(0, [&] {
        std::lock_guard<std::mutex> lock(mutex);
        eventRan = true;
        ran.notify_one();
    });

    bool sawEvent = false;
    platform::RunWhilePainting([&] {
        worker = std::this_thread::get_id();
        std::unique_lock<std::mutex> lock(mutex);
        // Bounded at 60 s so that if events stop, the test fails with sawEvent false instead of
        // hanging.
        sawEvent = ran.wait_for(lock, std::chrono::seconds(60), [&] { return eventRan; });
    });

    // The work ran on a thread other than the caller's.
    EXPECT_NE(worker, caller);
    EXPECT_TRUE(sawEvent);
}

TEST(RunWhilePainting, RethrowsTheWorksExceptionOnTheCaller) {
    // The exception thrown on the worker thread must reach the caller as the same type.
    EXPECT_THROW(platform::RunWhilePainting([] { throw std::runtime_error("worker failed"); }),
                 std::runtime_error);
}

} // namespace
