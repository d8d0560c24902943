/*
 * Keeps one tab selected and its screen open, and lays out the bar to match. Setting the
 * properties and tapping a tab both lead to ChangePanel, which hides the old screen, opens the new
 * one through ScreenGate and has ChangeBtnState place buttons and dividers. The first path places
 * them at once, the second animates them. _selPanelIndex and _btnDic carry the selection between
 * calls, and a tab's number indexes the buttons, the screen names and the PanelIndex values alike,
 * so their orders must agree.
 */
#include "ui/screens/flow/hub/NavigationUI.h"

#include <fmt/format.h>

#include "career/GameLogic.h"
#include "career/IContractManager.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/hub/ScreenGate.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIController.h"

namespace Pellagon {
namespace {

// The screen of each tab, in bar order.
constexpr std::array<std::string_view, NavigationUI::TabCount> TabScreens = {"PersonalUI", "TrainUI", "MainUI",
                                                                            "ClubUI", "HonorUI"};

// One tab is 200 wide and four are 130, so the total stays 720 whichever is selected.
float Width(int tab, PanelIndex selected) {
    return tab == static_cast<int>(selected) ? NavigationUI::SEL_BTN_WIDTH : NavigationUI::UNSEL_BTN_WIDTH;
}

}  // namespace

void NavigationUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("bar/personalBtn", &NavigationUI::personalBtn)
        .Bind("bar/trainBtn", &NavigationUI::trainBtn)
        .Bind("bar/mainBtn", &NavigationUI::mainBtn)
        .Bind("bar/clubBtn", &NavigationUI::clubBtn)
        .Bind("bar/honorBtn", &NavigationUI::honorBtn)
        .Bind("bar/line0", &NavigationUI::line0)
        .Bind("bar/line1", &NavigationUI::line1)
        .Bind("bar/line2", &NavigationUI::line2)
        .Bind("bar/line3", &NavigationUI::line3)
        .Bind("bar/personalBtn/redDot", &NavigationUI::personalBtnRedDot)
        .Bind("darkImage", &NavigationUI::darkImage);
}

// The events reach this bar while it is hidden too, once per bar, until it goes.
void NavigationUI::Awake() {
    APanelController::Awake();
    redDot_ = ActionManager::Common::RefreshRedDot.Add([this] { RefreshRedDot(); });
    contract_ = ActionManager::ContractUI::OnContractChange.Add([this] { RefreshPersonalRedDot(); });
    dark_ = ActionManager::Guide::NeedDarkNav.Add([this](bool isDark) { NeedDarkNav(isDark); });
}

// The handlers capture this, so they must be removed before the bar is gone, or a later event
// would call into a destroyed object.
void NavigationUI::OnDestroy() {
    ActionManager::Common::RefreshRedDot.Remove(redDot_);
    ActionManager::ContractUI::OnContractChange.Remove(contract_);
    ActionManager::Guide::NeedDarkNav.Remove(dark_);
    APanelController::OnDestroy();
}

void NavigationUI::OnPropertiesSet() {
    // Filled on the first call only, and ahead of ChangePanel, because ChangeBtnState dereferences
    // the lookup for every tab without a null check.
    if (_btnDic.empty())
        for (int tab = 0; tab < TabCount; ++tab)
            _btnDic.Set(static_cast<PanelIndex>(tab), Buttons()[std::size_t(tab)]);
    ChangePanel(static_cast<PanelIndex>(properties ? properties->selIndex : NavigationUIProperties::MainTab), true);
    RefreshPersonalRedDot();
}

void NavigationUI::AddListeners() {
    // The tab number is captured by value, since the loop variable is gone by the time of a click.
    // Handles are stored in tab order, which lets RemoveListeners match them to buttons by index.
    for (int tab = 0; tab < TabCount; ++tab)
        clicks_.push_back(Buttons()[std::size_t(tab)]->selBtn->onClick.Add([this, tab] {
            AudioManager::Instance().PlayEffect(FlowTexts::TabSound, 1);
            ChangePanel(static_cast<PanelIndex>(tab), false);
        }));
}

void NavigationUI::RemoveListeners() {
    for (std::size_t tab = 0; tab < clicks_.size(); ++tab)
        Buttons()[tab]->selBtn->onClick.Remove(clicks_[tab]);
    clicks_.clear();
}

