// The update check against a version page on a loopback web server: the
// version found on the page, the four boxes of the manual check with its
// timing text, the silent daily check on 时钟3 and what stops it, the browser
// on OK, and the pages that cannot be read (redirect loops, oversized pages,
// silent or missing servers).
#include "start/update_check.h"

#include "core/globals.h"
#include "core/main_window.h"
#include "platform/dialogs.h"
#include "platform/http.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "tests/support/loopback_servers.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/main_window.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace mw = resources::main_window;

namespace {

using core::g;
using qfdtest::HttpReply;
using qfdtest::LoopbackHttpServer;

// install.ini beside the program, written before the program reads it.
void writeInstall(const std::vector<std::pair<std::string, std::string>>& keys) {
    // Each pair is written as its own key under the Install section, and each write must succeed;
    // an ASSERT inside this void helper ends only the helper, not the calling test.
    const std::string path = platform::PathJoin(qfdtest::programDir(), "install.ini");
    for (const auto& [key, value] : keys) ASSERT_TRUE(platform::IniWriteValue(path, "Install", key, value));
}

// Holds every address the browser hook was given, in order. It is a function-local static, so the
// lambda in startWith can reach it without capturing anything. startWith clears it at each start.
std::vector<std::string>& opened() {
    static std::vector<std::string> urls;
    return urls;
}

// Short time-outs, so a silent server costs a fraction of a second.
void useShortTimeouts() {
    // A connect may take at most 500 ms and the whole request at most 700 ms.
    // ASilentServerEndsWithinTheTimeOut relies on these values to stay well under its 5000 ms
    // bound.
    platform::HttpClientSettings s;
    s.connectTimeoutMs = 500;
    s.totalTimeoutMs = 700;
    platform::SetHttpClientSettingsForTesting(s);
}

// Starts the program with the maker's site at homePage; settings as config.ini
// lines (a stamp of today keeps the daily check off).
platform::Window& startWith(const std::string& homePage, const std::string& settings = "Update=202419") {
    // Everything the program reads or calls while starting is set before StartProgramWith runs.
    // The record of opened addresses is emptied, so each test sees only its own browser calls.
    writeInstall({{"homePageUrl", homePage}});
    opened().clear();
    platform::SetBrowserForTesting([](const std::string& url) { opened().push_back(url); });
    useShortTimeouts();
    return qfdtest::StartProgramWith(settings);
}

// The language is taken from the checked English menu item, so the expected texts follow what the
// window really shows rather than the settings string passed in.
bool english(platform::Window& w) {
    return w.menuItem(mw::menu::kEnglish).checked();
}

// ---- the version on the page ----------------------------------------------------------------------
struct PageCase {
    // PrintTo below prints only this name when gtest shows a parameter, so the raw page bytes
    // never appear in the output.
    const char* name;
    std::string page;
    std::string version;
    bool wellFormed;
};
void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.name;
}

class VersionOnPage : public ::testing::TestWithParam<PageCase> {};

// Each page is checked twice: once for the text extracted from it, and once for whether
// IsWellFormedVersion accepts that text. The cases expect a version to be well formed only when
// its number prints back unchanged. For example, "v-12" passes while "v2.0" and "vnan" fail.
TEST_P(VersionOnPage, IsFoundByTheMarkerRules) {
    const std::string version = start::VersionInPage(GetParam().page);
    EXPECT_EQ(version, GetParam().version);
    EXPECT_EQ(start::IsWellFormedVersion(version), GetParam().wellFormed);
}

