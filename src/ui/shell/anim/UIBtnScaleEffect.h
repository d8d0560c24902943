#pragma once

#include "platform/FieldList.h"
#include "platform/Routine.h"
#include "platform/Scene.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon {

// The press effect of a button: it shrinks while pressed and grows back on release. It counts in
// the fixed time step, so a press lasts as many frames whatever the frame rate.
class UIBtnScaleEffect : public Platform::Component,
                         public Platform::UI::IPointerDownHandler,
                         public Platform::UI::IPointerUpHandler {
public:
    static void DeclareFields(Platform::FieldList& fields);

    float _downScale = 0.85f;
    float _downDuration = 0.2f;
    float _upDuration = 0.15f;

    void OnPointerDown(Platform::UI::PointerEventData& data) override;
    void OnPointerUp(Platform::UI::PointerEventData& data) override;
    void OnDisable() override;

private:
    Platform::UI::RectTransform& Rect();
    Platform::Routine ScaleRoutine(float begin, float end, float duration);

    Platform::UI::RectTransform* rect_ = nullptr;
};

}  // namespace Pellagon
