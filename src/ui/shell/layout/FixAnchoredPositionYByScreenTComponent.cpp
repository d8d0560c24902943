/*
 * Sets a rectangle's anchored y to the value ScreenFitValue gives for y169 and y219. Enabling does
 * this only with fixOnEnable set; otherwise FixScreen has to be called.
 */
#include "ui/shell/layout/FixAnchoredPositionYByScreenTComponent.h"

#include "ui/shell/layout/RectTransformExtensions.h"
#include "ui/shell/layout/ScreenFit.h"

namespace Pellagon {

void FixAnchoredPositionYByScreenTComponent::DeclareFields(Platform::FieldList& fields) {
    fields.Add("target", &FixAnchoredPositionYByScreenTComponent::target)
        .Add("y219", &FixAnchoredPositionYByScreenTComponent::y219)
        .Add("y169", &FixAnchoredPositionYByScreenTComponent::y169)
        .Add("fixOnEnable", &FixAnchoredPositionYByScreenTComponent::fixOnEnable);
}

// Computes afresh on each call and stores the result for FixScreen, moving nothing itself.
float FixAnchoredPositionYByScreenTComponent::GetFixY() {
    fixY = ScreenFitValue(y169, y219);
    return fixY;
}

float FixAnchoredPositionYByScreenTComponent::FixScreen() {
    GetFixY();
    // Without a target the component's own rectangle is moved.
    RectTransformExtensions::SetAnchoredPositionY(target != nullptr ? *target : Platform::UI::RectOf(Object()), fixY);
    return fixY;
}

void FixAnchoredPositionYByScreenTComponent::OnEnable() {
    if (fixOnEnable)
        FixScreen();
}

}  // namespace Pellagon
