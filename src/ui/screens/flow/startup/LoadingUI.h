#pragma once

#include "platform/Event.h"
#include "platform/Routine.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The start-up screen: a progress bar rises while the configuration loads; once it is in memory the
// saved account is read, the music starts and the enter button leads to role creation or
// selection. A later showing goes straight to the enter button.
class LoadingUI : public UIFramework::APanelController<> {
public:
    static constexpr float kRiseSeconds = 3.0f;
    static constexpr float kRiseTo = 0.9f;
    static constexpr float kFinishSeconds = 0.1f;
    static constexpr double kPollSeconds = 0.1;
    // A configuration still loading this long after the bar stopped is logged and told once.
    static constexpr double kSlowLoadSeconds = 30;

    Platform::UI::Button* enterButton = nullptr;
    Platform::UI::Slider* progressSlider = nullptr;
    Platform::UI::Text* progressText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    // Raised once, when the configuration is in memory and the account loaded.
    Event<> OnLoaded;
    bool Loaded() const { return loaded_; }

    void Awake() override;
    void ShowSliderPanel(bool isSliderShow);
    void ShowEnterButton();

protected:
    void OnPropertiesSet() override;
    // A screen hidden before its bar is full has no bar to fill: the wait ends with it.
    void WhileHiding() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Platform::Routine WaitConfigFinish();
    void ShowProgress(float value);
    void OnClickEnterBtn();

    Platform::Tweener loadingAnimation;
    bool hasAnimation_ = false;
    bool firstShow = true;
    bool loaded_ = false;
    bool entered_ = false;  // one enter per showing
    Event<>::Handle enterClick_{};
};

}  // namespace Pellagon
