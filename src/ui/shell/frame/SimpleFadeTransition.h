#pragma once

#include "platform/ui/CanvasGroup.h"
#include "ui/shell/frame/ATransitionComponent.h"

namespace UIFramework {

// Fades the screen's group alpha in (0 to 1) or out (1 to 0) over fadeDuration seconds of scaled
// time. Either way the group ends at alpha 1, the screen's own hide having deactivated it.
class SimpleFadeTransition : public ATransitionComponent {
public:
    static void DeclareFields(Pellagon::Platform::FieldList& fields);

    float fadeDuration = 0.5f;
    bool fadeOut = false;

    void Animate(Pellagon::Platform::UI::RectTransform& target, std::function<void()> callWhenFinished) override;
    void Update() override;

private:
    void Finish();

    Pellagon::Platform::UI::CanvasGroup* canvasGroup = nullptr;
    float timer = 0;
    std::function<void()> currentAction;
    Pellagon::Platform::GameObject* currentTarget = nullptr;
    float startValue = 0;
    float endValue = 1;
    bool shouldAnimate = false;
};

}  // namespace UIFramework
