/*
 * Lists the starting clubs, keeps the chosen one in the shared creation record and turns that
 * record into a logged-in role. OnPropertiesSet fills the rows and picks the first club, the
 * toggle listeners overwrite clubId as the player chooses, and the enter button reads the finished
 * record. The lit row and clubId have to change together, since the role is made from the record
 * and not from the toggles.
 */
#include "ui/screens/flow/startup/TeamSelectUI.h"

#include "career/GameLogic.h"
#include "foundation/config/ConfConst.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "career/IRoleManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/flow/hub/NavigationUIProperties.h"
#include "ui/screens/flow/startup/SelectPosForBatterUI.h"
#include "ui/screens/flow/startup/WelcomeUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"

#include <fmt/format.h>

namespace Pellagon {

void TeamSelectUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("enterBtn", &TeamSelectUI::enterBtn).Bind("titleBg", &TeamSelectUI::titleBg);
}

void TeamSelectUI::Awake() {
    APanelController::Awake();
    teamSelectItems = Object().GetComponentsInChildren<TeamSelectItem>(true);
    // Read once, before any animation: PlayShowAnim moves the button, so a later reading could
    // catch it part way and shift its resting place.
    btnPosY = Platform::UI::RectOf(enterBtn->Object()).AnchoredPosition().y;  // where the template rests it
}

// Fills as many rows as there are roster codes with a club; the other rows are hidden, so that the
// record's club is always one the player sees.
void TeamSelectUI::OnPropertiesSet() {
    entered_ = false;
    teamToggleDic.clear();
    std::vector<TeamSelectItem*> shown;
    const std::vector<std::string>& roster = ConfConst::CREATE_TEAMS_ROSTER;
    std::size_t code = 0;
    for (TeamSelectItem* row : teamSelectItems) {
        bool filled = false;
        // code moves on even when SetData fails, so no code is tried twice. With codes A, B, C and
        // no club for A, the first row skips A and takes B, the second takes C, and the rest find
        // the roster spent.
        while (!filled && code < roster.size())
            filled = row->SetData(roster[code++]);
        row->Object().SetActive(filled);
        if (!filled)
            continue;
        teamToggleDic[std::string(EnumToString(row->Club()))] = row;
        const bool first = shown.empty();
        // SetSelect raises no toggle event, so lighting the first row does not write its club;
        // that is done after the loop.
        row->SetSelect(first, false);
        // The count is taken before push_back, so the first row starts at 0 s and the third at 0.1
        // s.
        row->PlayShowAnim(float(shown.size()) * kRowDelaySeconds);
        shown.push_back(row);
    }
    if (!shown.empty())
        properties->createRoleDto.clubId = shown.front()->Club();
    else
        BaseDebug::LogError(ScreenTexts::NoStartClub);
}

void TeamSelectUI::AfterActive() { PlayShowAnim(); }

void TeamSelectUI::PlayShowAnim() {
    sequence.Kill();
    auto& title = titleBg->Rect();
    // Full width but no height, so the title unfolds vertically.
    title.SetLocalScale({1, 0, 0});
    auto& button = enterBtn->Object();
    auto& buttonRect = Platform::UI::RectOf(button);
    // Starts kButtonRise below the resting height and slides up to it; the stored height, not the
    // current one, keeps repeated showings from drifting.
    buttonRect.SetAnchoredPosition({buttonRect.AnchoredPosition().x, btnPosY - kButtonRise});
    // The canvas group is optional: without one the button slides in but does not fade.
    auto* group = button.GetComponent<Platform::UI::CanvasGroup>();
    if (group != nullptr)
        group->alpha = 0;
    sequence = Platform::TweenEngine::Current().NewSequence();
    sequence.Append(Platform::TweenShortcuts::Scale(title, {1, 1, 1}, kShowSeconds).SetEase(Platform::Ease::OutBack))
        .Join(Platform::TweenShortcuts::AnchorPosY(buttonRect, btnPosY, kShowSeconds));
    if (group != nullptr)
        sequence.Join(Platform::TweenShortcuts::Fade(*group, 1, kShowSeconds));
}

void TeamSelectUI::AddListeners() {
    enterClick_ = enterBtn->onClick.Add([this] { OnClickEnterBtn(); });
    // Each handle is stored with its row, because RemoveListeners must give it back to the same
    // toggle it came from.
    for (TeamSelectItem* row : teamSelectItems)
        toggles_.emplace_back(row, row->toggle->onValueChanged.Add([this, row](bool on) { OnSelectTeamChanged(*row, on); }));
}

void TeamSelectUI::RemoveListeners() {
    enterBtn->onClick.Remove(enterClick_);
    for (auto& [row, handle] : toggles_)
        row->toggle->onValueChanged.Remove(handle);
    toggles_.clear();
}

void TeamSelectUI::OnSelectTeamChanged(TeamSelectItem& row, bool on) {
    AudioManager::Instance().PlayEffect(ScreenTexts::ToggleSound, 1);
    row.SetSelect(on, false);
    // An off event only unlights its row. The club is written on an on event alone, so it does not
    // matter which of the two arrives first when the choice moves.
    if (on)
        properties->createRoleDto.clubId = row.Club();
}

// Acts once per showing: a second tap while the role is being made changes nothing.
void TeamSelectUI::OnClickEnterBtn() {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::TeamSelectUIId, ScreenTexts::EnterButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (entered_)
        return;
    // No filled row means this showing set no club, so creation stops here; entered_ stays false
    // and each further tap shows the tip again.
    if (teamToggleDic.empty()) {
        UIUtil::ShowTip(UIUtil::Local(ScreenTexts::KeyNoStartClub));
        return;
    }
    // Set before the panel is hidden and the role made, so a tap arriving during either returns
    // above.
    entered_ = true;
    const DTOs::CreateRoleDto& dto = properties->createRoleDto;
    UIController& ui = UIController::Instance();
    ui.HidePanel<TeamSelectUI>();
    int roleId = 0;
    try {
        roleId = GameLogic::RoleMgr().CreateRole(dto.name, dto.startRoleId, dto.pos, dto.country, dto.clubId, dto.duty);
    } catch (const std::exception& error) {
        BaseDebug::LogError(fmt::format(ScreenTexts::CreateRoleFailed, error.what()));
        UIUtil::ShowTip(UIUtil::Local(ScreenTexts::KeyCreateRoleFailed));
        // The same record goes back in, so the name, position, country and duty survive the
        // failure.
        ui.ShowPanel<TeamSelectUI>(properties);
        return;
    }
    // Login comes before the next screens, since the welcome takes its club from the current
    // role's summary.
    GameLogic::RoleMgr().LoginRole(roleId);
    if (dto.duty == PlayerDuty::BATTER) {
        ui.ShowPanel<SelectPosForBatterUI>();
        return;
    }
    ui.OpenPanel(std::string(ScreenTexts::NavigationUIId), std::make_shared<NavigationUIProperties>());
    WelcomeUI::ShowForCurrentRole();
}

}  // namespace Pellagon
