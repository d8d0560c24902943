/*
 * Keeps a single transport in a function-local slot that Get fills on demand and Install replaces.
 * The options route the transport's answers through RoundGate.
 */
#include "services/http/ServicesTransport.h"

#include "foundation/config/AppSettings.h"
#include "foundation/core/RoundGate.h"
#include "services/ServicesTexts.h"

namespace Pellagon {
namespace {

std::unique_ptr<Platform::Net::HttpTransport>& Held() {
    // The gate is made first, so that it outlives the transport's last answers at exit.
    RoundGate::IsClosed();
    static std::unique_ptr<Platform::Net::HttpTransport> transport;
    return transport;
}

}  // namespace

Platform::Net::HttpTransport::Options ServicesTransport::OptionsFromSettings() {
    Platform::Net::HttpTransport::Options options;
    // A missing setting becomes an empty path, not an error.
    options.caFile = AppSettings::Text(ServicesTexts::HttpCaFileMember).value_or("");
    options.allowPlainLoopback = AppSettings::Flag(ServicesTexts::AllowLoopbackHttpMember);
    options.post = [](std::function<void()> answer) { RoundGate::Post(std::move(answer)); };
    return options;
}

Platform::Net::HttpTransport& ServicesTransport::Get() {
    auto& transport = Held();
    if (!transport)
        transport = std::make_unique<Platform::Net::HttpTransport>(OptionsFromSettings());
    return *transport;
}

void ServicesTransport::Install(std::unique_ptr<Platform::Net::HttpTransport> transport) {
    // Assigning destroys the previous transport, so a reference obtained from Get must not be kept
    // across this call.
    Held() = std::move(transport);
}

}  // namespace Pellagon
