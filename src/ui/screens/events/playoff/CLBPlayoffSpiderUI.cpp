/*
 * Shows a playoff bracket from one DTO: it fills the rows, picks the titles, scrolls to the most
 * relevant place and plays the changes. The rows and their data are also gathered into two
 * parallel lists of seven columns, so that a slot found in the data leads to the row to scroll to.
 * Both the recorded and the empty bracket pass through ShowBracket, whose order of steps matters.
 * The two scroll views are kept together by SyncScroll, on layout and on every scroll event while
 * listening.
 */
#include "ui/screens/events/playoff/CLBPlayoffSpiderUI.h"

#include <algorithm>

#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "ui/screens/events/playoff/PlayoffTexts.h"

namespace Pellagon {
namespace {

using Platform::UI::RectOf;
using Slot = PlayoffSpiderView::Slot;

constexpr std::string_view ScreenName = "CLBPlayoffSpiderUI";
// Counted from 0 in GetRoundDataListList, where index 5 is r6Datas and finalData follows at 6.
constexpr std::size_t FinalColumn = 5;
constexpr std::size_t WholeFrom = 4;  // from the second losers' pair on, a column is taken whole
constexpr float CupShake = 1.8f;
constexpr float CupStrength = 20;
constexpr int CupVibrato = 10;
constexpr float CupRandomness = 90;

// Reads the row, not shown_, so rows must be filled before this is asked.
bool Pulses(const MiPBPlayoffSpiderUIPlayerItem* row) { return row->Data.NeedScoreChangeAnim(); }

}  // namespace

void CLBPlayoffSpiderUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("nextBtn", &CLBPlayoffSpiderUI::nextBtn)
        .Bind("scrollViewBg", &CLBPlayoffSpiderUI::scrollViewBg)
        .Bind("scrollViewItem", &CLBPlayoffSpiderUI::scrollViewItem)
        .Bind("normalTitlePanel", &CLBPlayoffSpiderUI::normalTitlePanel)
        .Bind("normalTitlePanel/titleYearText", &CLBPlayoffSpiderUI::titleYearText)
        .Bind("finalsTitlePanel", &CLBPlayoffSpiderUI::finalsTitlePanel)
        .Bind("finalsTitlePanel/finalsYearText", &CLBPlayoffSpiderUI::finalsYearText)
        .Bind("onlyShowReadyText", &CLBPlayoffSpiderUI::onlyShowReadyText)
        .Bind("scrollViewItem/Viewport/content/rewardCupImage", &CLBPlayoffSpiderUI::rewardCupImage)
        .Add("r1Items", &CLBPlayoffSpiderUI::r1Items)
        .Add("r2Items", &CLBPlayoffSpiderUI::r2Items)
        .Add("r3Items", &CLBPlayoffSpiderUI::r3Items)
        .Add("r4Items", &CLBPlayoffSpiderUI::r4Items)
        .Add("loser1Items", &CLBPlayoffSpiderUI::loser1Items)
        .Add("loser2Items", &CLBPlayoffSpiderUI::loser2Items)
        .Add("r6Items", &CLBPlayoffSpiderUI::r6Items)
        .Add("finalItem", &CLBPlayoffSpiderUI::finalItem);
}

void CLBPlayoffSpiderUI::OnRecord(const CLBPlayoffSpiderUIProperties& shown) {
    ShowBracket(shown.cLBPlayoffSpiderUIDto, shown.isReadyShow);
}

// The template's own record: an empty bracket of this year.
bool CLBPlayoffSpiderUI::OnNoRecord() {
    // May be a local, since ShowBracket copies it into shown_.
    DTOs::CLBPlayoffSpiderUIDto empty;
    empty.Init(std::to_string(FastLink::Today().Year()), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
               std::nullopt, std::nullopt, std::nullopt);
    ShowBracket(empty, false);
    return true;
}

// The copy comes first because columns and finalItem are given pointers into shown_. Rows are
// filled before PlayAnim, which asks them what changed.
void CLBPlayoffSpiderUI::ShowBracket(const DTOs::CLBPlayoffSpiderUIDto& dto, bool isReadyShow) {
    shown_ = dto;
    SyncScroll();
    SetDataToItem();
    SetTitleLogo(isReadyShow);
    SetBestPosition();
    PlayAnim();
}

// Copies the normalized position, not an offset, so layers of different widths reach their ends
// together.
void CLBPlayoffSpiderUI::SyncScroll() { scrollViewBg->SetNormalizedPosition(scrollViewItem->NormalizedPosition()); }