// Every result is at most four bytes. They start at the "v" of the first lower-case "qfdv" marker,
// or at the second byte of the page when there is no marker. For example, "QFDV1.3" has no marker,
// so bytes two to five give "FDV1". Results are shorter only when the page ends first: "qfdv"
// gives "v" and "x" gives nothing. NUL bytes are removed before the search, which is why
// "qf\0dv1.3" still finds the marker.
INSTANTIATE_TEST_SUITE_P(
    Pages, VersionOnPage,
    ::testing::Values(PageCase{"MarkerInHtml", "<html><body>latest: qfdv1.3</body></html>", "v1.3", true},
                      PageCase{"FirstMarkerCounts", "qfdv2.5 qfdv1.3", "v2.5", true},
                      PageCase{"ThreeDigits", "qfdv123", "v123", true},
                      PageCase{"NegativeNumberRoundTrips", "qfdv-12", "v-12", true},
                      PageCase{"TrailingZeroIsLost", "qfdv2.0", "v2.0", false},
                      PageCase{"LeadingZeroIsLost", "qfdv01.", "v01.", false},
                      PageCase{"NotANumber", "qfdvabc", "vabc", false},
                      PageCase{"NotANumberEvenIfItPrintsBack", "qfdvnan qfdvinf", "vnan", false},
                      PageCase{"UpperCaseMarkerIsNotFound", "QFDV1.3", "FDV1", false},
                      PageCase{"NoMarkerTakesBytesTwoToFive", "xv1.35 and more", "v1.3", true},
                      PageCase{"MarkerAtTheEndGivesFewerBytes", "page qfdv1.", "v1.", false},
                      PageCase{"MarkerAlone", "qfdv", "v", false}, PageCase{"OneBytePage", "x", "", false},
                      PageCase{"EmptyPage", "", "", false},
                      // 0x81 0x71 is one double-byte character: its "q" starts no marker.
                      PageCase{"MarkerInsideADoubleByteCharacterIsNotFound", "\x81qfdv9.9 qfdv1.3", "v1.3",
                               true},
                      PageCase{"GbkTextBeforeTheMarker", "\xB0\xE6\xB1\xBE\xA3\xBAqfdv1.5", "v1.5", true},
                      // Without a marker the second byte is inside a character, which is left out.
                      PageCase{"NoMarkerAfterADoubleByteCharacter",
                               "\xB0\xE6"
                               "1.3 x",
                               "1.3", true},
                      PageCase{"NulBytesAreDropped", std::string("qf\0dv1.3", 8), "v1.3", true}));

// ---- the manual check ------------------------------------------------------------------------------
struct Box {
    // The expected message box. Its text, caption and style number are compared as they stand with
    // the record of shown dialogs.
    std::string text;
    std::string caption;
    int style;
};

// Each builder gives the Chinese or English face of one of the four outcomes. The style number is
// the same in both languages, so only the strings differ between them.
Box newVersionBox(bool en, const std::string& v) {
    return en ? Box{"New version (" + v + ") is found, update?", "Message:", 65}
              : Box{"发现新版本（" + v + "），立即升级?", "信息：", 65};
}
Box sameVersionBox(bool en) {
    return en ? Box{"No new version is found.", "Message:", 64} : Box{"没有发现新版本。", "信息：", 64};
}
Box malformedBox(bool en) {
    return en ? Box{"The server returns errors, try again!", "Warning:", 48}
              : Box{"服务器返回错误，再试一次！", "警告：", 48};
}
Box noConnectionBox(bool en) {
    return en ? Box{"Unable to connect to the server!", "Warning:", 48}
              : Box{"无法连接到服务器！", "警告：", 48};
}

// Exactly one dialog must have been shown: a message owned by the main window. A second box, for
// example from a second check, fails the size assertion before any field is compared.
void expectOneBox(const Box& box) {
    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "message");
    EXPECT_EQ(shown[0].text, box.text);
    EXPECT_EQ(shown[0].caption, box.caption);
    EXPECT_EQ(shown[0].style, box.style);
    EXPECT_EQ(shown[0].owner, mw::kWindow);
}

// The pane must read head, then something, then tail. The length must be strictly greater than
// head plus tail, so some number stands between them. The footer label must carry the same text as
// the status-bar pane.
void expectTimingText(platform::Window& w) {
    const std::string text = w.statusBar(mw::kStatusBar).text(mw::kTimingPane);
    const std::string head = english(w) ? "Time Consumption (Check for update): " : "耗时（检查更新）：";
    const std::string tail = english(w) ? " Sec." : "秒";
    ASSERT_GT(text.size(), head.size() + tail.size()) << text;
    EXPECT_EQ(text.substr(0, head.size()), head) << text;
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail) << text;
    EXPECT_EQ(w.label(mw::kTimingFooter).caption(), text);
}

// serve prepares the loopback server before the program starts. version is read only for the
// NewVersion box. own replaces g.versionText after the start, so the SameVersion cases can match
// the page exactly.
struct CheckCase {
    const char* name;
    std::function<void(LoopbackHttpServer&)> serve;
    bool english;
    enum { NewVersion, SameVersion, Malformed, NoConnection } box;
    std::string version = {};
    // The program's own version for the check; empty: as built.
    std::string own = {};
};
void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// The check is expected to request /ver.html below the site address, so every page is served at
// that path.
void page(LoopbackHttpServer& s, std::string body) {
    s.serve("/ver.html", HttpReply{200, {{"Content-Type", "text/html"}}, std::move(body)});
}

class ManualCheck : public ::testing::TestWithParam<CheckCase> {};

