#pragma once
// The program's platform services over Qt: message boxes, file choosers, the desktop's opener,
// printing, the timer backend, the sound output and the clipboard. Installed for the life of
// this object; tests install fakes instead.

#include <memory>

class QtPlatformServices {
public:
    QtPlatformServices();
    ~QtPlatformServices();
    QtPlatformServices(const QtPlatformServices&) = delete;
    QtPlatformServices& operator=(const QtPlatformServices&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
