/*
 * Works from the text outward, since each size depends on the one before.
 */
#include "ui/shell/dialogs/TipLayout.h"

#include "platform/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Pellagon {

void TipLayout::Rebuild(Platform::UI::Text& content, Platform::UI::RectTransform& bottomSpace,
                        Platform::UI::RectTransform& background) {
    using Platform::UI::LayoutRebuilder;
    LayoutRebuilder::ForceRebuildLayoutImmediate(Platform::UI::RectOf(content.Object()));
    // Text 60 high leaves 110 - 60 = 50; at 20 the result 90 is cut to 80, and from 90 up it stays
    // 20.
    const float spacer = std::clamp(kSpacerBudget - content.PreferredHeight(), kMinSpacer, kMaxSpacer);
    bottomSpace.SetSizeWithCurrentAnchors(1, spacer);
    LayoutRebuilder::ForceRebuildLayoutImmediate(background);
}

}  // namespace Pellagon
