#pragma once
// TComm: the serial port component. It owns the port and a writer thread; the window thread reads
// the port itself, from its event loop, and cuts the received bytes into CR-ended lines; the
// writer writes the buffers handed to it and pauses after each. Every event is raised on the
// window thread.
//
// Threading contract
// - Window thread: every member function, every property setter, and every event handler. The
//   component is not to be used from any other thread. A buffer handed over while the writer is
//   idle, nothing waits before it and no pause is due is written by the window thread itself,
//   without waiting (the port is non-blocking); what the port does not take at once goes to the
//   writer. So a command costs no thread hand-off on its way out.
// - Reading, on the window thread: while the port is open, the loop's watch on it
//   (platform/core/WindowLoop.h) calls the component whenever bytes or a hang-up wait; it reads
//   what is there, frames the lines (SerialLineFramer.h) and raises OnReceiveData for each, so a
//   reply costs no thread hand-off on its way in either. A hang-up ends the watch.
// - Writer thread (one per open port): waits in poll() on its queue's wake event, on the port's
//   readiness to write and on the close event; writes each queued buffer whole, then pauses (the
//   pause is a wait on the close event too). It posts the queue-empty event and a hang-up to the
//   window thread through the loop's poster, as a callable that owns its data.
// - Buffers are written in posting order, whichever thread writes them: the window thread writes
//   only while the writer holds nothing.
// - Crossing over: buffers to write go through a queue under a mutex, which also covers the
//   window thread's own writes and the send-empty flag; the pause times and the hung-up flag are
//   atomics.
// - StopComm ends the watch, signals the close event and joins the writer; it never waits with a
//   time-out or kills a thread. A call posted before StopComm that the window thread has not run
//   yet is dropped when it runs, and a handler that closes the port (or frees the component)
//   gets no further line of the same read: nothing is delivered after StopComm, nor after the
//   component is gone. A component whose loop has no watch reads nothing.
//
// Linux in place of the Win32 serial calls: the port is a termios device in raw mode. Settings
// without a termios counterpart are kept and have no effect: TxContinueOnXoff, XonLimit,
// XoffLimit, DsrSensitivity, Outx_DsrFlow, DtrHandshake, ReplaceWhenParityError, ReplacedChar, the
// five time-outs (the watch already waits for the first byte). CTS flow and RTS
// handshake both mean CRTSCTS; 1.5 stop bits are sent as 2. DTR and RTS are set best effort (a
// pseudo-terminal refuses the modem-line calls). Line errors come from the driver's error counts
// (SerialLineErrors.h), looked at as data arrives, on ports whose driver keeps them. Modem-line
// changes have no poll() counterpart, so OnModemStateChange is kept for the form but not raised.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "link/SerialError.h"
#include "platform/core/WindowLoop.h"
#include "platform/core/Object.h"
#include "platform/core/StringList.h"

enum class TDtrControl { DtrEnable, DtrDisable, DtrHandshake };
enum class TRtsControl { RtsEnable, RtsDisable, RtsHandshake, RtsTransmissionAvailable };
enum class TByteSize { _5, _6, _7, _8 };
enum class TParity { None, Odd, Even, Mark, Space };
enum class TStopBits { _1, _1_5, _2 };

// Buffer holds the line with its CR and a NUL behind it; BufferLength counts the CR. The buffer
// is valid until the handler returns.
using TReceiveDataEvent =
    std::function<void(TObject* sender, const char* buffer, uint16_t bufferLength)>;
using TReceiveErrorEvent = std::function<void(TObject* sender, uint32_t eventMask)>;
using TModemStateChangeEvent = std::function<void(TObject* sender, uint32_t modemEvent)>;
using TSendDataEmptyEvent = TNotifyEvent;

class TComm : public TObject {
public:
    // The loop watches the open port and carries the writer's news to the window thread.
    explicit TComm(TWindowLoop loop);
    ~TComm() override;  // closes an open port first
    TComm(const TComm&) = delete;
    TComm& operator=(const TComm&) = delete;

    // Opens CommName, starts the writer and the watch; raises ECommsError (SerialError.h).
    void StartComm();
    // The system's reason for the last failure (an opening refused, or the port failing while
    // open, as told with OnRequestHangup), for every message about the port; empty while none.
    const std::string& LastError() const { return lastError_; }
    // Ends the watch and the writer and closes the port; nothing when closed.
    void StopComm();
    bool Opened() const { return session_ != nullptr; }

    // The writer's pause after each buffer sent with the flag true (SleepTime) or false
    // (KeySleepTime). They act on the open port; each opening starts with both 0.
    void SetSleepTime(uint32_t ms);
    void SetKeySleepTime(uint32_t ms);

    // Each non-empty line with a CR appended goes to the writer; empty lines are skipped. The
    // flag picks the pause. Nothing is sent on a closed port. Does not wait for the write.
    void SendSerialData(const TStringList& lines, bool useSleepTime);
    // Queues count bytes for the writer; false on a closed port or for a count of 0.
    bool WriteCommData(const char* data, uint16_t count);

    // Windows modem status bits (CTS 0x10, DSR 0x20, ring 0x40, carrier 0x80), 0 when unknown.
    uint32_t GetModemState() const;

