#pragma once

#include "platform/Engine.h"
#include "platform/net/HttpTransport.h"
#include "services/http/ServicesTransport.h"

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

namespace Pellagon::Testing {

// A headless engine whose frames the test runs while it waits for the services' answers, and the
// services' transport, built from the settings but refusing every host other than 127.0.0.1,
// installed while the loop lives.
class ServicesLoop {
public:
    using Options = Platform::Net::HttpTransport::Options;

    explicit ServicesLoop(const std::function<void(Options&)>& adjust = {},
                          Platform::Engine::Options engineOptions = {})
        : engine(engineOptions) {
        engine.Dispatcher().Start();
        InstallTransport(adjust);
    }
    ~ServicesLoop() { ServicesTransport::Install(nullptr); }
    ServicesLoop(const ServicesLoop&) = delete;
    ServicesLoop& operator=(const ServicesLoop&) = delete;

    static void InstallTransport(const std::function<void(Options&)>& adjust = {}) {
        Options options = ServicesTransport::OptionsFromSettings();
        options.loopbackOnly = true;
        if (adjust)
            adjust(options);
        ServicesTransport::Install(std::make_unique<Platform::Net::HttpTransport>(std::move(options)));
    }

    // Runs frames until `done` holds or the time is up; whether it held.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            engine.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    void RunFor(std::chrono::milliseconds time) {
        RunUntil([] { return false; }, time);
    }

    Platform::Engine engine;
};

}  // namespace Pellagon::Testing
