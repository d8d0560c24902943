#pragma once

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// The tooltips' shared layout pass: the spacer under the text shrinks as the text grows.
class TipLayout {
public:
    static constexpr float kSpacerBudget = 110;
    static constexpr float kMinSpacer = 20;
    static constexpr float kMaxSpacer = 80;

    // Lays the content out, sizes the spacer, then lays the background out.
    static void Rebuild(Platform::UI::Text& content, Platform::UI::RectTransform& bottomSpace,
                        Platform::UI::RectTransform& background);
};

}  // namespace Pellagon
