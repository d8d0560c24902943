#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/ability/AbilityRows.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

class MyAbilityUIItem;

// The role's abilities with their levels and progress, read only; opened from the main screen.
class MyAbilityUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    Platform::GameObject* list = nullptr;
    std::vector<MyAbilityUIItem*> abilityExpItemList;  // the rows under the list, in order

    static void DeclareFields(Platform::FieldList& fields);

    void OnCloseBtn();

protected:
    void Awake() override;
    void OnPropertiesSet() override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    AbilityRows::Binding<MyAbilityUIItem> rows_;
    Event<>::Handle close_{};
};

}  // namespace Pellagon
