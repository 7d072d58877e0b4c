#pragma once
// Helpers for tests that start real child processes: a bounded wait for a file that a child
// writes, and the reaping of every child left, bounded too.

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

// Waits until the file holds a line that ends with a line feed, at most ten seconds.
inline std::string AwaitLine(const std::string& file)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        std::ifstream in(file, std::ios::binary);
        std::string text(std::istreambuf_iterator<char>(in), {});
        if ((!text.empty() && text.back() == '\n') || std::chrono::steady_clock::now() > deadline) return text;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Reaps the children that ended; waits at most ten seconds for the others. The number left.
inline int ReapChildren()
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        int status = 0;
        const pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid > 0) continue;
        if (pid < 0 && errno == ECHILD) return 0;
        if (std::chrono::steady_clock::now() > deadline) return 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
