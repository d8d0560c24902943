#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/ability/AbilityRows.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

class AddAbilityExpItem;
class ExpDotsItem;

// The allotment of free experience after a game: each of the four allotments moves a share of it
// onto the ability the player picks. The chain waits here until every allotment is used.
class AllotExpUI : public UIFramework::APanelController<PopPanelProperties>, public IPopUI {
public:
    std::vector<AddAbilityExpItem*> addAbilityExpItemList;  // the rows under the list, in order
    ExpDotsItem* expDotsItem = nullptr;
    Platform::UI::Button* nextBtn = nullptr;
    Platform::GameObject* list = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    IPopUI* popUIChecker() { return this; }

    void OnClickNextBtn();
    void OnExpChange();
    // Whether some ability shown can still take experience.
    bool AnyAbilityTakesExp() const;

protected:
    void Awake() override;
    void OnPropertiesSet() override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void SetAbilityListDatas();

    AbilityRows::Binding<AddAbilityExpItem> rows_;
    Event<>::Handle next_{}, exp_{};
};

}  // namespace Pellagon
