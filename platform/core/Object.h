#pragma once
// The root of the class library's objects, as far as event handlers need it: a handler is told
// which object sent the event.

#include <functional>

class TObject {
public:
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* sender)>;
