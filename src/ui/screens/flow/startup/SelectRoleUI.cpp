/*
 * Runs the role selection screen: it keeps one current role, shows it on a card with an
 * information block, and enters, deletes or leaves from there. OnSelectRoleChanged is the centre,
 * reached from the opening, from list taps through ActionManager and after a deletion; it updates
 * the current role, the cards, the animations and the list in that order. A second, fake card
 * shows the role being left while the real one shows the new role. selectRoleId and roleMiniData
 * are set together there, and the button handlers rely on them. Without any saved role the screen
 * gives way to creation.
 */
#include "ui/screens/flow/startup/SelectRoleUI.h"

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/UIDataManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/ui/LayoutRebuilder.h"
#include "state/DataManager.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "career/IRoleManager.h"
#include "state/rules/GameUtil.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/hub/NavigationUIProperties.h"
#include "ui/screens/flow/startup/LoadingUI.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace Pellagon {
namespace {

// Gives the new texts a moment to settle before RebuildInfoLayout measures them.
constexpr double LayoutDelaySeconds = 0.1;

Data::DataManager& Saved() { return Data::DataManager::Instance(); }

// The lookup's result is dropped because the pointer tells the same: it starts null, and callers
// take null to mean that no such role is saved.
std::shared_ptr<Data::RoleMiniData> SummaryOf(int roleId) {
    std::shared_ptr<Data::RoleMiniData> summary;
    Saved().TryGetRoleMiniData(roleId, summary);
    return summary;
}

std::string Rate(float value) { return fmt::format(fmt::runtime(UIUtil::Local(ScreenTexts::KeyRateFormat)), value); }

// Shared by the real and the fake card, so the two look alike when one slides over the other.
void FillCard(const Data::RoleMiniData& summary, Platform::UI::Image& icon, Platform::UI::Text& number,
              Platform::UI::Text& level, PropertyGraph& graph) {
    level.SetText(std::to_string(summary.abilityTotalLevel));
    graph.PlayAni(UIDataManager::Instance().GetRadarDataArray(summary.roleId), true);
    icon.SetSprite(IconUtil::GetRoleIcon(summary.Portrait()).name);
    // A list item's view data is built from a copy of the summary just to borrow its number and
    // colour, which keeps the card in line with the role's entry in the list.
    VOSelectRoleItemData look(false, std::make_shared<Data::RoleMiniData>(summary));
    number.SetText(std::to_string(look.number));
    number.color = Platform::Color{look.NumberColor.r, look.NumberColor.g, look.NumberColor.b, look.NumberColor.a};
}

}  // namespace

// The paths follow the template's object tree, so renaming an object there breaks its binding
// here. Some members are spelled unlike their paths: eraText fills line3PitcherREAText and the
// fake card's numberText fills fakeNnumberText.
void SelectRoleUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("cards/card/roleIcon", &SelectRoleUI::roleIcon)
        .Bind("cards/card/numberText", &SelectRoleUI::numberText)
        .Bind("cards/card/abilityLevelText", &SelectRoleUI::abilityLevelText)
        .Bind("cards/card/propertyGraph", &SelectRoleUI::propertyGraph)
        .Bind("cards/fakeCard/roleIcon", &SelectRoleUI::fakeRoleIcon)
        .Bind("cards/fakeCard/numberText", &SelectRoleUI::fakeNnumberText)
        .Bind("cards/fakeCard/abilityLevelText", &SelectRoleUI::fakeAbilityLevelText)
        .Bind("cards/fakeCard/propertyGraph", &SelectRoleUI::fakePropertyGraph)
        .Bind("roleInfo", &SelectRoleUI::roleInfo)
        .Bind("roleInfo/line1/nameText", &SelectRoleUI::line1NameText)
        .Bind("roleInfo/line1/countryIcon", &SelectRoleUI::line1CountryIcon)
        .Bind("roleInfo/line1/ageText", &SelectRoleUI::line1AgeText)
        .Bind("roleInfo/line2/clubText", &SelectRoleUI::line2ClubText)
        .Bind("roleInfo/line2/leagueText", &SelectRoleUI::line2LeagueText)
        .Bind("roleInfo/line3Pitcher", &SelectRoleUI::line3Pitcher)
        .Bind("roleInfo/line3Pitcher/gText", &SelectRoleUI::line3PitcherGText)
        .Bind("roleInfo/line3Pitcher/soText", &SelectRoleUI::line3PitcherSOText)
        .Bind("roleInfo/line3Pitcher/eraText", &SelectRoleUI::line3PitcherREAText)
        .Bind("roleInfo/line3Batter", &SelectRoleUI::line3Batter)
        .Bind("roleInfo/line3Batter/gText", &SelectRoleUI::line3BatterGText)
        .Bind("roleInfo/line3Batter/hrText", &SelectRoleUI::line3BatterHRText)
        .Bind("roleInfo/line3Batter/avgText", &SelectRoleUI::line3BatterAVGText)
        .Bind("roleInfo/line4Pitcher", &SelectRoleUI::line4Pitcher)
        .Bind("roleInfo/line4Pitcher/championText", &SelectRoleUI::line4PitcherChampionText)
        .Bind("roleInfo/line4Pitcher/mvpText", &SelectRoleUI::line4PitcherMVPText)
        .Bind("roleInfo/line4Batter", &SelectRoleUI::line4Batter)
        .Bind("roleInfo/line4Batter/championText", &SelectRoleUI::line4BatterChampionText)
        .Bind("roleInfo/line4Batter/mvpText", &SelectRoleUI::line4BatterMVPText)
        .Bind("enterBtn", &SelectRoleUI::enterBtn)
        .Bind("deleteBtn", &SelectRoleUI::deleteBtn)
        .Bind("returnBtn", &SelectRoleUI::returnBtn)
        .Bind("placeList", &SelectRoleUI::selectRoleListView);
}