void CLBPlayoffSpiderUI::SetDataToItem() {
    PlayoffSpiderView::Fill(r1Items, shown_.r1Datas, ScreenName, "r1Datas");
    PlayoffSpiderView::Fill(r2Items, shown_.r2Datas, ScreenName, "r2Datas");
    PlayoffSpiderView::Fill(r3Items, shown_.r3Datas, ScreenName, "r3Datas");
    PlayoffSpiderView::Fill(r4Items, shown_.r4Datas, ScreenName, "r4Datas");
    PlayoffSpiderView::Fill(loser1Items, shown_.loser1Datas, ScreenName, "loser1Datas");
    PlayoffSpiderView::Fill(loser2Items, shown_.loser2Datas, ScreenName, "loser2Datas");
    PlayoffSpiderView::Fill(r6Items, shown_.r6Datas, ScreenName, "r6Datas");
    finalItem->SetData(&shown_.finalData);
}

void CLBPlayoffSpiderUI::SetTitleLogo(bool isReadyShow) {
    normalTitlePanel->SetActive(!shown_.isFinal);
    // The two title panels exclude each other, and only the visible one gets the year.
    finalsTitlePanel->SetActive(shown_.isFinal);
    (shown_.isFinal ? finalsYearText : titleYearText)->SetText(shown_.Year);
    onlyShowReadyText->Object().SetActive(isReadyShow);
}

// The pointers lead into shown_ and hold until it is next assigned or its lists change. The fourth
// column joins up to two r4 entries with the loser1 entries, so with two of the former, loser1's
// first is index 2.
std::vector<PlayoffSpiderView::Column> CLBPlayoffSpiderUI::GetRoundDataListList() const {
    PlayoffSpiderView::Column fourth;
    for (std::size_t i = 0; i < std::min<std::size_t>(2, shown_.r4Datas.size()); ++i)
        fourth.push_back(&shown_.r4Datas[i]);
    for (const auto& cell : shown_.loser1Datas)
        fourth.push_back(&cell);
    return {PlayoffSpiderView::ColumnOf(shown_.r1Datas), PlayoffSpiderView::ColumnOf(shown_.r2Datas),
            PlayoffSpiderView::ColumnOf(shown_.r3Datas), fourth, PlayoffSpiderView::ColumnOf(shown_.loser2Datas),
            PlayoffSpiderView::ColumnOf(shown_.r6Datas), {&shown_.finalData}};
}

// Must mirror GetRoundDataListList column by column. In the fourth, indexes agree only while
// r4Items has as many rows as the r4 entries taken there.
std::vector<PlayoffSpiderView::Rows> CLBPlayoffSpiderUI::GetRoundItemListList() const {
    PlayoffSpiderView::Rows fourth = r4Items;
    fourth.insert(fourth.end(), loser1Items.begin(), loser1Items.end());
    return {r1Items, r2Items, r3Items, fourth, loser2Items, r6Items, {finalItem}};
}

// The row's point in the slot content's own space; a slot without a row counts as its column's last.
Platform::UI::Vec2 CLBPlayoffSpiderUI::ContentPoint(Slot slot) const {
    const std::vector<PlayoffSpiderView::Rows> rows = GetRoundItemListList();
    const PlayoffSpiderView::Rows& column = rows[slot.round];
    // Also protects the size() - 1 below, which would wrap around for an empty column.
    if (column.empty())
        return {};
    // The index is clamped: slot 5 in a column of four rows uses row 3.
    const auto point = Utility::ConvertLocalPosition(RectOf(column[std::min(slot.index, column.size() - 1)]->Object()),
                                                     {0, 0, 0}, *scrollViewItem->content);
    return {point.x, point.y};
}

void CLBPlayoffSpiderUI::SetBestPosition() {
    // A local list of pointers: clearing a slot in it hides that cell from the search and leaves
    // shown_ as it was.
    std::vector<PlayoffSpiderView::Column> columns = GetRoundDataListList();
    // The final's away slot, filled early, does not make the final the latest column.
    if (!columns[FinalColumn].empty())
        columns[FinalColumn][0] = nullptr;
    const bool mineInFirst =
        std::any_of(shown_.r1Datas.begin(), shown_.r1Datas.end(), [](const auto& cell) { return cell.IsMyTeam(); });
    // Without the role's club in the first round the search is skipped; that case and a search
    // with no result both go to the middle line.
    if (auto mine = mineInFirst ? PlayoffSpiderView::MineTargets(columns, WholeFrom) : std::nullopt) {
        const Platform::UI::Vec2 a = ContentPoint(mine->first), b = ContentPoint(mine->second);
        // Centres between the two targets: x values of 400 and 700 scroll to 550.
        PlayoffSpiderView::ScrollToPos(*scrollViewItem, (a.x + b.x) / 2, (a.y + b.y) / 2);
    } else {
        ScrollToMidLine(columns);
    }
    SyncScroll();
}

