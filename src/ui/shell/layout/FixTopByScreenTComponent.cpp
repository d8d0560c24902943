/*
 * Places the target's top edge by the screen's shape, leaving the horizontal offset unchanged.
 */
#include "ui/shell/layout/FixTopByScreenTComponent.h"

#include "ui/shell/layout/RectTransformExtensions.h"
#include "ui/shell/layout/ScreenFit.h"

namespace Pellagon {

void FixTopByScreenTComponent::DeclareFields(Platform::FieldList& fields) {
    fields.Add("target", &FixTopByScreenTComponent::target)
        .Add("top219", &FixTopByScreenTComponent::top219)
        .Add("top169", &FixTopByScreenTComponent::top169);
}

void FixTopByScreenTComponent::FixScreen() {
    // SetTop negates the blended value, so a larger top169 or top219 puts the edge lower.
    RectTransformExtensions::SetTop(target != nullptr ? *target : Platform::UI::RectOf(Object()),
                                    ScreenFitValue(top169, top219));
}

}  // namespace Pellagon
