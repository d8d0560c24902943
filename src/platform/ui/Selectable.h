#pragma once

#include "platform/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace Pellagon::Platform::UI {

// The base of the widgets a pointer presses: interactable unless it or a canvas group above it
// says otherwise; its target graphic is tinted while pressed or not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerExitHandler {
public:
    static void DeclareFields(FieldList& fields);

    bool interactable = true;
    Graphic* targetGraphic = nullptr;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_; }

    void Awake() override;
    void Update() override { ApplyTint(); }
    void OnDisable() override;
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void ApplyTint();

private:
    bool pressed_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    static void DeclareFields(FieldList& fields) { Selectable::DeclareFields(fields); }

    Event<> onClick;
    void OnPointerClick(PointerEventData& data) override;
    // Clicks as a pointer would, when interactable.
    void Press();
};

}  // namespace Pellagon::Platform::UI
