#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/frame/APanelController.h"

#include <functional>
#include <string>

namespace Pellagon {

class WelcomeUIProperties : public UIFramework::PanelProperties {
public:
    ConfTeamEnum TeamId = ConfTeamEnum::NONE;
    std::string SayText;
    std::string ContentTitle;
    std::string ContentText;
    std::function<void()> OnCloseAction;
};

// The greeting of a new role at its club, over the hub; its close button appears once the greeting
// has been typed.
class WelcomeUI : public UIFramework::APanelController<WelcomeUIProperties> {
public:
    static constexpr double kCloseShownAt = 2.9;

    Platform::UI::Text* sayText = nullptr;
    Platform::UI::Text* contentTitle = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::Image* teamLogoImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Image* girlImage = nullptr;
    Platform::UI::CanvasGroup* speakPanel = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    // The welcome of the logged-in role at its club; closing it opens the first contract.
    static void ShowForCurrentRole();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void PlayAnim();
    void OnClickCloseBtn();

    Platform::Sequence seq;
    Event<>::Handle click_{};
    bool closed_ = false;  // one close per showing
};

}  // namespace Pellagon
