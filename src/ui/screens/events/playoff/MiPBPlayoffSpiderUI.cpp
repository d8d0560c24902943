/*
 * Shows a three-round bracket from a copied record: it fills the three columns of rows, scrolls to
 * the most useful height and starts one sequence over all rows together. Filling, scroll targets
 * and animation phases come from the PlayoffSpiderView helpers; this class supplies its rounds,
 * rows and flags. Rounds and rows are both listed in the order r1, r2, r3, which lets a slot's
 * round number index either list. Unlike a run split into halves, touches are not blocked while
 * the sequence plays.
 */
#include "ui/screens/events/playoff/MiPBPlayoffSpiderUI.h"

#include <algorithm>

#include "platform/tween/TweenEngine.h"
#include "state/FastLink.h"

namespace Pellagon {
namespace {

constexpr std::string_view ScreenName = "MiPBPlayoffSpiderUI";
constexpr std::size_t FinalRound = 2;  // from 0

// One changed cell is enough, and an empty round gives false.
bool AnyScoreChange(const DTOs::MiPBPlayoffSpiderUIDto::Cells& cells) {
    return std::any_of(cells.begin(), cells.end(), [](const auto& cell) { return cell.NeedScoreChangeAnim(); });
}

}  // namespace

void MiPBPlayoffSpiderUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("nextBtn", &MiPBPlayoffSpiderUI::nextBtn)
        .Bind("scrollView", &MiPBPlayoffSpiderUI::scrollView)
        .Bind("titlePanel/titleYearText", &MiPBPlayoffSpiderUI::titleYearText)
        .Bind("titlePanel/onlyShowReadyText", &MiPBPlayoffSpiderUI::onlyShowReadyText)
        .Add("r1Items", &MiPBPlayoffSpiderUI::r1Items)
        .Add("r2Items", &MiPBPlayoffSpiderUI::r2Items)
        .Add("r3Items", &MiPBPlayoffSpiderUI::r3Items);
}

void MiPBPlayoffSpiderUI::OnRecord(const MiPBPlayoffSpiderUIProperties& shown) {
    ShowBracket(shown.miPBPlayoffSpiderUIDto, shown.isReadyShow);
}

// The template's own record: an empty bracket of this year.
bool MiPBPlayoffSpiderUI::OnNoRecord() {
    DTOs::MiPBPlayoffSpiderUIDto empty;
    empty.Init(std::to_string(FastLink::Today().Year()), std::nullopt, std::nullopt, std::nullopt);
    ShowBracket(empty, false);
    return true;
}

// The record is copied before anything else, since the later steps read shown_ and OnNoRecord
// passes a local. Rows are filled before PlayAnimMid resets and animates them.
void MiPBPlayoffSpiderUI::ShowBracket(const DTOs::MiPBPlayoffSpiderUIDto& dto, bool isReadyShow) {
    shown_ = dto;
    SetDataToItem();
    SetTitleLogo(isReadyShow);
    SetBestPosition();
    PlayAnimMid();
}

void MiPBPlayoffSpiderUI::SetDataToItem() {
    PlayoffSpiderView::Fill(r1Items, shown_.r1Datas, ScreenName, "r1Datas");
    PlayoffSpiderView::Fill(r2Items, shown_.r2Datas, ScreenName, "r2Datas");
    PlayoffSpiderView::Fill(r3Items, shown_.r3Datas, ScreenName, "r3Datas");
}

void MiPBPlayoffSpiderUI::SetTitleLogo(bool isReadyShow) {
    titleYearText->SetText(shown_.Year);
    onlyShowReadyText->Object().SetActive(isReadyShow);
}

// Must list the rounds in the same order as GetRoundItemListList, because ScrollToSlots uses a
// slot found in this data to look up a row there.
std::vector<PlayoffSpiderView::Column> MiPBPlayoffSpiderUI::GetRoundDataListList() const {
    return {PlayoffSpiderView::ColumnOf(shown_.r1Datas), PlayoffSpiderView::ColumnOf(shown_.r2Datas),
            PlayoffSpiderView::ColumnOf(shown_.r3Datas)};
}