    // Properties. Setters store the value; where marked, an open port gets its line settings
    // (L) or its time-outs (T) again. Parity and CommName take effect at the next opening.
    const std::string& CommName() const { return commName_; }
    void SetCommName(const std::string& name) { commName_ = name; }
    uint32_t BaudRate() const { return baudRate_; }
    void SetBaudRate(uint32_t rate);  // L
    bool ParityCheck() const { return parityCheck_; }
    void SetParityCheck(bool on);  // L
    bool Outx_CtsFlow() const { return outxCtsFlow_; }
    void SetOutx_CtsFlow(bool on);  // L
    bool Outx_DsrFlow() const { return outxDsrFlow_; }
    void SetOutx_DsrFlow(bool on);  // L
    TDtrControl DtrControl() const { return dtrControl_; }
    void SetDtrControl(TDtrControl value);  // L
    bool DsrSensitivity() const { return dsrSensitivity_; }
    void SetDsrSensitivity(bool on);  // L
    bool TxContinueOnXoff() const { return txContinueOnXoff_; }
    void SetTxContinueOnXoff(bool on);  // L
    bool Outx_XonXoffFlow() const { return outxXonXoffFlow_; }
    void SetOutx_XonXoffFlow(bool on);  // L
    bool Inx_XonXoffFlow() const { return inxXonXoffFlow_; }
    void SetInx_XonXoffFlow(bool on);  // L
    bool ReplaceWhenParityError() const { return replaceWhenParityError_; }
    void SetReplaceWhenParityError(bool on);  // L
    bool IgnoreNullChar() const { return ignoreNullChar_; }
    void SetIgnoreNullChar(bool on);  // L; an open port keeps the value it opened with
    TRtsControl RtsControl() const { return rtsControl_; }
    void SetRtsControl(TRtsControl value);  // L
    uint16_t XonLimit() const { return xonLimit_; }
    void SetXonLimit(uint16_t value);  // L
    uint16_t XoffLimit() const { return xoffLimit_; }
    void SetXoffLimit(uint16_t value);  // L
    TByteSize ByteSize() const { return byteSize_; }
    void SetByteSize(TByteSize value);  // L
    TParity Parity() const { return parity_; }
    void SetParity(TParity value) { parity_ = value; }
    TStopBits StopBits() const { return stopBits_; }
    void SetStopBits(TStopBits value);  // L
    char XonChar() const { return xonChar_; }
    void SetXonChar(char value);  // L
    char XoffChar() const { return xoffChar_; }
    void SetXoffChar(char value);  // L
    char ReplacedChar() const { return replacedChar_; }
    void SetReplacedChar(char value);  // L
    uint32_t ReadIntervalTimeout() const { return timeouts_[0]; }
    void SetReadIntervalTimeout(uint32_t ms) { SetTimeout(0, ms); }
    uint32_t ReadTotalTimeoutMultiplier() const { return timeouts_[1]; }
    void SetReadTotalTimeoutMultiplier(uint32_t ms) { SetTimeout(1, ms); }
    uint32_t ReadTotalTimeoutConstant() const { return timeouts_[2]; }
    void SetReadTotalTimeoutConstant(uint32_t ms) { SetTimeout(2, ms); }
    uint32_t WriteTotalTimeoutMultiplier() const { return timeouts_[3]; }
    void SetWriteTotalTimeoutMultiplier(uint32_t ms) { SetTimeout(3, ms); }
    uint32_t WriteTotalTimeoutConstant() const { return timeouts_[4]; }
    void SetWriteTotalTimeoutConstant(uint32_t ms) { SetTimeout(4, ms); }

    // Events, all raised on the window thread.
    TReceiveDataEvent OnReceiveData;
    // Line errors (CE_ flags of SerialLineErrors.h) on a port whose driver counts them.
    TReceiveErrorEvent OnReceiveError;
    TModemStateChangeEvent OnModemStateChange;
    // Reading or writing met a failure of the port (a hang-up: the cable or adapter is gone, the
    // peer of a pseudo-terminal closed); the port reads and writes no more. Raised at once, once
    // per opening.
    TNotifyEvent OnRequestHangup;
    // The writer found its queue empty after writing (and once when it starts).
    TSendDataEmptyEvent OnSendDataEmpty;

    // True while nothing waits to be written (as far as the writer has seen).
    bool SendDataEmpty() const;

    struct Session;
    // Posted calls find the component through this and run only while their opening is current.
    struct Alive {
        TComm* comm;
        uint64_t generation;
    };

private:
    void Open();
    void ReadPort();
    void RaiseHangup(const std::string& why);
    void SetTimeout(int which, uint32_t ms);
    void ApplyLineSettings();
    void ApplyTimeouts();
    void CloseWriteThread();

    TWindowLoop loop_;
    std::unique_ptr<Session> session_;
    std::shared_ptr<Alive> alive_;

    std::string lastError_;
    std::string commName_ = "COM2";
    uint32_t baudRate_ = 9600;
    bool parityCheck_ = false;
    bool outxCtsFlow_ = false;
    bool outxDsrFlow_ = false;
    TDtrControl dtrControl_ = TDtrControl::DtrEnable;
    bool dsrSensitivity_ = false;
    bool txContinueOnXoff_ = true;
    bool outxXonXoffFlow_ = true;
    bool inxXonXoffFlow_ = true;
    bool replaceWhenParityError_ = false;
    bool ignoreNullChar_ = false;
    TRtsControl rtsControl_ = TRtsControl::RtsEnable;
    uint16_t xonLimit_ = 500;
    uint16_t xoffLimit_ = 500;
    TByteSize byteSize_ = TByteSize::_8;
    TParity parity_ = TParity::None;
    TStopBits stopBits_ = TStopBits::_1;
    char xonChar_ = 17;
    char xoffChar_ = 19;
    char replacedChar_ = 0;
    uint32_t timeouts_[5] = {100, 0, 0, 0, 0};
    bool useSleepTime_ = false;
};
