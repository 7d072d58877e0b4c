#pragma once
// A pseudo-terminal for tests: the program opens the slave path as its serial port, the test (or
// the simulated scanner) talks on the master side. The pair holds a slave descriptor of its own
// so that the master does not see a hang-up between the program's openings; it never reads it.

#include <string>
#include <string_view>

class PtyPair {
public:
    PtyPair();
    ~PtyPair();
    PtyPair(const PtyPair&) = delete;
    PtyPair& operator=(const PtyPair&) = delete;

    const std::string& SlavePath() const { return slavePath_; }
    int MasterFd() const { return master_; }
    // The slave side's own descriptor (for reading its termios in tests).
    int SlaveFd() const { return slave_; }

    // Writes all bytes to the master side.
    bool Write(std::string_view bytes);
    // Reads until count bytes have come or waitMs passed; returns what came.
    std::string Read(size_t count, int waitMs = 10000);
    // Closes the master: the slave's users see a hang-up.
    void CloseMaster();

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slavePath_;
};
