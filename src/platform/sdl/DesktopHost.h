// The desktop host: a resizable window, the sound device, the keyboard and mouse, the system's browser.
#pragma once

#include <memory>
#include <string>

#include "platform/App.h"
#include "platform/Machine.h"

namespace platform {

class DesktopHost {
public:
    struct Settings {
        std::string title;
        bool fullScreen = false;
    };

    // Null, with the reason, when there is no display.
    static std::unique_ptr<DesktopHost> Open(const Settings& settings, Store& store, const Addresses& addresses,
                                             std::string& reason);
    virtual ~DesktopHost() = default;

    virtual Machine& GetMachine() = 0;
    // Returns, after deactivating the application, when the window is closed or the process is asked to end.
    virtual void Run(App& app) = 0;
};

}  // namespace platform
