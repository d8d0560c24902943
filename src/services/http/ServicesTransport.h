#pragma once

#include "platform/net/HttpTransport.h"

#include <memory>

namespace Pellagon {

// The one HTTP transport of the online services, built on first use from the settings (the
// trusted certificates, whether plain http:// may reach 127.0.0.1) and joined at exit. Its
// answers reach the main thread through the round's gate. Main thread only.
class ServicesTransport {
public:
    static Platform::Net::HttpTransport::Options OptionsFromSettings();
    static Platform::Net::HttpTransport& Get();
    // Joins the network thread, dropping what waits; before the engine goes, so that no answer
    // is left to run without it.
    static void Shutdown() { Install(nullptr); }
    // Tests: replaces the transport (the old one is shut down); nullptr builds it from the
    // settings again at the next Get.
    static void Install(std::unique_ptr<Platform::Net::HttpTransport> transport);
};

}  // namespace Pellagon
