#pragma once

#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// The frame of a chosen club: it swells to 1.1 and back over a second each way, without end,
// while chosen; unchosen, it pauses at its own size. One sequence per frame, kept to restart.
class SelectionPulse {
public:
    static constexpr float kScale = 1.1f;
    static constexpr float kSeconds = 1.0f;

    static void Play(Platform::UI::RectTransform& frame, Platform::Sequence& seq, bool lit);
};

}  // namespace Pellagon
