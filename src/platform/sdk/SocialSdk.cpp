/*
 * Stands in for a social SDK with one static state: calls are recorded there, and starts and
 * shares are answered from the scripted values before the call returns. The onCovered callback
 * given to Start is kept, and Cover calls it later.
 */
#include "platform/sdk/SocialSdk.h"

namespace Pellagon::Platform::Sdk {
namespace {

struct StandIn {
    bool initialized = false;
    bool startSucceeds = true;
    SocialSdk::ShareResult shareResult;
    std::function<void(bool)> onCovered;
    SocialSdk::Record record;
};

StandIn& State() {
    static StandIn state;
    return state;
}

}  // namespace

bool SocialSdk::IsInitialized() { return State().initialized; }

void SocialSdk::Start(std::function<void()> onReady, std::function<void(bool isGameShown)> onCovered) {
    StandIn& state = State();
    ++state.record.starts;
    state.onCovered = std::move(onCovered);
    // Set before onReady, which can then ask IsInitialized how the start went. onReady runs after
    // a failed start too.
    state.initialized = state.startSucceeds;
    if (onReady)
        onReady();
}

void SocialSdk::ActivateApp() { ++State().record.activations; }

void SocialSdk::LogAppEvent(AppEvent event) { State().record.events.push_back(std::move(event)); }

void SocialSdk::ShareLink(Share share, std::function<void(const ShareResult&)> onResult) {
    State().record.shares.push_back(std::move(share));
    if (onResult)
        onResult(State().shareResult);
}

std::string SocialSdk::UserAgent() { return "stand-in social SDK"; }

const SocialSdk::Record& SocialSdk::Recorded() { return State().record; }

// The onCovered callback goes as well, so Cover does nothing until the next Start.
void SocialSdk::Reset() { State() = StandIn(); }

void SocialSdk::ScriptStart(bool succeeds) { State().startSucceeds = succeeds; }

// Stays in force for each later share until it is replaced or Reset.
void SocialSdk::ScriptShare(ShareResult result) { State().shareResult = std::move(result); }

void SocialSdk::Cover(bool isGameShown) {
    if (State().onCovered)
        State().onCovered(isGameShown);
}

}  // namespace Pellagon::Platform::Sdk
