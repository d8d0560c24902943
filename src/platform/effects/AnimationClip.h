#pragma once

#include "platform/Vector3.h"

#include <string>
#include <vector>

namespace Pellagon::Platform {

template <class T>
struct ClipKey {
    float time;  // seconds from the clip's start
    T value;
};

// A keyframed clip of an element's alpha, scale and position; a channel without keys is left
// alone. Between keys values run linearly; before the first and after the last they hold.
struct AnimationClip {
    std::string name;
    float length = 0;
    std::vector<ClipKey<float>> alpha;
    std::vector<ClipKey<Vector3>> scale;
    std::vector<ClipKey<Vector3>> position;
};

}  // namespace Pellagon::Platform
