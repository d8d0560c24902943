#pragma once

#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"

namespace Pellagon {

// The highlight of a chosen row: it appears a little large and clear, then fades in while it
// shrinks to its size. One sequence per row, killed by the next light or hide.
class SelectionLight {
public:
    static constexpr float kStartScale = 1.2f;
    static constexpr float kSeconds = 0.5f;

    static void Show(Platform::UI::Image& box, Platform::Sequence& seq);
    static void Hide(Platform::UI::Image& box, Platform::Sequence& seq);
};

}  // namespace Pellagon