void SelectRoleUI::Awake() {
    APanelController::Awake();
    anim = Object().GetComponent<SelectRoleUIAnim>();  // a template may leave the animations out
}

// Without a saved role there is nothing to choose: creation takes the screen's place.
void SelectRoleUI::OnPropertiesSet() {
    // Entering sets this flag, so it must be cleared for a new showing or the enter button would
    // stay dead.
    acted_ = false;
    if (Saved().RoleMiniDataList().empty()) {
        BaseDebug::LogError(ScreenTexts::NoRoleToSelect);
        return;
    }
    GameUtil::ClearAllManager();
}

void SelectRoleUI::AfterActive() {
    if (Saved().RoleMiniDataList().empty()) {
        UIController& ui = UIController::Instance();
        ui.HidePanel<SelectRoleUI>();
        ui.OpenPanel(std::string(ScreenTexts::CreateUIId));
        return;
    }
    const auto account = FastLink::GameData();
    // Without an account the id is 0; an id that has no saved summary makes OnSelectRoleChanged
    // fall back to the first role.
    OnSelectRoleChanged(account ? account->lastPlayedRole : 0);
    UpdateListView();
}

void SelectRoleUI::WhileHiding() {
    // The delayed rebuild must not run on a hidden screen. Dropping the handle afterwards keeps a
    // later hide from stopping the same routine again.
    if (_layoutRoutine)
        StopRoutine(*_layoutRoutine);
    _layoutRoutine.reset();
}

void SelectRoleUI::AddListeners() {
    enter_ = enterBtn->onClick.Add([this] { OnClickEnterBtn(); });
    delete_ = deleteBtn->onClick.Add([this] { OnClickDeleteBtn(); });
    return_ = returnBtn->onClick.Add([this] { OnClickReturnBtn(); });
    // A slot opened in a list item changes the places but not the chosen role, so refreshing the
    // list is enough.
    slot_ = ActionManager::SelectRoleUI::OnCreateSlot.Add([this] { UpdateListView(); });
    chosen_ = ActionManager::SelectRoleUI::OnSelectRole.Add([this](int roleId) { OnSelectRoleChanged(roleId); });
}

void SelectRoleUI::RemoveListeners() {
    enterBtn->onClick.Remove(enter_);
    deleteBtn->onClick.Remove(delete_);
    returnBtn->onClick.Remove(return_);
    ActionManager::SelectRoleUI::OnCreateSlot.Remove(slot_);
    ActionManager::SelectRoleUI::OnSelectRole.Remove(chosen_);
}

// Accepts an unknown id: the first saved role then stands in for it, and with no role at all the
// current selection is left untouched. The id actually used is therefore summary->roleId, not the
// argument.
void SelectRoleUI::OnSelectRoleChanged(int roleId) {
    // Taken before selectRoleId is overwritten, because the slide needs both the role being left
    // and the new one.
    const int previous = selectRoleId;
    std::shared_ptr<Data::RoleMiniData> summary = SummaryOf(roleId);
    if (!summary)
        summary = Saved().FirstRoleMiniData();
    if (!summary)
        return;
    roleMiniData = summary;
    selectRoleId = summary->roleId;
    PlayRoleSlideAnim(previous, selectRoleId);
    SetRealRole(*summary);
    // The callback holds its own reference to the summary, so the data outlives a change of
    // roleMiniData made while the animation is still running.
    if (anim != nullptr)
        anim->PlayInfoShowAnim([this, summary] { SetPlayerMiniData(*summary); });
    // Comes after the slide, which compares positions in the list as it stood before this refresh.
    UpdateListView();
}

