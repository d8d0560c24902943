/*
 * Gathers the choices for a new role and passes them on in one dto. OnPropertiesSet first resets
 * them all: the country from the device, the first start template, the pitcher duty and a
 * generated name. After that a tapped row raises an event of ActionManager::CreateUI; the rows
 * listen to it to move the light and the screen listens to record the choice, so a tap needs no
 * direct call between them. The enter button packs what was recorded and opens TeamSelectUI.
 */
#include "ui/screens/career/create/CreateUI.h"

#include "foundation/config/CellText.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/hollin/Platform.h"
#include "state/NameGenerator.h"
#include "state/dtos/CreateRoleDto.h"
#include "ui/UIPorts.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/startup/TeamSelectUI.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <fmt/format.h>

#include <map>
#include <utility>

namespace Pellagon {
namespace {

// Rows are kept between showings: made from the template only while there are fewer than needed,
// the surplus hidden.
template <class Row>
void FillRows(std::vector<Row*>& rows, Row& prefab, Platform::GameObject& root, std::size_t needed) {
    // With 5 rows kept and 3 needed nothing is made and the last two are hidden; with 2 kept, one
    // copy is added.
    while (rows.size() < needed) {
        Platform::GameObject& copy = root.OwnerScene().Instantiate(prefab.Object(), &root);
        rows.push_back(copy.GetComponent<Row>());
    }
    // Awake switches the templates off, so the rows in use are switched on explicitly here.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->Object().SetActive(i < needed);
}

}  // namespace

void CreateUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("namePanel/inputField", &CreateUI::inputField)
        .Bind("namePanel/randomNameBtn", &CreateUI::randomNameBtn)
        .Bind("enterBtn", &CreateUI::enterBtn)
        .Bind("returnBtn", &CreateUI::returnBtn)
        .Bind("countryList/itemPrefab", &CreateUI::selectCountryItemPrefab)
        .Bind("countryList/viewport/items", &CreateUI::selectCountryItemRoot)
        .Bind("playerList/itemPrefab", &CreateUI::selectPlayerItemPrefab)
        .Bind("playerList/viewport/items", &CreateUI::selectPlayerItemRoot);
}

// Duty rows are already part of the screen, so they are collected once here; country and player
// rows are copied from their templates by FillRows.
void CreateUI::Awake() {
    APanelController::Awake();
    selectCountryItemPrefab->Object().SetActive(false);
    selectPlayerItemPrefab->Object().SetActive(false);
    selectPlayerDutyItemList = Object().GetComponentsInChildren<SelectPlayerDutyItem>(true);
}

void CreateUI::OnPropertiesSet() {
    entered_ = false;
    InitCountry();
    InitPlayer();
    InitDutys();
    InitUserName();
}

// Preselects the country whose code equals the upper-cased device code, so a device giving "us"
// matches a row with "US". The table's own codes are compared as written.
void CreateUI::InitCountry() {
    const std::string device = boost::algorithm::to_upper_copy(Hollin::Platform::GetCountryCode());
    const ConfRows<ConfCountry> countries = ConfigManger::Instance().GetConfCountriesForCreateRole();
    std::map<std::string, ConfCountryEnum, std::less<>> byCode;
    // try_emplace keeps the first row of a repeated code; later ones are only logged, yet still
    // get a row on the screen.
    for (const auto& country : countries)
        if (!byCode.try_emplace(country->Code, static_cast<ConfCountryEnum>(country->Id)).second)
            BaseDebug::LogWarning(fmt::format(ScreenTexts::DuplicateCountryCode, country->Code));
    const auto found = byCode.find(device);
    // The fallback is taken without looking for it in the table; if it is not offered there, it is
    // still the recorded choice but no row lights.
    selectCreateCountryId = found != byCode.end() ? found->second : kFallbackCountry;
    // Must come before the loop, which indexes one row per country.
    FillRows(selectCountryItemList, *selectCountryItemPrefab, *selectCountryItemRoot, countries.size());
    for (std::size_t i = 0; i < countries.size(); ++i)
        selectCountryItemList[i]->SetData(*countries[i], static_cast<ConfCountryEnum>(countries[i]->Id) == selectCreateCountryId);
}

