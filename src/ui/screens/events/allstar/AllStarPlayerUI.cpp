/*
 * Shows the All-Star line-ups in two pages and animates each page in. OnRecord turns the ids of
 * both sides into row data at once, split into hitters and pitchers, then fills and plays AL's
 * page. The next button fills NL's page from the rows already built and plays the same animation
 * again. playShowCount, raised by SetItems, tells the button which page is up, and PlayerEnterAnim
 * relies on SetItems having switched the row widgets on or off first.
 */
#include "ui/screens/events/allstar/AllStarPlayerUI.h"

#include <fmt/format.h>

#include <optional>

#include "career/popups/AllStarMember.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/events/allstar/AllStarTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;

namespace {

constexpr std::string_view ScreenName = "AllStarPlayerUI";

Platform::Tweener FadeIn(Platform::UI::RectTransform& rect, float seconds) {
    return AnimationExtensions::DOFade(rect, 1, seconds).SetEase(Ease::Linear);
}

// A title fades in as it slides back from the right.
void SlideTitleIn(Platform::Sequence& seq, Platform::UI::RectTransform& title) {
    seq.Append(FadeIn(title, 0.2f)).Join(TweenShortcuts::AnchorPosX(title, 0, 0.2f));
}

}  // namespace

void AllStarPlayerUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("logoPanel", &AllStarPlayerUI::logoPanel)
        .Bind("logoPanel/yearText", &AllStarPlayerUI::yearText)
        .Bind("logoPanel/divisionText", &AllStarPlayerUI::divisionText)
        .Bind("hittersTitlePanel", &AllStarPlayerUI::hittersTitlePanel)
        .Bind("pitchersTitlePanel", &AllStarPlayerUI::pitchersTitlePanel)
        .Bind("fullScreenNextBtn", &AllStarPlayerUI::fullScreenNextBtn)
        .Add("hitterItemList", &AllStarPlayerUI::hitterItemList)
        .Add("pitcherItemList", &AllStarPlayerUI::pitcherItemList);
}

void AllStarPlayerUI::OnRecord(const AllStarPlayerUIProperties& shown) {
    AudioManager::Instance().PlayUIMusic(AllStarTexts::SelectionMusic, true);
    const DTOs::AllStartPlayerUIDto& dto = shown.AllStartPlayerUIDto;
    yearText->SetText(dto.Year);
    // The lists are filled with push_back, so without this a second record would add its rows to
    // the first one's.
    for (std::vector<Row>* list : {&alHitterItemDtoList, &nlHitterItemDtoList, &alPitcherItemDtoList, &nlPitcherItemDtoList})
        list->clear();
    // Rows keep the order of the ids within each group: a pitcher between two hitters goes to the
    // pitchers' list and leaves the hitters next to each other.
    auto addSide = [](const std::vector<int>& ids, std::vector<Row>& hitters, std::vector<Row>& pitchers) {
        for (int id : ids) {
            // An id that finds no member is skipped and leaves no empty row.
            const std::optional<AllStarMember> member = AllStarMember::Find(id, ScreenName);
            if (!member)
                continue;
            Row row;
            row.SetData(member->position, member->age, member->name, &ConfClubExtensions::Logo(member->club),
                        ConfClubExtensions::ShortName(member->club), member->isUser);
            (Sim::IsPitchingPosition(member->position) ? pitchers : hitters).push_back(std::move(row));
        }
    };
    addSide(dto.ALStarList(), alHitterItemDtoList, alPitcherItemDtoList);
    addSide(dto.NLStarList(), nlHitterItemDtoList, nlPitcherItemDtoList);
    // Reset before SetItems raises it, so the count is 1 while AL's page is up and 2 after the
    // turn to NL's.
    playShowCount = 0;
    SetItems(ConfDivisionEnum::AL, alHitterItemDtoList, alPitcherItemDtoList);
    PlayerEnterAnim();
}

void AllStarPlayerUI::SetItems(ConfDivisionEnum div, const std::vector<Row>& hitterItemDtoList,
                               const std::vector<Row>& pitcherItemDtoList) {
    divisionText->SetText(std::string(EnumToString(div)));
    FillRows(hitterItemList, hitterItemDtoList, div, AllStarTexts::Hitters);
    FillRows(pitcherItemList, pitcherItemDtoList, div, AllStarTexts::Pitchers);
    ++playShowCount;
}