// Names the manual check's contract: one box chosen by the page, shown after the timing text is
// written.
TEST_P(ManualCheck, ShowsTheBoxThatFitsAfterTheTimingText) {
    const CheckCase& c = GetParam();
    LoopbackHttpServer server;
    c.serve(server);
    // The stamp in the settings keeps the daily check off, so the only request comes from the menu
    // choice. "Lan=EN" switches every face to English.
    platform::Window& w = startWith(server.url(""), c.english ? "Update=202419\nLan=EN" : "Update=202419");
    ASSERT_EQ(english(w), c.english);
    // Setting the program's own version after the start lets the SameVersion cases make it equal
    // to the page's version. An empty own keeps the built version, which the NewVersion cases need
    // to differ from the page.
    if (!c.own.empty()) g.versionText = c.own;
    // The new-version box is answered with Cancel here: nothing opens.
    qfdtest::dialogs().queueButton(platform::kIdCancel);

    qfdtest::ChooseMenuItem(mw::menu::kCheckUpdate);

    switch (c.box) {
    case CheckCase::NewVersion:
        expectOneBox(newVersionBox(c.english, c.version));
        break;
    case CheckCase::SameVersion:
        expectOneBox(sameVersionBox(c.english));
        break;
    case CheckCase::Malformed:
        expectOneBox(malformedBox(c.english));
        break;
    case CheckCase::NoConnection:
        expectOneBox(noConnectionBox(c.english));
        break;
    }
    // The manual check writes its timing text whatever the outcome, including when no connection
    // was made.
    expectTimingText(w);
    EXPECT_TRUE(opened().empty());
    // Every case in this table reaches the server, the failing ones included. The first request's
    // path shows that the check asked for /ver.html even when a redirect followed.
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests()[0].target, "/ver.html");
}

// The box follows the page. Any well-formed version that differs from the own one is announced, an
// older one too. A page that is read but yields no well-formed version gives the server-error box.
// An empty page, an error status, a redirect loop, a one-mebibyte page and a silent server all
// give the no-connection box.
INSTANTIATE_TEST_SUITE_P(
    Pages, ManualCheck,
    ::testing::Values(
        CheckCase{"DifferentVersion", [](LoopbackHttpServer& s) { page(s, "<p>qfdv1.3</p>"); }, false,
                  CheckCase::NewVersion, "v1.3"},
        CheckCase{"DifferentVersionEnglish", [](LoopbackHttpServer& s) { page(s, "<p>qfdv1.3</p>"); }, true,
                  CheckCase::NewVersion, "v1.3"},
        CheckCase{"OlderVersionIsAnnouncedToo", [](LoopbackHttpServer& s) { page(s, "qfdv0.9"); }, false,
                  CheckCase::NewVersion, "v0.9"},
        CheckCase{"FoundAfterARedirect",
                  [](LoopbackHttpServer& s) {
                      // The redirect must be followed to /moved.html. That reply has no
                      // Content-Type header and is still read for its version.
                      s.redirect("/ver.html", "/moved.html");
                      s.serve("/moved.html", HttpReply{200, {}, "qfdv2.5"});
                  },
                  false, CheckCase::NewVersion, "v2.5"},
        CheckCase{"SameVersion", [](LoopbackHttpServer& s) { page(s, "qfdv1.3"); }, false,
                  CheckCase::SameVersion, "", "v1.3"},
        CheckCase{"SameVersionEnglish", [](LoopbackHttpServer& s) { page(s, "qfdv1.3"); }, true,
                  CheckCase::SameVersion, "", "v1.3"},
        // The program's own "v1.0" is no new version, although "1.0" does not print back as itself.
        CheckCase{"TheProgramsOwnOnePointZero", [](LoopbackHttpServer& s) { page(s, "qfdv1.0"); }, false,
                  CheckCase::SameVersion, "", "v1.0"},
        CheckCase{"TwoPointZero", [](LoopbackHttpServer& s) { page(s, "qfdv2.0"); }, false,
                  CheckCase::Malformed},
        CheckCase{"NoMarker", [](LoopbackHttpServer& s) { page(s, "<html>no version here</html>"); }, false,
                  CheckCase::Malformed},
        CheckCase{"UpperCaseMarkerEnglish", [](LoopbackHttpServer& s) { page(s, "QFDV1.3"); }, true,
                  CheckCase::Malformed},
        CheckCase{"EmptyPage", [](LoopbackHttpServer& s) { page(s, ""); }, false, CheckCase::NoConnection},
        CheckCase{"PageMissing", [](LoopbackHttpServer&) {}, false, CheckCase::NoConnection},
        CheckCase{"ServerError",
                  [](LoopbackHttpServer& s) {
                      // A 500 status gives the no-connection box even though its body carries a
                      // valid marker. The body of a failed reply yields no version.
                      s.serve("/ver.html", HttpReply{500, {}, "qfdv1.3"});
                  },
                  true, CheckCase::NoConnection},
        CheckCase{"RedirectLoop", [](LoopbackHttpServer& s) { s.redirect("/ver.html", "/ver.html"); }, false,
                  CheckCase::NoConnection},
        CheckCase{"OneMebibytePage",
                  [](LoopbackHttpServer& s) { page(s, "qfdv1.3" + std::string(1 << 20, ' ')); }, false,
                  CheckCase::NoConnection},
        CheckCase{"SilentServer", [](LoopbackHttpServer& s) { s.setSilent(true); }, false,
                  CheckCase::NoConnection}));

