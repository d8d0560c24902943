/*
 * Holds the state of the role creation screen: the bound widgets, the lists of choice rows and the
 * values chosen so far. The Init methods set each value together with the matching row's light,
 * and the event handlers then keep the values current. The enter button reads only these values
 * and the name field, not the rows.
 */
#pragma once

#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/create/CreateUIProperties.h"
#include "ui/screens/career/create/SelectCountryItem.h"
#include "ui/screens/career/create/SelectPlayerDutyItem.h"
#include "ui/screens/career/create/SelectPlayerItem.h"
#include "ui/shell/frame/APanelController.h"

#include <vector>

namespace Pellagon {

// The first screen of a new role: its name, start template, country and duty. It only gathers the
// choices and hands them to the club choice, which makes the role.
class CreateUI : public UIFramework::APanelController<CreateUIProperties> {
public:
    static constexpr ConfCountryEnum kFallbackCountry = ConfCountryEnum::US;

    Platform::UI::InputField* inputField = nullptr;
    Platform::UI::Button* randomNameBtn = nullptr;
    Platform::UI::Button* enterBtn = nullptr;
    Platform::UI::Button* returnBtn = nullptr;
    // A ConfRoles id; the 1 lasts only until InitPlayer puts the first template's id here.
    int selectStartRoleId = 1;
    PlayerDuty selectPlayerDuty = PlayerDuty::PITCHER;
    ConfCountryEnum selectCreateCountryId = kFallbackCountry;
    // May be longer than the country table, since surplus rows are hidden and not removed; do not
    // take its size as the number of countries.
    std::vector<SelectCountryItem*> selectCountryItemList;
    SelectCountryItem* selectCountryItemPrefab = nullptr;
    Platform::GameObject* selectCountryItemRoot = nullptr;
    std::vector<SelectPlayerItem*> selectPlayerItemList;
    SelectPlayerItem* selectPlayerItemPrefab = nullptr;
    Platform::GameObject* selectPlayerItemRoot = nullptr;
    std::vector<SelectPlayerDutyItem*> selectPlayerDutyItemList;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;

    void InitCountry();
    void InitPlayer();
    void InitDutys();
    void InitUserName();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickRandomName();
    void OnClickEnterBtn();
    void OnClickReturnBtn();

    // Filled by AddListeners, read by position in RemoveListeners.
    std::vector<Event<>::Handle> clicks_;
    bool entered_ = false;  // one enter per showing
    Event<const ConfRoles&>::Handle roleChosen_{};
    Event<const ConfCountry&>::Handle countryChosen_{};
    Event<PlayerDuty>::Handle dutyChosen_{};
};

}  // namespace Pellagon
