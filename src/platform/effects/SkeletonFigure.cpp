#include "platform/effects/SkeletonFigure.h"

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/effects/EffectTexts.h"

#include <fmt/format.h>

#include <cmath>

namespace Pellagon::Platform {
namespace {

constexpr double kEpsilon = 1e-6;

}  // namespace

bool SkeletonFigure::TrackZero(int track) const {
    if (track == 0)
        return true;
    EngineLog::Error(fmt::format(fmt::runtime(EffectTexts::OnlyTrackZero), Object().Name(), track));
    return false;
}

std::shared_ptr<FigureTrack> SkeletonFigure::SetAnimation(int track, std::string_view animation, bool loop) {
    if (!TrackZero(track))
        return nullptr;
    const FigureAnimation* found = template_.Find(animation);
    if (found == nullptr) {
        EngineLog::Warning(
            fmt::format(fmt::runtime(EffectTexts::MissingAnimation), Object().Name(), template_.name, animation));
        track_ = std::make_shared<FigureTrack>(std::string(animation), 0, false);
    } else {
        track_ = std::make_shared<FigureTrack>(found->name, found->length, loop);
    }
    setupPose_ = false;
    return track_;
}

std::shared_ptr<FigureTrack> SkeletonFigure::SetAnimation(int track, std::string_view animation) {
    const FigureAnimation* found = template_.Find(animation);
    return SetAnimation(track, animation, found != nullptr && found->loop);
}

std::shared_ptr<FigureTrack> SkeletonFigure::Current(int track) const { return track == 0 ? track_ : nullptr; }

void SkeletonFigure::ClearTrack(int track) {
    if (TrackZero(track))
        track_.reset();
}

void SkeletonFigure::SetToSetupPose() { setupPose_ = true; }

SkeletonFigure::Pose SkeletonFigure::CurrentPose() const {
    if (!track_ || setupPose_)
        return {};
    return {track_->Animation(), track_->Phase(), false};
}

void SkeletonFigure::Start() {
    if (!track_ && !template_.startingAnimation.empty())
        SetAnimation(0, template_.startingAnimation);
}

void SkeletonFigure::Update() {
    if (auto entry = track_)
        Advance(entry, Engine::Current().DeltaTime() * double(speed_));
}

bool SkeletonFigure::Raise(const std::shared_ptr<FigureTrack>& entry, bool start) {
    auto& own = start ? entry->onStart : entry->onComplete;
    if (own)
        own();
    auto& shared = start ? onStart : onComplete;
    if (shared)
        shared(*entry);
    return track_ == entry;
}

void SkeletonFigure::Advance(const std::shared_ptr<FigureTrack>& entry, double seconds) {
    if (!entry->started_) {
        entry->started_ = true;
        if (!Raise(entry, true))
            return;
    }
    double before = entry->time_;
    entry->time_ += seconds;
    const double length = entry->length_;
    long passes = 0;
    if (!entry->loop_)
        passes = !entry->completed_ && entry->time_ >= length - kEpsilon ? 1 : 0;
    else if (length <= kEpsilon)
        passes = 1;
    else
        passes = std::lround(std::floor((entry->time_ + kEpsilon) / length) - std::floor((before + kEpsilon) / length));
    for (long i = 0; i < passes; ++i) {
        entry->completed_ = true;
        if (!Raise(entry, false))
            return;
    }
}

}  // namespace Pellagon::Platform
