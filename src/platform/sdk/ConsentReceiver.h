#pragma once

#include <functional>
#include <string_view>

namespace Pellagon::Platform::Sdk {

// Where the platform's native side delivers its answer to a tracking-consent request: a status
// as text. This build's platform never answers; tests deliver in its place. Main thread only.
class ConsentReceiver {
public:
    using Handler = std::function<void(std::string_view status)>;

    // One handler listens; a later one replaces it.
    static void Listen(Handler handler);
    // The native side's delivery; nothing happens while no handler listens.
    static void Deliver(std::string_view status);
};

}  // namespace Pellagon::Platform::Sdk
