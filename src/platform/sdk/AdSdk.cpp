/*
 * Plays the part of a rewarded-ads SDK out of a single static state, which the game's calls and
 * the tests' scripts both reach. SetRewardedHandlers stores the callbacks, a load may set the
 * ready flag and a show uses it up, and each of the two takes its outcome from the front of its
 * own script. Initialize calls whatever was subscribed by then, so SubscribeInitialized has to
 * come first. Apart from the placeholder video, every callback runs before the call that caused it
 * returns.
 */
#include "platform/sdk/AdSdk.h"

#include "platform/Engine.h"
#include "platform/Routine.h"

#include <deque>
#include <stdexcept>
#include <utility>

namespace Pellagon::Platform::Sdk {
namespace {

struct StandIn {
    AdSdk::Start start = AdSdk::Start::Succeeds;
    std::deque<AdSdk::Load> loads;
    std::deque<AdSdk::Show> shows;
    std::string countryCode = "US";
    bool adsOff = false;
    bool ready = false;
    std::function<void()> onInitialized;
    AdSdk::RewardedHandlers handlers;
    AdSdk::Record record;
};

StandIn& State() {
    static StandIn state;
    return state;
}

// Takes the next scripted outcome, or the fallback once the script has run out. With loads
// scripted as {Fails}, the first load fails and the second is Ready.
template <class T>
T Next(std::deque<T>& script, T fallback) {
    if (script.empty())
        return fallback;
    T next = script.front();
    script.pop_front();
    return next;
}

// Skips a handler that was never set, since calling an empty std::function throws. Args is deduced
// from the handler and from the arguments, and both must agree, so callers wrap the string_view
// texts in std::string.
template <class... Args>
void Call(const std::function<void(Args...)>& handler, Args... args) {
    if (handler)
        handler(std::move(args)...);
}

const AdSdk::AdInfo& PlaceholderAd() {
    static const AdSdk::AdInfo ad{0.01, "estimated", "placeholder"};
    return ad;
}

// Ends a watched video: revenue once, then the reward, with the hidden notice last. Two notices
// repeat only the reward.
void Reward(int notices) {
    const AdSdk::RewardedHandlers& handlers = State().handlers;
    Call(handlers.onRevenuePaid, PlaceholderAd());
    for (int i = 0; i < notices; ++i)
        Call(handlers.onReceivedReward);
    Call(handlers.onHidden);
}

// The handlers are looked up after the wait, so ones replaced while the video plays get the
// reward.
Routine PlayPlaceholder() {
    co_await WaitSeconds{AdSdk::PlaceholderSeconds};
    Reward(1);
}

}  // namespace

void AdSdk::SubscribeInitialized(std::function<void()> onInitialized) {
    State().onInitialized = std::move(onInitialized);
}

void AdSdk::Initialize() {
    StandIn& state = State();
    // Counted before the outcome is chosen, so a start that throws or never ends is recorded too.
    ++state.record.initializations;
    if (state.start == Start::Throws)
        throw std::runtime_error(std::string(StartFailure));
    if (state.start == Start::Succeeds && !state.adsOff)
        Call(state.onInitialized);
}

void AdSdk::SetCreativeDebuggerEnabled(bool enabled) { State().record.creativeDebugger = enabled; }

void AdSdk::SetVerboseLogging(bool enabled) { State().record.verboseLogging = enabled; }

void AdSdk::SetRewardedHandlers(RewardedHandlers handlers) { State().handlers = std::move(handlers); }

void AdSdk::LoadRewardedAd(std::string_view adUnitId) {
    StandIn& state = State();
    state.record.loads.emplace_back(adUnitId);
    // Returns before the script is read, so a load made with ads off uses up no scripted outcome.
    if (state.adsOff) {
        Call(state.handlers.onLoadFailed, std::string(AdsOffFailure));
        return;
    }
    switch (Next(state.loads, Load::Ready)) {
    case Load::Ready:
        // Set before the callback, so an onLoaded that shows the ad at once finds it ready.
        state.ready = true;
        Call(state.handlers.onLoaded);
        break;
    case Load::LoadedNotReady:
        Call(state.handlers.onLoaded);
        break;
    case Load::Fails:
        Call(state.handlers.onLoadFailed, std::string(LoadFailure));
        break;
    case Load::NeverAnswers:
        break;
    }
}

bool AdSdk::IsRewardedAdReady(std::string_view /*adUnitId*/) { return State().ready; }

void AdSdk::ShowRewardedAd(std::string_view adUnitId) {
    StandIn& state = State();
    state.record.shows.emplace_back(adUnitId);
    const RewardedHandlers& handlers = state.handlers;
    // Taken even when no ad is ready, so a show that fails for that reason still uses up one
    // scripted outcome.
    const Show show = Next(state.shows, Show::Placeholder);
    // The ready flag survives this branch: after a scripted DisplayFails the same ad can still be
    // shown.
    if (show == Show::DisplayFails || !state.ready) {
        Call(handlers.onDisplayFailed, std::string(DisplayFailure));
        return;
    }
    // Cleared before onDisplayed, so a load made from inside that handler keeps the ready flag it
    // sets.
    state.ready = false;
    Call(handlers.onDisplayed);
    switch (show) {
    case Show::Placeholder:
        // Only this outcome needs a running engine.
        Engine::Current().Routines().Start(nullptr, PlayPlaceholder());
        break;
    case Show::Rewarded:
        Reward(1);
        break;
    case Show::RewardedTwice:
        Reward(2);
        break;
    case Show::ClosedEarly:
        Call(handlers.onHidden);
        break;
    case Show::DisplayFails:
        break;
    }
}

void AdSdk::ShowMediationDebugger() { ++State().record.debuggerOpenings; }

std::string AdSdk::ConfigurationCountryCode() { return State().countryCode; }

void AdSdk::SetAdsOff(bool off) { State().adsOff = off; }

const AdSdk::Record& AdSdk::Recorded() { return State().record; }

// Also drops the handlers and the start subscription, which must be set again afterwards.
void AdSdk::Reset() { State() = StandIn(); }

void AdSdk::ScriptStart(Start start) { State().start = start; }

void AdSdk::ScriptLoads(std::vector<Load> loads) { State().loads.assign(loads.begin(), loads.end()); }

void AdSdk::ScriptShows(std::vector<Show> shows) { State().shows.assign(shows.begin(), shows.end()); }

void AdSdk::ScriptCountry(std::string countryCode) { State().countryCode = std::move(countryCode); }

}  // namespace Pellagon::Platform::Sdk
