/*
 * Forwards the calls on a handle to the core it weakly points at, after locking it for the length
 * of the call. Playback controls pass through Standalone, and the settings for delay, loops and
 * time scale through TimingIsOwn, so a sequenced tween refuses both with a warning. Target,
 * auto-kill and callbacks can still be set on it.
 */
#include "platform/tween/Tween.h"

#include "platform/EngineLog.h"
#include "platform/tween/TweenTexts.h"

#include <fmt/format.h>

namespace Pellagon::Platform {
namespace {

// The settings that place a tween in time belong to its sequence once it sits in one.
bool TimingIsOwn(const TweenCore& core, std::string_view what) {
    if (!core.InSequence())
        return true;
    EngineLog::Warning(fmt::format(fmt::runtime(TweenTexts::InSequence), what));
    return false;
}

}  // namespace

bool Tween::IsActive() const {
    auto core = Core();
    return core && core->Active();
}

bool Tween::IsPlaying() const {
    auto core = Core();
    return core && core->Active() && !core->Paused() && !core->Complete();
}

double Tween::Duration(bool includeLoops) const {
    auto core = Core();
    if (!core)
        return 0;
    return includeLoops ? core->FullDuration() : core->LoopDuration();
}

std::shared_ptr<TweenCore> Tween::Standalone(std::string_view what) const {
    auto core = Core();
    // Active is tested before the sequence check, so a killed step does nothing and logs nothing.
    if (!core || !core->Active() || !TimingIsOwn(*core, what))
        return nullptr;
    return core;
}

void Tween::Kill(bool complete) const {
    auto core = Standalone("Kill");
    if (!core)
        return;
    // Finish may run a completion that restarts the tween; the Kill below ends it all the same.
    if (complete)
        core->Finish();
    core->Kill();
}

void Tween::Complete() const {
    auto core = Standalone("Complete");
    if (!core)
        return;
    core->Finish();
    // The completion may have called Restart, which clears Complete, and then the tween lives on.
    // The kill has to happen here because TweenCore::Step returns at once for a complete tween and
    // would not get to its own auto-kill.
    if (core->Complete() && core->autoKill)
        core->Kill();
}

void Tween::Restart() const {
    if (auto core = Standalone("Restart"))
        core->Restart();
}

void Tween::Pause() const {
    if (auto core = Standalone("Pause"))
        core->SetPaused(true);
}

void Tween::Play() const {
    if (auto core = Standalone("Play"))
        core->SetPaused(false);
}

void Tween::SetDelayCore(float seconds) const {
    auto core = Core();
    if (!core || !TimingIsOwn(*core, "SetDelay"))
        return;
    if (seconds < 0) {
        EngineLog::Warning(fmt::format(fmt::runtime(TweenTexts::Negative), "delay", seconds));
        seconds = 0;
    }
    // Step copies the delay when it first runs, so a change made after that counts only from the
    // next Restart.
    core->delay = seconds;
}

void Tween::SetLoopsCore(int loops, LoopType type) const {
    auto core = Core();
    if (!core || !TimingIsOwn(*core, "SetLoops"))
        return;
    // Zero passes would make the full duration 0, so 0 is taken as a single pass; negative values
    // stay as they are.
    core->loops = loops == 0 ? 1 : loops;
    core->loopType = type;
}

void Tween::SetTargetCore(const TweenTarget& target) const {
    if (auto core = Core())
        core->target = target;
}

void Tween::SetIgnoreTimeScaleCore(bool ignore) const {
    auto core = Core();
    if (core && TimingIsOwn(*core, "SetIgnoreTimeScale"))
        core->ignoreTimeScale = ignore;
}

void Tween::SetAutoKillCore(bool autoKill) const {
    if (auto core = Core())
        core->autoKill = autoKill;
}

// A later call replaces the earlier callback; they do not add up.
void Tween::OnUpdateCore(std::function<void()> callback) const {
    if (auto core = Core())
        core->onUpdate = std::move(callback);
}

void Tween::OnCompleteCore(std::function<void()> callback) const {
    if (auto core = Core())
        core->onComplete = std::move(callback);
}

}  // namespace Pellagon::Platform
