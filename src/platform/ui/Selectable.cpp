/*
 * Tracks whether a widget is pressed and turns that, together with whether it is interactable,
 * into a tint on the target graphic. The pointer handlers change the flag and tint at once; Update
 * tints again, so a change in a canvas group above shows without a pointer event. A button's click
 * ends in Press, which tests interactability itself.
 */
#include "platform/ui/Selectable.h"

#include "platform/ActionScope.h"
#include "platform/ui/CanvasGroup.h"

namespace Pellagon::Platform::UI {

void Selectable::DeclareFields(FieldList& fields) {
    fields.Add("interactable", &Selectable::interactable)
        .Add("targetGraphic", &Selectable::targetGraphic)
        .Add("pressedColor", &Selectable::pressedColor)
        .Add("disabledColor", &Selectable::disabledColor);
}

void Selectable::Awake() {
    if (targetGraphic == nullptr)
        targetGraphic = Object().GetComponent<Graphic>();
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::Of(Object()).interactable;
}

void Selectable::ApplyTint() {
    if (targetGraphic == nullptr || targetGraphic->IsDestroyed())
        return;
    // Not interactable wins over pressed: a widget switched off while held shows disabledColor.
    targetGraphic->stateTint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : Color{};
}

void Selectable::OnDisable() {
    // Without this, a widget disabled while held would still count as pressed when enabled again.
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == 0)
        Press();
}

void Button::Press() {
    if (!IsInteractable())
        return;
    ActionScope action;  // the handlers are one action, also when pressed by code
    onClick.Raise();
    action.End();
}

}  // namespace Pellagon::Platform::UI
