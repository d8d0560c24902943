#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/flow/hub/HubTargets.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon::Testing {

// The cool-down screen: its video button clears the cool-down, hiding the screen with a tip when
// that worked, else showing the answer.
class MatchCdUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* videoBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle click_{};
};

// The recovery screen's energy page: its video button tops the role's energy up through the
// rewarded video and hides the screen; its close button hides it and steps the chain.
class RecoverUI : public UIFramework::APanelController<RecoverUIProperties>, public IPopUI {
public:
    Platform::UI::Button* adBtn = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    static void DeclareFields(Platform::FieldList& fields);

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickAdBtn();

    Event<>::Handle ad_{};
    Event<>::Handle close_{};
};

// The screens a round hands over to: the cool-down and the recovery screens.
void RegisterRoundStandIns();

}  // namespace Pellagon::Testing