void SelectRoleUI::UpdateListView() { selectRoleListView->SetData(selectRoleId); }

void SelectRoleUI::SetRealRole(const Data::RoleMiniData& summary) {
    FillCard(summary, *roleIcon, *numberText, *abilityLevelText, *propertyGraph);
}

void SelectRoleUI::SetFakeRole(const Data::RoleMiniData& summary) {
    FillCard(summary, *fakeRoleIcon, *fakeNnumberText, *fakeAbilityLevelText, *fakePropertyGraph);
}

// Works out the slide's direction from where the two roles stand in the list, and puts the old
// role on the fake card first.
void SelectRoleUI::PlayRoleSlideAnim(int lastRoleId, int nowRoleId) {
    if (anim == nullptr)
        return;
    const std::vector<VOSelectRoleItemData> places = selectRoleListView->GetSelectRoleListViewList();
    // With no places there are no positions to compare, so a fixed pair of flags is passed and the
    // fake card is left as it was.
    if (places.empty()) {
        anim->PlayRoleSlideAnim(true, true);
        return;
    }
    // An id not in the list gets places.size(), one past the last index, and so counts as standing
    // after every place.
    auto indexOf = [&](int id) {
        return std::find_if(places.begin(), places.end(), [id](const auto& place) { return place.roleId == id; }) -
               places.begin();
    };
    // A role just deleted may have no summary any more; the fake card then keeps its earlier
    // content.
    if (auto last = SummaryOf(lastRoleId))
        SetFakeRole(*last);
    // With places 3, 5 and 8, going from 3 to 8 compares 0 < 2 and passes true; going back passes
    // false, as does choosing the same role again.
    anim->PlayRoleSlideAnim(indexOf(lastRoleId) < indexOf(nowRoleId));
}

// Fills the information block from one summary. It runs as the callback of the info animation, so
// it works from the summary handed to it and not from the current selection.
void SelectRoleUI::SetPlayerMiniData(const Data::RoleMiniData& summary) {
    const auto duty = static_cast<PlayerDuty>(summary.duty);
    const std::size_t abilities = ConfigManger::Instance().GetAllConfAbility(duty).size();
    // The level is the mean over the abilities configured for this duty, in whole numbers: a total
    // of 437 over 6 abilities gives 72. An empty configuration gives 0 instead of a division by
    // zero.
    abilityLevelText->SetText(std::to_string(abilities == 0 ? 0 : summary.abilityTotalLevel / int(abilities)));
    line1NameText->SetText(summary.name.value_or(std::string()));
    line1CountryIcon->SetSprite(IconUtil::GetCountryIcon(summary.country).name);
    line1AgeText->SetText(fmt::format(fmt::runtime(UIUtil::Local(ScreenTexts::KeyRoleAge)), summary.age));
    const auto club = ConfigManger::Instance().GetConfTeamByID(summary.clubId);
    const auto match = ConfigManger::Instance().GetConfMatchById(summary.matchId);
    // A club or match id missing from the configuration shows the unknown-place text, so both
    // pointers are tested before use.
    line2ClubText->SetText(club ? club->FullName : UIUtil::Local(ScreenTexts::KeyUnknownPlace));
    line2LeagueText->SetText(match ? match->Name() : UIUtil::Local(ScreenTexts::KeyUnknownPlace));
    const bool pitcher = duty == PlayerDuty::PITCHER, batter = duty == PlayerDuty::BATTER;
    // Pitcher and batter have separate lines, and a duty that is neither hides all four. The texts
    // below are filled for both sides regardless, hidden ones included.
    for (auto [line, shown] : {std::pair{line3Pitcher, pitcher}, {line4Pitcher, pitcher}, {line3Batter, batter},
                               {line4Batter, batter}})
        line->SetActive(shown);
    auto count = [&](ConfRoleStatEnum stat) { return std::to_string(summary.GetAllStatCount(stat)); };
    line3PitcherGText->SetText(count(ConfRoleStatEnum::G_GAMEPLAY));
    line3PitcherSOText->SetText(count(ConfRoleStatEnum::P_SO));
    line3PitcherREAText->SetText(Rate(GameUtil::era(summary.GetAllStatCount(ConfRoleStatEnum::P_OUTS),
                                                    float(summary.GetAllStatCount(ConfRoleStatEnum::P_ER)))));
    line3BatterGText->SetText(count(ConfRoleStatEnum::G_GAMEPLAY));
    line3BatterHRText->SetText(count(ConfRoleStatEnum::B_HR));
    line3BatterAVGText->SetText(Rate(GameUtil::avg(summary.GetAllStatCount(ConfRoleStatEnum::B_HITS),
                                                   summary.GetAllStatCount(ConfRoleStatEnum::B_AB))));
    for (Platform::UI::Text* text : {line4PitcherChampionText, line4BatterChampionText})
        text->SetText(count(ConfRoleStatEnum::G_CHAMPION));
    for (Platform::UI::Text* text : {line4PitcherMVPText, line4BatterMVPText})
        text->SetText(count(ConfRoleStatEnum::G_MVP));
    // The animation's callback may come when the screen is no longer active, and then no rebuild
    // is started.
    if (Object().ActiveInHierarchy())
        _layoutRoutine = StartRoutine(RebuildInfoLayout());
}