void AllStarPlayerUI::FillRows(const std::vector<AllStartPlayerUIItem*>& widgets, const std::vector<Row>& rows,
                               ConfDivisionEnum div, std::string_view kind) {
    // Surplus rows are logged and dropped: with 10 rows for 9 widgets, the tenth is not shown.
    if (rows.size() > widgets.size())
        BaseDebug::LogWarning(
            fmt::format(AllStarTexts::LogMoreRowsThanWidgets, ScreenName, EnumToString(div), rows.size(), kind, widgets.size()));
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        // Widgets without a row are switched off, which also takes them out of the entrance, where
        // only active rows get a step.
        widgets[i]->Object().SetActive(i < rows.size());
        if (i < rows.size())
            widgets[i]->SetData(rows[i]);
    }
}

void AllStarPlayerUI::PlayerEnterAnim() {
    // The page turn comes through here too; steps left from the first page would otherwise move
    // the same rects as the new run.
    seq.Kill();
    auto& next = Platform::UI::RectOf(fullScreenNextBtn->Object());
    // Everything is put at its hidden start at once, before the sequence is built, so the new page
    // does not show in its final place first.
    Extensions::SetAlpha(*logoPanel, 0);
    RectTransformExtensions::SetAnchoredPositionY(*logoPanel, -100);
    for (Platform::UI::RectTransform* title : {hittersTitlePanel, pitchersTitlePanel}) {
        Extensions::SetAlpha(*title, 0);
        RectTransformExtensions::SetAnchoredPositionX(*title, 200);
    }
    for (const auto* list : {&hitterItemList, &pitcherItemList})
        for (AllStartPlayerUIItem* row : *list)
            row->InitAnim();
    Extensions::SetAlpha(next, 0);
    RectTransformExtensions::SetAnchoredPositionY(next, -50);

    // The steps run one after another: logo, hitters, pitchers, next button. The fixed parts take
    // 1.5 seconds and each active row adds 0.05, so 9 hitters and 5 pitchers make 2.2 seconds.
    seq = Platform::TweenEngine::Current().NewSequence();
    seq.Append(FadeIn(*logoPanel, 0.5f)).Join(TweenShortcuts::AnchorPosY(*logoPanel, 0, 0.5f).SetEase(Ease::OutBack));
    auto rowsIn = [this](const std::vector<AllStartPlayerUIItem*>& rows) {
        // The pause is only the gap between starts; PlayAnim runs by itself, so a row may still be
        // moving when the next begins.
        for (AllStartPlayerUIItem* row : rows)
            if (row->Object().ActiveSelf())
                seq.AppendInterval(0.05f).AppendCallback([row] { row->PlayAnim(); });
    };
    SlideTitleIn(seq, *hittersTitlePanel);
    rowsIn(hitterItemList);
    seq.AppendInterval(0.2f);
    SlideTitleIn(seq, *pitchersTitlePanel);
    rowsIn(pitcherItemList);
    seq.AppendInterval(0.2f);
    seq.Append(FadeIn(next, 0.2f)).Join(TweenShortcuts::AnchorPosY(next, 0, 0.2f));
}

void AllStarPlayerUI::AddListeners() {
    nextClick_ = fullScreenNextBtn->onClick.Add([this] { OnClickFullScreenNextBtn(); });
}

void AllStarPlayerUI::RemoveListeners() { fullScreenNextBtn->onClick.Remove(nextClick_); }

// The first page's press turns the page; the second's leaves, once.
void AllStarPlayerUI::OnClickFullScreenNextBtn() {
    const bool firstPage = playShowCount == 1;
    // TakeTap is not asked on the first page, so the page turn does not use up the tap that
    // leaving needs.
    if (!firstPage && !TakeTap())
        return;
    CrashLogManager::Instance().LogButtonTrig(ScreenName, AllStarTexts::NextBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (firstPage) {
        SetItems(ConfDivisionEnum::NL, nlHitterItemDtoList, nlPitcherItemDtoList);
        PlayerEnterAnim();
        return;
    }
    Leave();
    AudioManager::Instance().StopUIMusic();
}

}  // namespace Pellagon
