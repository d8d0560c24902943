/*
 * Keeps one handler in a function-local static; Listen replaces it, and Deliver runs it before
 * returning, on the caller's thread.
 */
#include "platform/sdk/ConsentReceiver.h"

namespace Pellagon::Platform::Sdk {
namespace {

ConsentReceiver::Handler& Listening() {
    static ConsentReceiver::Handler handler;
    return handler;
}

}  // namespace

void ConsentReceiver::Listen(Handler handler) { Listening() = std::move(handler); }

void ConsentReceiver::Deliver(std::string_view status) {
    if (Listening())
        Listening()(status);
}

}  // namespace Pellagon::Platform::Sdk