Platform::Routine SelectRoleUI::RebuildInfoLayout() {
    co_await Platform::WaitSeconds{LayoutDelaySeconds};
    // Inactive children are included, so the lines of the other duty are laid out as well. The
    // rebuild is immediate for each rectangle, not left to a later layout pass.
    for (auto* rect : roleInfo->GetComponentsInChildren<Platform::UI::RectTransform>(true))
        Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void SelectRoleUI::OnClickEnterBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::SelectRoleUIId, ScreenTexts::EnterButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // The exchange sets the flag and returns its old value in one step, so a quick second tap is
    // logged and heard but does not log in twice.
    if (std::exchange(acted_, true))
        return;
    UIController& ui = UIController::Instance();
    ui.HidePanel<SelectRoleUI>();
    ui.CloseAll();
    GameLogic::RoleMgr().LoginRole(selectRoleId);
    // LoginRole's outcome is judged by its effect: the login counts only if the current role's
    // summary exists and carries the requested id.
    const auto summary = FastLink::RoleMiniData();
    if (!summary || summary->roleId != selectRoleId) {
        // The role's career file could not be read: the player was told; the others stay offered.
        acted_ = false;
        ui.ShowPanel<SelectRoleUI>();
        return;
    }
    // A role still without a position must choose one first; SelectPosForBatterUI then opens the
    // navigation panel itself.
    if (summary->position == EnumValue(Sim::Position::None))
        ui.ShowPanel<SelectPosForBatterUI>();
    else
        ui.OpenPanel(std::string(ScreenTexts::NavigationUIId), std::make_shared<NavigationUIProperties>());
}

void SelectRoleUI::OnClickDeleteBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::SelectRoleUIId, ScreenTexts::DeleteButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!roleMiniData)
        return;
    // The id is copied for the callback, so the role named in the question is the one deleted even
    // if the selection changes before the answer.
    const int roleId = selectRoleId;
    UIUtil::ShowSecondaryConfirm(
        fmt::format(fmt::runtime(UIUtil::Local(ScreenTexts::KeyDeleteRole)), roleMiniData->name.value_or(std::string())), [this, roleId] {
            if (!SummaryOf(roleId))
                return;  // a second confirmation of the same role
            GameLogic::RoleMgr().DeleteRole(roleId);
            // Runs after DeleteRole because it looks for the first role among those that remain.
            AfterDelete();
        });
}

// Leaves the screen with a valid selection: the first remaining role takes over, or creation opens
// when the last one is gone.
void SelectRoleUI::AfterDelete() {
    if (auto first = Saved().FirstRoleMiniData()) {
        OnSelectRoleChanged(first->roleId);
        UpdateListView();
        return;
    }
    UIController& ui = UIController::Instance();
    ui.HidePanel<SelectRoleUI>();
    ui.OpenPanel(std::string(ScreenTexts::CreateUIId));
}

// Goes back to the loading screen without logging in, so the chosen role is not stored by this
// handler.
void SelectRoleUI::OnClickReturnBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::SelectRoleUIId, ScreenTexts::ReturnButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController& ui = UIController::Instance();
    ui.HidePanel<SelectRoleUI>();
    ui.ShowPanel<LoadingUI>();
}

}  // namespace Pellagon
