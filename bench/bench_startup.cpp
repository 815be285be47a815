// Start-up side by side: the editor (startup_probe) from exec to its first
// painted frame against a bare Qt program with a table of the house's size
// (startup_bare, linked with Qt Widgets alone), in alternating runs on the
// same screen. Reports the medians and their ratio, for a first start (no
// config.ini), a later one, and a later one with the start window shown over
// the main window, on the platform the benchmark runs on (make bench: off
// screen), and a later start on a virtual X display (Xvfb), where both also
// connect to a display server as on a desktop. A last case compares a later
// start beside an install.ini of 3 MiB in 300,000 sections with a later start
// beside none (goal: at most 1.2 times).
#include "bench/median.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string g_probe, g_bare;
// The environment the probes run in: empty for this process's own.
std::vector<std::string> g_env;

long long monotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Milliseconds from the spawn to the probe's first paint; negative on failure.
// *startWindow tells whether the start window stood at that paint.
double runProbe(const std::string& program, const std::vector<std::string>& args,
                bool* startWindow = nullptr) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : g_env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const long long start = monotonicNs();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                               g_env.empty() ? environ : envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return -1;
    }
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    long long painted = 0;
    int shown = 0;
    if (std::sscanf(text.c_str(), "PAINTED %lld %d", &painted, &shown) != 2) return -1;
    if (startWindow) *startWindow = shown == 1;
    return static_cast<double>(painted - start) / 1e6;
}

enum class Start { First, Later, WithStartWindow, LaterOnX };

// A virtual X display of the editor's screen size for as long as it lives;
// display() is empty when Xvfb could not be started.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int fd[2];
        if (pipe(fd) != 0) return;
        const std::string fdText = std::to_string(fd[1]);
        const char* argv[] = {"Xvfb",         "-displayfd", fdText.c_str(), "-screen", "0",
                              "1920x1080x24", "-nolisten",  "tcp",          nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fd[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fd[1]);
        if (rc != 0) {
            pid_ = 0;
            close(fd[0]);
            return;
        }
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        char c;
        while (read(fd[0], &c, 1) == 1 && c != '\n') number += c;
        close(fd[0]);
        if (!number.empty()) display_ = ":" + number;
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& display() const { return display_; }

private:
    pid_t pid_ = 0;
    std::string display_;
};

// This process's environment with the probes sent to the given X display.
std::vector<std::string> environmentOnDisplay(const std::string& display) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display);
    env.push_back("QT_QPA_PLATFORM=xcb");
    return env;
}

// One run of the editor and one of the bare program, alternating, fifteen
// times: the medians of fewer runs swing by a fifth on a busy machine.
void StartupAgainstBareQt(benchmark::State& state, Start kind) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qfd-bench-startup";
    std::vector<double> editor, bare;
    std::unique_ptr<VirtualDisplay> x;
    if (kind == Start::LaterOnX) {
        x = std::make_unique<VirtualDisplay>();
        if (x->display().empty()) {
            state.SkipWithError("Xvfb could not be started");
            return;
        }
        g_env = environmentOnDisplay(x->display());
    }
    struct RestoreEnvironment {
        ~RestoreEnvironment() { g_env.clear(); }
    } restore;
    for (auto _ : state) {
        for (int i = 0; i < 15; ++i) {
            std::filesystem::remove_all(dir);
            std::filesystem::create_directories(dir);
            // A later start finds the config.ini of an earlier one, which runs
            // on a little after its first paint: the settings follow that paint.
            if (kind != Start::First && runProbe(g_probe, {dir.string(), "--run-on"}) < 0)
                state.SkipWithError("the editor did not start");
            // The start option on: "Start=真" in the settings file's code page.
            if (kind == Start::WithStartWindow)
                std::ofstream(dir / "config.ini", std::ios::app | std::ios::binary) << "Start=\xD5\xE6\r\n";
            bool startWindow = false;
            const double e = runProbe(g_probe, {dir.string()}, &startWindow);
            const double b = runProbe(g_bare, {});
            if (e < 0 || b < 0) {
                state.SkipWithError("a probe did not paint");
                return;
            }
            if (startWindow != (kind == Start::WithStartWindow)) {
                state.SkipWithError("the start window did not stand as the settings ask");
                return;
            }
            editor.push_back(e);
            bare.push_back(b);
        }
    }
    bench::ReportMedianRatio(state, "editor_ms", editor, "bare_qt_ms", bare);
}

// 3 MiB: 300,000 empty sections, then the [Install] section start-up reads.
void writeLargeInstallSettings(const std::filesystem::path& file) {
    std::string bytes;
    char header[32];
    for (int n = 0; n < 300000; ++n) {
        std::snprintf(header, sizeof header, "[%06d]\r\n", n);
        bytes += header;
    }
    const std::string install = "[Install]\r\nhomePageUrl=http://127.0.0.1:9\r\n"
                                "certificateUrl=http://127.0.0.1:9/certificate\r\neditionWordEN=Edition\r\n";
    const std::size_t target = 3u << 20;
    bytes += ";" + std::string(target - bytes.size() - install.size() - 3, '-') + "\r\n" + install;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Later starts beside the large install.ini and beside none, alternating.
void StartupWithLargeInstallSettings(benchmark::State& state) {
    const std::filesystem::path base = std::filesystem::temp_directory_path() / "qfd-bench-install";
    const std::filesystem::path normal = base / "normal", large = base / "large";
    std::vector<double> withLarge, without;
    for (auto _ : state) {
        std::filesystem::remove_all(base);
        for (const auto& dir : {normal, large}) {
            std::filesystem::create_directories(dir);
            if (runProbe(g_probe, {dir.string(), "--run-on"}) < 0) {
                state.SkipWithError("the editor did not start");
                return;
            }
        }
        writeLargeInstallSettings(large / "install.ini");
        if (!bench::RunAlternating(
                state, 15, [&] { return runProbe(g_probe, {large.string()}); },
                [&] { return runProbe(g_probe, {normal.string()}); }, withLarge, without,
                "a probe did not paint"))
            return;
    }
    bench::ReportMedianRatio(state, "large_install_ms", withLarge, "normal_ms", without);
}

} // namespace

BENCHMARK_CAPTURE(StartupAgainstBareQt, FirstStart, Start::First)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupAgainstBareQt, LaterStart, Start::Later)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupAgainstBareQt, WithStartWindow, Start::WithStartWindow)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartupAgainstBareQt, LaterStartOnX11, Start::LaterOnX)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(StartupWithLargeInstallSettings)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    g_probe = (std::filesystem::path(argv[0]).parent_path() / "startup_probe").string();
    g_bare = (std::filesystem::path(argv[0]).parent_path() / "startup_bare").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