std::vector<const PlayoffSpiderView::Rows*> MiPBPlayoffSpiderUI::GetRoundItemListList() const {
    return {&r1Items, &r2Items, &r3Items};
}

void MiPBPlayoffSpiderUI::SetBestPosition() {
    const std::vector<PlayoffSpiderView::Column> rounds = GetRoundDataListList();
    // Only the first round is searched, and rounds[0] exists even with no record, as the list has
    // three columns, empty or not.
    const bool mineInFirst = std::any_of(rounds[0].begin(), rounds[0].end(), [](const auto* cell) { return cell->IsMyTeam(); });
    // Falls through to the middle line in two cases: the club is not in the first round, or
    // MineTargets finds no pair of slots.
    if (auto mine = mineInFirst ? PlayoffSpiderView::MineTargets(rounds, FinalRound) : std::nullopt) {
        ScrollToSlots(mine->first, mine->second);
        return;
    }
    const PlayoffSpiderView::Slot mid = PlayoffSpiderView::MidLineTarget(rounds);
    // Passing the same slot twice makes the average that slot's own height.
    ScrollToSlots(mid, mid);
}

// To the middle of the two rows; a slot without a row counts as the round's last row.
void MiPBPlayoffSpiderUI::ScrollToSlots(PlayoffSpiderView::Slot a, PlayoffSpiderView::Slot b) {
    const auto rows = GetRoundItemListList();
    auto y = [&](PlayoffSpiderView::Slot slot) {
        // slot.round is used unchecked, so it must be 0, 1 or 2.
        const PlayoffSpiderView::Rows& round = *rows[slot.round];
        // Besides giving a height of 0, this return keeps size() - 1 below from wrapping around on
        // an unsigned zero. With 4 rows, a slot index of 6 becomes row 3.
        if (round.empty())
            return 0.0f;
        return PlayoffSpiderView::ContentY(Platform::UI::RectOf(round[std::min(slot.index, round.size() - 1)]->Object()),
                                           *scrollView);
    };
    // The two rows may belong to different rounds. Heights of 100 and 300 put the view at 200,
    // while the horizontal position stays fixed at MidX.
    PlayoffSpiderView::ScrollToPos(*scrollView, PlayoffSpiderView::MidX, (y(a) + y(b)) / 2);
}

// Killing first lets PlayAnim restart a run halfway through without two sequences driving the same
// rows. The start state is set on the joined list before the phases are added to the new sequence.
void MiPBPlayoffSpiderUI::PlayAnimMid() {
    seq.Kill();
    seq = Platform::TweenEngine::Current().NewSequence();
    PlayoffSpiderView::Rows rows = r1Items;
    rows.insert(rows.end(), r2Items.begin(), r2Items.end());
    rows.insert(rows.end(), r3Items.begin(), r3Items.end());
    PlayoffSpiderView::SetAnimInit(rows);
    // The first three flags come from the record as a whole. The final's score flag is worked out
    // from the third round's cells, so it is false while that round is empty.
    PlayoffSpiderView::AppendPhases(seq, rows,
                                    {.score = shown_.NeedScoreChangeAnimUI,
                                     .darken = shown_.NeedChangeGrayAnimUI,
                                     .teamShow = shown_.NeedTeamShowAnimUI,
                                     .finalScore = AnyScoreChange(shown_.r3Datas),
                                     .finalPulse = {}});
}

void MiPBPlayoffSpiderUI::AddListeners() { nextClick_ = nextBtn->onClick.Add([this] { OnClickNextBtn(); }); }

void MiPBPlayoffSpiderUI::RemoveListeners() { nextBtn->onClick.Remove(nextClick_); }

// Does not look at seq, so a tap counts at any point of the animation, provided TakeTap accepts
// it.
void MiPBPlayoffSpiderUI::OnClickNextBtn() {
    if (!TakeTap())
        return;
    PlayoffSpiderView::NextPressed(ScreenName);
    Leave();
}

}  // namespace Pellagon