void CreateUI::InitPlayer() {
    const ConfRows<ConfRoles>& templates = ConfigManger::Instance().GetAllConfRoles();
    // Without templates front() would be undefined, so the method stops here; selectStartRoleId
    // and the rows keep what they had.
    if (templates.empty()) {
        BaseDebug::LogError(ScreenTexts::NoStartTemplates);
        return;
    }
    selectStartRoleId = templates.front()->Id;
    FillRows(selectPlayerItemList, *selectPlayerItemPrefab, *selectPlayerItemRoot, templates.size());
    for (std::size_t i = 0; i < templates.size(); ++i)
        selectPlayerItemList[i]->SetData(*templates[i], templates[i]->Id == selectStartRoleId);
}

// Sets the recorded duty and the lights directly, without raising the event, so the two must name
// the same duty.
void CreateUI::InitDutys() {
    selectPlayerDuty = PlayerDuty::PITCHER;
    for (SelectPlayerDutyItem* row : selectPlayerDutyItemList)
        row->SetData(row->PlayerDutyOf() == PlayerDuty::PITCHER);
}

// Also serves the random button, and replaces whatever the player has typed.
void CreateUI::InitUserName() { inputField->SetText(NameGenerator::GetOneName()); }

void CreateUI::AddListeners() {
    // The order random, enter, return is what RemoveListeners relies on when it takes the handles
    // by index.
    clicks_ = {randomNameBtn->onClick.Add([this] { OnClickRandomName(); }),
               enterBtn->onClick.Add([this] { OnClickEnterBtn(); }),
               returnBtn->onClick.Add([this] { OnClickReturnBtn(); })};
    roleChosen_ = ActionManager::CreateUI::selectRole.Add([this](const ConfRoles& row) { selectStartRoleId = row.Id; });
    countryChosen_ = ActionManager::CreateUI::selectCountry.Add(
        [this](const ConfCountry& row) { selectCreateCountryId = static_cast<ConfCountryEnum>(row.Id); });
    dutyChosen_ = ActionManager::CreateUI::selectPlayerDuty.Add([this](PlayerDuty duty) { selectPlayerDuty = duty; });
}

void CreateUI::RemoveListeners() {
    // at() throws on an empty list, so each call needs an AddListeners before it; clear() below
    // empties the list again.
    randomNameBtn->onClick.Remove(clicks_.at(0));
    enterBtn->onClick.Remove(clicks_.at(1));
    returnBtn->onClick.Remove(clicks_.at(2));
    clicks_.clear();
    ActionManager::CreateUI::selectRole.Remove(roleChosen_);
    ActionManager::CreateUI::selectCountry.Remove(countryChosen_);
    ActionManager::CreateUI::selectPlayerDuty.Remove(dutyChosen_);
}

void CreateUI::OnClickRandomName() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::CreateUIId, ScreenTexts::RandomNameButtonName);
    AudioManager::Instance().PlayEffect(ScreenTexts::RandomNameSound, 1);
    InitUserName();
}

void CreateUI::OnClickEnterBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::CreateUIId, ScreenTexts::EnterButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // exchange returns the old flag while setting it: the first tap reads false and goes on, a
    // second reads true and stops after its log and sound. OnPropertiesSet clears the flag.
    if (std::exchange(entered_, true))
        return;
    DTOs::CreateRoleDto choices;
    choices.name = std::string(CellText::TrimSpace(inputField->GetText()));
    choices.startRoleId = selectStartRoleId;
    // Only the pitcher duty gives a position; any other gives None, and the duty itself travels in
    // choices.duty.
    choices.pos = selectPlayerDuty == PlayerDuty::PITCHER ? Sim::Position::P : Sim::Position::None;
    choices.country = selectCreateCountryId;
    choices.duty = selectPlayerDuty;
    // The name given when the screen was opened goes along in the dto; the return button does not
    // read it.
    choices.enterUiName = properties->lastUIName;
    UIController& ui = UIController::Instance();
    ui.HidePanel<CreateUI>();
    ui.ShowPanel<TeamSelectUI>(std::make_shared<TeamSelectUIData>(std::move(choices)));
    UIPorts::ScreenServices.Get()->LogCreateRole();
}

// Closes the open panels and goes to LoadingUI; the choices are handed to no one.
void CreateUI::OnClickReturnBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::CreateUIId, ScreenTexts::ReturnButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().CloseAll();
    UIController::Instance().ShowPanel<LoadingUI>();
}

}  // namespace Pellagon
