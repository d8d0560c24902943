#pragma once

#include <functional>

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// The announcement flight of one draft pick or Hall-of-Fame inductee: in from the right, and out
// to the left unless it is the player's own row, which stays.
class RowFlight {
public:
    static constexpr float OffRight = 720;
    static constexpr float OffLeft = -720;

    static void Fly(Platform::Sequence& flySeq, Platform::GameObject& row, Platform::UI::RectTransform& panel, bool stays,
                    std::function<void()> endCallback);
    static void Clear(Platform::Sequence& flySeq, Platform::GameObject& row, Platform::UI::RectTransform& panel);
};

}  // namespace Pellagon
