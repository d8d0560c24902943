/*
 * Plays a keyframed clip onto an optional group and transform. SetClip sorts the keys, which the
 * lookup in At relies on; Play applies the first pose, and Update then moves the time by each
 * frame's delta, forwards or backwards, and samples again until the end is reached.
 */
#include "platform/effects/ClipAnimation.h"

#include "platform/Engine.h"
#include "platform/tween/TweenValue.h"

#include <algorithm>
#include <cmath>

namespace Pellagon::Platform {
namespace {

// Needs at least one key, which Sample checks. The search finds the first key strictly later than
// the time, so the two neighbours never share a time and the division is by more than zero. With
// keys 0 at 0 s and 1 at 2 s, 0.5 s gives 0.25.
template <class T>
T At(const std::vector<ClipKey<T>>& keys, float time) {
    auto after = std::find_if(keys.begin(), keys.end(), [time](const ClipKey<T>& k) { return k.time > time; });
    if (after == keys.begin())
        return keys.front().value;
    if (after == keys.end())
        return keys.back().value;
    const ClipKey<T>& a = *(after - 1);
    const ClipKey<T>& b = *after;
    return TweenValue<T>::Lerp(a.value, b.value, (time - a.time) / (b.time - a.time));
}

}  // namespace

void ClipAnimation::SetClip(AnimationClip clip) {
    // The stable sort keeps keys of equal time in their given order; from that time on, the last
    // of them applies.
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    std::stable_sort(clip.alpha.begin(), clip.alpha.end(), byTime);
    std::stable_sort(clip.scale.begin(), clip.scale.end(), byTime);
    std::stable_sort(clip.position.begin(), clip.position.end(), byTime);
    clip_ = std::move(clip);
    playing_ = false;
}

void ClipAnimation::Play(bool reversed) {
    reversed_ = reversed;
    playing_ = true;
    time_ = reversed ? clip_.length : 0;
    // Applied now, so the starting pose does not wait for the next Update.
    Sample(time_);
}

void ClipAnimation::Sample(float time) {
    if (group && !clip_.alpha.empty())
        group->SetAlpha(At(clip_.alpha, time));
    if (transform && !clip_.scale.empty())
        transform->SetLocalScale(At(clip_.scale, time));
    if (transform && !clip_.position.empty())
        transform->SetLocalPosition(At(clip_.position, time));
}

void ClipAnimation::Update() {
    if (!playing_)
        return;
    float dt = Engine::Current().DeltaTime();
    time_ = std::clamp(time_ + (reversed_ ? -dt : dt), 0.0f, clip_.length);
    // Summed float frame times may fall a hair short of the end they add up to.
    float end = reversed_ ? 0.0f : clip_.length;
    // Snapping to the exact end makes the last sample show the final pose.
    bool ended = std::abs(time_ - end) < 1e-5f;
    if (ended)
        time_ = end;
    Sample(time_);
    if (ended)
        playing_ = false;
}

}  // namespace Pellagon::Platform
