/*
 * Gives the target one uniform scale chosen by the screen's shape, and keeps that scale for later
 * reading.
 */
#include "ui/shell/layout/FixScaleByScreenTComponent.h"

#include "ui/shell/layout/RectTransformExtensions.h"
#include "ui/shell/layout/ScreenFit.h"

namespace Pellagon {

// Only the inputs are declared; scaleY is a result that FixScreen overwrites on each call.
void FixScaleByScreenTComponent::DeclareFields(Platform::FieldList& fields) {
    fields.Add("target", &FixScaleByScreenTComponent::target)
        .Add("scale219", &FixScaleByScreenTComponent::scale219)
        .Add("scale169", &FixScaleByScreenTComponent::scale169);
}

float FixScaleByScreenTComponent::FixScreen() {
    scaleY = ScreenFitValue(scale169, scale219);
    RectTransformExtensions::SetLocalScale(target != nullptr ? *target : Platform::UI::RectOf(Object()), scaleY);
    return scaleY;
}

}  // namespace Pellagon
