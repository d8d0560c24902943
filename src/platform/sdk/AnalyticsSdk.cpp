/*
 * Records what an analytics SDK would be given, in one static state that the script methods also
 * steer. Only the dependency check answers later, through the engine's dispatcher; the other calls
 * take effect before they return.
 */
#include "platform/sdk/AnalyticsSdk.h"

#include "platform/Engine.h"

#include <stdexcept>

namespace Pellagon::Platform::Sdk {
namespace {

struct StandIn {
    int checkStatus = 0;
    bool throwing = false;
    AnalyticsSdk::Record record;
};

StandIn& State() {
    static StandIn state;
    return state;
}

// Called ahead of any write, so a call that fails by script leaves the record as it was.
void ThrowIfScripted() {
    if (State().throwing)
        throw std::runtime_error("analytics stand-in: scripted failure");
}

}  // namespace

void AnalyticsSdk::SetLogLevel(LogLevel level) { State().record.logLevel = level; }

void AnalyticsSdk::CheckAndFixDependencies(std::function<void(int status)> continuation) {
    ++State().record.checks;
    // The status is copied when the check is made, so a ScriptCheck or Reset before the
    // continuation runs doesn't change its answer.
    Engine::Current().Dispatcher().Post(
        [continuation = std::move(continuation), status = State().checkStatus] { continuation(status); });
}

AnalyticsSdk::App AnalyticsSdk::DefaultApp() { return {"default"}; }

void AnalyticsSdk::SetUserId(const std::string& userId) {
    ThrowIfScripted();
    State().record.userId = userId;
}

void AnalyticsSdk::LogEvent(Event event) {
    ThrowIfScripted();
    State().record.events.push_back(std::move(event));
}

const AnalyticsSdk::Record& AnalyticsSdk::Recorded() { return State().record; }

void AnalyticsSdk::Reset() { State() = StandIn(); }

void AnalyticsSdk::ScriptCheck(int status) { State().checkStatus = status; }

void AnalyticsSdk::ScriptThrowing(bool throwing) { State().throwing = throwing; }

}  // namespace Pellagon::Platform::Sdk