// An undefined index is logged and leaves the selection as it was. Tapping the selected tab does
// nothing here, whereas isInit goes on even for the same index, so that a new showing opens its
// screen again.
void NavigationUI::ChangePanel(PanelIndex index, bool isInit) {
    if (!EnumIsDefined(index)) {
        BaseDebug::LogError(fmt::format(FlowTexts::NoSuchTab, EnumToString(index)));
        return;
    }
    if (!isInit && index == _selPanelIndex)
        return;
    // _selPanelIndex holds Personal before any choice is made, so the button's own state decides
    // whether there is a screen to hide. This must run before the index is overwritten.
    if (NavigationBtnItem** selected = _btnDic.Find(_selPanelIndex); selected != nullptr && (*selected)->IsSelect())
        HidePanel(_selPanelIndex);
    _selPanelIndex = index;
    OpenPanel(index);
    ChangeBtnState(index, !isInit);
}

// The array access is unchecked; ChangePanel has already turned away undefined values.
void NavigationUI::OpenPanel(PanelIndex index) {
    ScreenGate::Open(std::string(TabScreens[std::size_t(index)]));
}

void NavigationUI::HidePanel(PanelIndex index) {
    UIController::Instance().HidePanel(std::string(TabScreens[std::size_t(index)]));
}

// Walks the bar from its left edge, adding up widths. With the third tab selected and pivots of
// 0.5, the buttons fall at 65, 195, 360, 525 and 655. The lines fall at 132, 262, 462 and 592,
// each 2 past its tab's right edge.
void NavigationUI::CalBtnXPosAndLineXPos(PanelIndex selected, std::vector<float>& btnXs,
                                         std::vector<float>& lineXs) const {
    btnXs.clear();
    lineXs.clear();
    float left = 0;
    for (int tab = 0; tab < TabCount; ++tab) {
        const float width = Width(tab, selected);
        const float pivot = Platform::UI::RectOf(Buttons()[std::size_t(tab)]->Object()).Pivot().x;
        btnXs.push_back(left + width * pivot);
        if (tab < TabCount - 1)
            lineXs.push_back(btnXs.back() + width * pivot + LineGap);
        left += width;
    }
    // Moves the origin from the holder's left edge to its pivot: a holder 720 wide with pivot 0.5
    // shifts by 360, which puts the third button at 0. Only the personal tab's parent is measured,
    // so the other buttons and the lines must share its frame.
    const Platform::UI::RectTransform& holder = Platform::UI::RectOf(*personalBtn->Object().Parent());
    const float shift = holder.Size().x * holder.Pivot().x;
    for (float& x : btnXs)
        x -= shift;
    for (float& x : lineXs)
        x -= shift;
}

// A tab whose screen the game lacks keeps the toolkit's disabled look.
void NavigationUI::ChangeBtnState(PanelIndex selected, bool needAnim) {
    std::vector<float> btnXs;
    std::vector<float> lineXs;
    CalBtnXPosAndLineXPos(selected, btnXs, lineXs);
    for (int tab = 0; tab < TabCount; ++tab) {
        NavigationBtnItem& button = **_btnDic.Find(static_cast<PanelIndex>(tab));
        button.SetBtnXPos(btnXs[std::size_t(tab)], needAnim);
        button.SetSelect(tab == static_cast<int>(selected), needAnim);
        button.SetBtnWidth(Width(tab, selected), needAnim);
        // Read after SetSelect, so it reflects the new selection; the selected tab skips the
        // gate's refresh.
        if (!button.IsSelect())
            ScreenGate::Refresh(*button.selBtn, std::string(TabScreens[std::size_t(tab)]));
    }
    SetLinePos(lineXs, needAnim);
}

// Changes x alone and keeps each line's y. The vector may hold at most four values, one for each
// entry of Lines().
void NavigationUI::SetLinePos(const std::vector<float>& lineXs, bool needAnim) {
    for (std::size_t i = 0; i < lineXs.size(); ++i) {
        Platform::UI::RectTransform& rect = *Lines()[i];
        if (needAnim)
            Platform::TweenShortcuts::AnchorPosX(rect, lineXs[i], NavigationBtnItem::kMoveSeconds);
        else
            rect.SetAnchoredPosition({lineXs[i], rect.AnchoredPosition().y});
    }
}

void NavigationUI::RefreshRedDot() { RefreshPersonalRedDot(); }

void NavigationUI::RefreshPersonalRedDot() {
    // The role is tested first, so the contract manager is not asked for a count while no role is
    // loaded.
    personalBtnRedDot->SetActive(FastLink::RoleData() != nullptr &&
                                 GameLogic::ContractMgr().GetPendingContractsCount() > 0);
}

void NavigationUI::NeedDarkNav(bool isDark) { darkImage->Object().SetActive(isDark); }

}  // namespace Pellagon