// OK on the new-version box opens the site address as written, once, not the path of the version
// page.
TEST(ManualCheck, OkOnTheNewVersionBoxOpensTheWebSite) {
    LoopbackHttpServer server;
    page(server, "qfdv1.3");
    const std::string site = server.url("");
    startWith(site);
    qfdtest::dialogs().queueButton(platform::kIdOk);

    qfdtest::ChooseMenuItem(mw::menu::kCheckUpdate);

    expectOneBox(newVersionBox(false, "v1.3"));
    EXPECT_EQ(opened(), std::vector<std::string>{site});
}

TEST(ManualCheck, ASiteWrittenWithAClosingSlashReadsTheSamePage) {
    LoopbackHttpServer server;
    page(server, "qfdv1.3");
    // With a closing slash the request path is still exactly /ver.html and there is only one
    // request. The browser receives the address with its slash.
    const std::string site = server.url("/");
    startWith(site);
    qfdtest::dialogs().queueButton(platform::kIdOk);

    qfdtest::ChooseMenuItem(mw::menu::kCheckUpdate);

    expectOneBox(newVersionBox(false, "v1.3"));
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/ver.html");
    EXPECT_EQ(opened(), std::vector<std::string>{site});
}

TEST(ManualCheck, NobodyListeningGivesTheNoConnectionBox) {
    platform::Window& w = startWith("http://127.0.0.1:" + std::to_string(qfdtest::ClosedLoopbackPort()));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(mw::menu::kCheckUpdate);
    // The same box and timing text appear when no server listens on the address at all.
    expectOneBox(noConnectionBox(false));
    expectTimingText(w);
}

// The server takes the request but never answers. With the 700 ms total time-out the check must
// end well inside 5000 ms. The single recorded request shows the check made no retry.
TEST(ManualCheck, ASilentServerEndsWithinTheTimeOut) {
    LoopbackHttpServer server;
    server.setSilent(true);
    startWith(server.url(""));
    qfdtest::dialogs().queueButton(platform::kIdOk);
    QElapsedTimer timer;
    timer.start();

    qfdtest::ChooseMenuItem(mw::menu::kCheckUpdate);

    expectOneBox(noConnectionBox(false));
    EXPECT_LT(timer.elapsed(), 5000);
    EXPECT_EQ(server.requests().size(), 1u);
}

// Without a web address of the maker nothing goes out, also when the setting
// names a live server without the http scheme.
class WithoutAWebSite : public ::testing::TestWithParam<const char*> {};

TEST_P(WithoutAWebSite, GivesTheNoConnectionBoxAndSendsNothing) {
    LoopbackHttpServer server;
    page(server, "qfdv1.3");
    std::string site = GetParam();
    const std::string port = std::to_string(server.port());
    if (const std::size_t at = site.find("PORT"); at != std::string::npos) site.replace(at, 4, port);
    platform::Window& w = startWith(site);
    qfdtest::dialogs().queueButton(platform::kIdOk);

    qfdtest::ChooseMenuItem(mw::menu::kCheckUpdate);

    expectOneBox(noConnectionBox(false));
    expectTimingText(w);
    EXPECT_TRUE(server.requests().empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, WithoutAWebSite,
                         ::testing::Values("", "127.0.0.1:PORT", "ftp://127.0.0.1:PORT", "http://"));

// ---- the daily check -------------------------------------------------------------------------------
// Lets the armed 时钟3 fire (1.5 s after the start, not before) and the check run.
void waitForDailyCheck(platform::Window& w) {
    // After 1499 ms the period must still be 1500, showing the timer has not fired. One more
    // millisecond must bring it to 0, showing it fired and was stopped. The last settle lets the
    // check itself run to its end.
    qfdtest::settle(1499);
    ASSERT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 1500) << "fired before 1.5 s";
    qfdtest::settle(1);
    ASSERT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    qfdtest::settle();
}

