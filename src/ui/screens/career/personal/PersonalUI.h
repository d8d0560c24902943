#pragma once

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ContractData.h"
#include "ui/shell/frame/APanelController.h"

#include <memory>
#include <vector>

namespace Pellagon {

class PersonGoalItem;

// The hub's personal tab: the role's prestige and money, its club and contract offers, and the
// goals of the running contract with the key goal last. Its figures are collected into the view
// record on every showing and drawn from there.
class PersonalUI : public UIFramework::APanelController<> {
public:
    Platform::UI::ScrollRect* scrollView = nullptr;
    Platform::UI::Text* prestigeNameLabel = nullptr;
    Platform::UI::Image* prestigeProgressFgImage = nullptr;
    Platform::UI::Image* prestigeProgressLightImage = nullptr;
    Platform::UI::Text* prestigeProgressNumLabel = nullptr;
    Platform::UI::Text* fanNumLabel = nullptr;
    Platform::UI::Text* nowMoneyNumLabel = nullptr;
    Platform::UI::Text* weeklyIncomeNumLabel = nullptr;
    Platform::UI::Text* weeklyExpenseNumLabel = nullptr;
    Platform::UI::Image* clubLogo = nullptr;
    Platform::UI::Text* clubName = nullptr;
    Platform::UI::Text* enterClubNumLabel = nullptr;
    Platform::UI::Button* contractButton = nullptr;
    Platform::UI::Button* talkButton = nullptr;
    Platform::UI::Button* changeClubButton = nullptr;
    Platform::GameObject* changeClubLockPanel = nullptr;
    Platform::UI::Text* redDotLabel = nullptr;
    Platform::GameObject* redDotPanel = nullptr;
    std::vector<PersonGoalItem*> goalItems;  // the rows under goalPanel, in order
    Platform::GameObject* goalPanel = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void InitDto();
    void RefreshGoalDto();
    void RefreshPrestige();
    void RefreshContract();
    void RefreshPersonalGoal();
    void AfterGetGoal();

    void OnClickContractButton();
    void OnClickTalkButton();
    void OnClickChangeClubButton();

protected:
    void Awake() override;
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void SetContractData();
    // The running contract; nothing when the role has none.
    static std::shared_ptr<Data::ContractData> Running();

    Event<>::Handle contractClick_{}, talkClick_{}, changeClubClick_{}, contractChange_{}, afterGetGoal_{};
};

}  // namespace Pellagon
