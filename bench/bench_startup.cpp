// Start-up side by side: the editor (startup_probe) from exec to its first
// painted frame against a bare Qt program with a table of the house's size
// (startup_bare, linked with Qt Widgets alone), in alternating runs on the
// same screen. Reports the medians and their ratio, for a first start (no
// config.ini), a later one, and a later one with the start window shown over
// the main window.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string g_probe, g_bare;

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
    pid_t pid = 0;
    const long long start = monotonicNs();
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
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

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

enum class Start { First, Later, WithStartWindow };

// One run of the editor and one of the bare program, alternating, fifteen
// times: the medians of fewer runs swing by a fifth on a busy machine.
void StartupAgainstBareQt(benchmark::State& state, Start kind) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "qfd-bench-startup";
    std::vector<double> editor, bare;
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
    state.counters["editor_ms"] = median(editor);
    state.counters["bare_qt_ms"] = median(bare);
    state.counters["ratio"] = median(editor) / median(bare);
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

int main(int argc, char** argv) {
    g_probe = (std::filesystem::path(argv[0]).parent_path() / "startup_probe").string();
    g_bare = (std::filesystem::path(argv[0]).parent_path() / "startup_bare").string();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
