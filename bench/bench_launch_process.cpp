// The app's launch as a whole process, from exec to its first frame (veltora --quitAtFirstFrame),
// against a bare Qt widgets window that ends the same way (bare_window): paired runs in turn, the
// median wall and CPU time of each and the median of the pairs' ratios. The platform is
// QT_QPA_PLATFORM's (offscreen when unset); under Xvfb: xvfb-run -a env QT_QPA_PLATFORM=xcb ...
// Usage: bench_launch_process [--runs=N] (other arguments are ignored).
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double wall;  // ms
    double cpu;   // ms, user and system
};

double milliseconds(const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; }

Run run(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawned));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("lost " + program);
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not end cleanly (status " + std::to_string(status) + ")");
    return {wall.count(), milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const auto n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char** argv)
{
    int runs = 20;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--runs=", 7) == 0)
            runs = std::max(1, std::atoi(argv[i] + 7));

    // Both programs get a home of their own; the app's store and settings start empty.
    const auto home = std::filesystem::temp_directory_path() / ("veltora-bench-launch-process-" + std::to_string(getpid()));
    for (const char* folder : {"data", "cache", "config", "store", "runtime"})
        std::filesystem::create_directories(home / folder);
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
    setenv("VELTORA_DATA_DIR", (home / "store").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    const std::string app = VELTORA_APP_EXECUTABLE;
    const std::string bare = VELTORA_BARE_WINDOW;
    const std::vector<std::string> appArguments{"--quitAtFirstFrame"};
    int status = 0;
    try {
        for (int i = 0; i < 2; ++i) {  // not counted: the first runs fill the page cache
            run(app, appArguments);
            run(bare, {});
        }
        std::vector<double> appWall, appCpu, bareWall, bareCpu, wallRatio, cpuRatio;
        for (int i = 0; i < runs; ++i) {
            const Run a = run(app, appArguments);
            const Run b = run(bare, {});
            appWall.push_back(a.wall);
            appCpu.push_back(a.cpu);
            bareWall.push_back(b.wall);
            bareCpu.push_back(b.cpu);
            wallRatio.push_back(a.wall / b.wall);
            cpuRatio.push_back(b.cpu > 0 ? a.cpu / b.cpu : 0);
        }
        std::printf("launch to the first frame as a whole process, %s, %d paired runs (median)\n",
                    std::getenv("QT_QPA_PLATFORM"), runs);
        std::printf("      app        bare window  app / bare (median of the pairs)\n");
        std::printf("wall  %6.1f ms   %6.1f ms    %.2f\n", median(appWall), median(bareWall), median(wallRatio));
        std::printf("cpu   %6.1f ms   %6.1f ms    %.2f\n", median(appCpu), median(bareCpu), median(cpuRatio));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bench_launch_process: %s\n", error.what());
        status = 1;
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return status;
}