// speaks means a box is expected, so OK is queued for it. own works as in CheckCase.
struct DailyCase {
    const char* name;
    std::function<void(LoopbackHttpServer&)> serve;
    bool speaks;
    std::string own = {};
};
void PrintTo(const DailyCase& c, std::ostream* os) {
    *os << c.name;
}

class DailyCheck : public ::testing::TestWithParam<DailyCase> {};

TEST_P(DailyCheck, SpeaksOnlyForAWellFormedDifferentVersion) {
    LoopbackHttpServer server;
    GetParam().serve(server);
    // Empty settings carry no stamp, so the program arms 时钟3 with a 1500 ms period at start.
    platform::Window& w = startWith(server.url(""), "");
    ASSERT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 1500);
    if (!GetParam().own.empty()) g.versionText = GetParam().own;
    // The pane text from the start is kept and compared after the check.
    const std::string bootText = w.statusBar(mw::kStatusBar).text(mw::kTimingPane);
    if (GetParam().speaks) qfdtest::dialogs().queueButton(platform::kIdOk);

    waitForDailyCheck(w);

    if (GetParam().speaks) {
        expectOneBox(newVersionBox(false, "v1.3"));
        EXPECT_EQ(opened(), std::vector<std::string>{server.url("")});
    } else {
        EXPECT_TRUE(qfdtest::dialogs().shown().empty());
        EXPECT_TRUE(opened().empty());
    }
    EXPECT_EQ(w.statusBar(mw::kStatusBar).text(mw::kTimingPane), bootText)
        << "the daily check writes no timing text";
    // One request per run. The 1700 ms settle below reaches past a second 1.5 s mark.
    EXPECT_EQ(server.requests().size(), 1u);
    // It ran once: the stopped timer does not fire again.
    qfdtest::settle(1700);
    EXPECT_EQ(server.requests().size(), 1u);
}

// Only "qfdv1.3" against the built version speaks. A matching, malformed or missing version and a
// silent server all end without any box, whereas the manual check reports each of them.
INSTANTIATE_TEST_SUITE_P(
    Pages, DailyCheck,
    ::testing::Values(DailyCase{"DifferentVersion", [](LoopbackHttpServer& s) { page(s, "qfdv1.3"); }, true},
                      DailyCase{"SameVersion", [](LoopbackHttpServer& s) { page(s, "qfdv1.5"); }, false,
                                "v1.5"},
                      DailyCase{"TwoPointZero", [](LoopbackHttpServer& s) { page(s, "qfdv2.0"); }, false},
                      DailyCase{"NoMarker", [](LoopbackHttpServer& s) { page(s, "<html></html>"); }, false},
                      DailyCase{"PageMissing", [](LoopbackHttpServer&) {}, false},
                      DailyCase{"SilentServer", [](LoopbackHttpServer& s) { s.setSilent(true); }, false}));

// With no server listening, the daily check shows no box and the start goes on undisturbed.
TEST(DailyCheck, NobodyListeningStaysSilent) {
    platform::Window& w = startWith("http://127.0.0.1:" + std::to_string(qfdtest::ClosedLoopbackPort()), "");
    ASSERT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 1500);
    waitForDailyCheck(w);
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

TEST(DailyCheck, AStartOnTheSameDayDoesNotArmIt) {
    LoopbackHttpServer server;
    page(server, "qfdv1.3");
    platform::Window& w = startWith(server.url(""), "Update=202419");
    // The stamp in the settings leaves the period at 0. Waiting 1800 ms, past the 1.5 s mark,
    // brings no request and no box.
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    qfdtest::settle(1800);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

// Choosing the menu item before 1.5 s stops 时钟3 at once, so its period reads 0 right after the
// choice.
TEST(DailyCheck, TheManualCheckWithinTheFirstSecondsCancelsIt) {
    LoopbackHttpServer server;
    page(server, "qfdv1.3");
    platform::Window& w = startWith(server.url(""), "");
    ASSERT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 1500);
    // The own version is made equal to the page's, so the manual check answers with the
    // same-version box.
    g.versionText = "v1.3";
    qfdtest::dialogs().queueButton(platform::kIdOk);

    qfdtest::ChooseMenuItem(mw::menu::kCheckUpdate);
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    expectOneBox(sameVersionBox(false));

    qfdtest::settle(1800);
    // A single request after 1800 ms shows the daily check never ran on top of the manual one.
    EXPECT_EQ(server.requests().size(), 1u) << "only the manual check read the page";
    EXPECT_EQ(qfdtest::dialogs().shown().size(), 1u);
}

} // namespace
