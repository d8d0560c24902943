/*
 * Resizes the target vertically to suit the screen's shape, leaving its width alone; the blending
 * itself is done by ScreenFitValue.
 */
#include "ui/shell/layout/FixHeightByScreenTComponent.h"

#include "ui/shell/layout/RectTransformExtensions.h"
#include "ui/shell/layout/ScreenFit.h"

namespace Pellagon {

void FixHeightByScreenTComponent::DeclareFields(Platform::FieldList& fields) {
    fields.Add("target", &FixHeightByScreenTComponent::target)
        .Add("height219", &FixHeightByScreenTComponent::height219)
        .Add("height169", &FixHeightByScreenTComponent::height169);
}

void FixHeightByScreenTComponent::FixScreen() {
    // With the default heights of 180 and 190, a screen halfway between the two shapes gets 185.
    RectTransformExtensions::SetSizeDeltaHeight(target != nullptr ? *target : Platform::UI::RectOf(Object()),
                                                ScreenFitValue(height169, height219));
}

}  // namespace Pellagon
