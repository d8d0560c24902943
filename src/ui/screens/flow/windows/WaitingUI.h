#pragma once

#include "platform/Vector2.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/windows/WatingUIProperties.h"
#include "ui/shell/frame/APanelController.h"

#include <array>

namespace Pellagon {

// The busy overlay: a runner goes round the bases and one to six dots cycle until its opener
// hides it, or until its time-out has passed in real time.
class WaitingUI : public UIFramework::APanelController<WatingUIProperties> {
public:
    static constexpr int MaxDots = 6;
    static constexpr float DotCycleSeconds = 1.8f;
    static constexpr float BaseSeconds = 0.5f;
    // First, second, third base and home.
    static constexpr std::array<Platform::Vector2, 4> BASE_POSES{
        {Platform::Vector2{80, -226}, Platform::Vector2{0, -146}, Platform::Vector2{-80, -226}, Platform::Vector2{0, -306}}};

    Platform::UI::Text* dotText = nullptr;
    Platform::UI::Image* runner = nullptr;
    int dotCount = 0;
    Platform::Tweener dotTween;
    Platform::Sequence runnerTween;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void WhileHiding() override { KillTweens(); }

private:
    void UpdateDots();
    void PlaceRunner(int base);
    void KillTweens();

    Platform::Sequence timeout_;
};

}  // namespace Pellagon
