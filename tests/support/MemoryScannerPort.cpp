/*
 * Stands in for a serial port without threads: sending queues the scanner's answers, and Deliver
 * later hands them to the handlers on the caller's thread. Handlers may send, close or reopen the
 * port while Deliver runs, so its loops test open again and again.
 */
#include "tests/support/MemoryScannerPort.h"

void MemoryScannerPort::StartComm()
{
    if (open) throw ECommsError(TCommErrorKind::AlreadyOpen, "");
    if (failStart) {
        // failStart stays set, so every further start fails too until the test clears it.
        const ECommsError error = *failStart;
        lastError = error.Reason();
        throw error;
    }
    open = true;
    ++starts;
    // A fresh framer forgets any half line left from before the last close.
    framer_ = TLineFramer();
}

void MemoryScannerPort::StopComm()
{
    if (!open) return;
    open = false;
    ++stops;
    pending_.clear();  // what was not delivered before the close never is
    hangupPending_ = false;
}

void MemoryScannerPort::SendSerialData(const TStringList& lines, bool)
{
    if (!open) return;
    for (const auto& line : lines) {
        if (line.empty()) continue;
        sent.push_back(line);
        if (!scanner_) continue;
        SimOutput out = scanner_->Handle(line);
        for (auto& chunk : out.writes) pending_.push_back(std::move(chunk));
        if (out.hangup) hangupPending_ = true;
    }
}

size_t MemoryScannerPort::Deliver()
{
    size_t delivered = 0;
    while (open && !pending_.empty()) {
        // Taken out of the queue before any handler runs, since a handler may add answers or clear
        // the queue by closing.
        const std::string chunk = std::move(pending_.front());
        pending_.pop_front();
        std::vector<std::string> lines;
        // Lines are collected first, so no handler runs inside Feed, where a restart would replace
        // the framer in use.
        framer_.Feed(chunk, [&](std::string line) { lines.push_back(std::move(line)); });
        for (const auto& line : lines) {
            if (!open) break;
            ++delivered;
            if (onReceive_) onReceive_(nullptr, line.c_str(), static_cast<uint16_t>(line.size()));
        }
    }
    // The hang-up comes after all waiting lines, and not at all if a handler closed the port.
    if (open && hangupPending_) {
        hangupPending_ = false;
        if (onHangup_) onHangup_(nullptr);
    }
    return delivered;
}
