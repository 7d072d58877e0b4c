#pragma once
// What the command link uses of the serial component, so that its logic runs over TComm in the
// program and over an in-memory port in tests. Window thread only.

#include <cstdint>
#include <string>

#include "link/SerialComm.h"
#include "platform/core/StringList.h"

class TCommPort {
public:
    virtual ~TCommPort() = default;
    virtual void SetBaudRate(uint32_t rate) = 0;
    virtual void SetCommName(const std::string& name) = 0;
    virtual void SetOutx_XonXoffFlow(bool on) = 0;
    // Raises ECommsError when the port cannot be opened.
    virtual void StartComm() = 0;
    virtual void StopComm() = 0;
    virtual void SetSleepTime(uint32_t ms) = 0;
    virtual void SendSerialData(const TStringList& lines, bool useSleepTime) = 0;
    // Where received lines and a hang-up go (on the window thread).
    virtual void SetOnReceiveData(TReceiveDataEvent handler) = 0;
    virtual void SetOnRequestHangup(TNotifyEvent handler) = 0;
    // The system's reason for the port's last failure, empty while none (SerialComm.h).
    virtual std::string LastError() const = 0;
};

// The program's port: the serial component itself.
class TCommPortOverComm : public TCommPort {
public:
    explicit TCommPortOverComm(TComm& comm) : comm_(comm) {}
    void SetBaudRate(uint32_t rate) override { comm_.SetBaudRate(rate); }
    void SetCommName(const std::string& name) override { comm_.SetCommName(name); }
    void SetOutx_XonXoffFlow(bool on) override { comm_.SetOutx_XonXoffFlow(on); }
    void StartComm() override { comm_.StartComm(); }
    void StopComm() override { comm_.StopComm(); }
    void SetSleepTime(uint32_t ms) override { comm_.SetSleepTime(ms); }
    void SendSerialData(const TStringList& lines, bool useSleepTime) override
    {
        comm_.SendSerialData(lines, useSleepTime);
    }
    void SetOnReceiveData(TReceiveDataEvent handler) override
    {
        comm_.OnReceiveData = std::move(handler);
    }
    void SetOnRequestHangup(TNotifyEvent handler) override
    {
        comm_.OnRequestHangup = std::move(handler);
    }
    std::string LastError() const override { return comm_.LastError(); }

private:
    TComm& comm_;
};
