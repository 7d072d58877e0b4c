#pragma once
// The bare round trip over a pseudo-terminal, the yardstick of the link's benchmarks: the
// calling thread writes a command with its CR to the port and waits in a blocking read for the
// reply line, which the simulated scanner's own thread writes. No serial component, no command
// link, no window thread: two threads and the kernel's tty layer, the least any exchange over
// the line costs.

#include <chrono>
#include <string>
#include <vector>

class BareLine {
public:
    explicit BareLine(const std::string& path);
    ~BareLine();
    BareLine(const BareLine&) = delete;
    BareLine& operator=(const BareLine&) = delete;

    bool Open() const { return fd_ >= 0; }
    // One command out, its reply line (without CR) back; false when the line fails or stays
    // silent for five seconds.
    bool Exchange(const std::string& command, std::string& reply);
    // Every command in turn; the seconds it took, or a negative value when an exchange failed.
    double Seconds(const std::vector<std::string>& commands);

private:
    int fd_ = -1;
    std::string pending_;
};

inline double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