void CLBPlayoffSpiderUI::ScrollToMidLine(const std::vector<PlayoffSpiderView::Column>& columns) {
    auto won = [](const DTOs::PlayoffSpiderSide* cell) { return cell != nullptr && cell->TeamScore() > 0; };
    // Read from shown_ rather than columns, because the caller has blanked the first r6 slot
    // there. A score above 0 in r6 or finalData opens the view at the far right, halfway up.
    if (std::any_of(shown_.r6Datas.begin(), shown_.r6Datas.end(), [&](const auto& cell) { return won(&cell); }) ||
        won(&shown_.finalData)) {
        scrollViewItem->SetNormalizedPosition({1, 0.5f});
        return;
    }
    const Slot latest = PlayoffSpiderView::MidLineTarget(columns);
    // Only x comes from the column's first row; y is half the content height, so 1200 gives -600.
    PlayoffSpiderView::ScrollToPos(*scrollViewItem, ContentPoint({latest.round, 0}).x,
                                   -scrollViewItem->content->LocalRect().height / 2);
}

// Collects what the final's pulse should scale: the normal panel of each changed r6 row, plus its
// pulse child if it has one. The pointers are borrowed from the scene, and the list is empty when
// no r6 score changed.
std::vector<Platform::UI::RectTransform*> CLBPlayoffSpiderUI::FinalPulse() const {
    std::vector<Platform::UI::RectTransform*> pulsed;
    for (MiPBPlayoffSpiderUIPlayerItem* row : r6Items) {
        if (!Pulses(row))
            continue;
        pulsed.push_back(&RectOf(row->normalPanel->Object()));
        if (Platform::GameObject* child = row->Object().Find(PlayoffTexts::FinalPulseChild))
            pulsed.push_back(&RectOf(*child));
    }
    return pulsed;
}

void CLBPlayoffSpiderUI::PlayAnim() {
    // A replay must not leave the former sequence driving the same rows.
    seq.Kill();
    seq = Platform::TweenEngine::Current().NewSequence();
    PlayoffSpiderView::Rows rows;
    for (const PlayoffSpiderView::Rows& column : GetRoundItemListList())
        rows.insert(rows.end(), column.begin(), column.end());
    // Everything is put back to its starting look before new phases are queued, as the killed
    // sequence may have stopped halfway.
    PlayoffSpiderView::SetAnimInit(rows);
    // FinalPulse hands out these same panels and children, so their scale is restored for all r6
    // rows, changed or not.
    for (MiPBPlayoffSpiderUIPlayerItem* row : r6Items) {
        RectOf(row->normalPanel->Object()).SetLocalScale({1, 1, 1});
        if (Platform::GameObject* child = row->Object().Find(PlayoffTexts::FinalPulseChild))
            RectOf(*child).SetLocalScale({1, 1, 1});
    }
    Platform::UI::RectTransform& cup = rewardCupImage->Rect();
    // A shake cut short would leave the cup tilted.
    cup.SetLocalRotationZ(0);
    const bool finalPulses = std::any_of(r6Items.begin(), r6Items.end(), Pulses);
    PlayoffSpiderView::AppendPhases(seq, rows,
                                    {.score = shown_.NeedScoreChangeAnimUI,
                                     .darken = shown_.NeedChangeGrayAnimUI,
                                     .teamShow = shown_.NeedTeamShowAnimUI,
                                     .finalScore = finalPulses,
                                     .finalPulse = FinalPulse()});
    // Appended after the phases, so the cup shakes last, and only when an r6 score changed.
    if (finalPulses)
        seq.Append(Platform::TweenShortcuts::ShakeRotation(cup, CupShake, CupStrength, CupVibrato, CupRandomness, true));
}

void CLBPlayoffSpiderUI::AddListeners() {
    // The handles are kept so that RemoveListeners can detach exactly these two callbacks, which
    // capture this.
    nextClick_ = nextBtn->onClick.Add([this] { OnClickNextBtn(); });
    // Lets the background follow the user's drag; SetBestPosition syncs by itself and does not
    // rely on this listener.
    scrolled_ = scrollViewItem->onValueChanged.Add([this](Platform::UI::Vec2) { SyncScroll(); });
}

void CLBPlayoffSpiderUI::RemoveListeners() {
    nextBtn->onClick.Remove(nextClick_);
    scrollViewItem->onValueChanged.Remove(scrolled_);
}

void CLBPlayoffSpiderUI::OnClickNextBtn() {
    // A tap that is not granted ends here, before the press is reported or the panel leaves.
    if (!TakeTap())
        return;
    PlayoffSpiderView::NextPressed(ScreenName);
    Leave();
}

}  // namespace Pellagon
