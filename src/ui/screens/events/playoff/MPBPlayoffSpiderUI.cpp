/*
 * Shows one showing of the bracket: it copies the record into shown_, hands pairs to the rows,
 * picks the opening scroll point and builds one tween sequence. Control runs through ShowBracket,
 * whose steps depend on each other: the animation reads flags from the cells filled first and
 * takes its route from needScrollToMid and isMeInRight, which SetBestPosition sets. The sequence
 * in seq holds pauses, callbacks and tweens, and is killed before a new one is built. Screen-wide
 * flags in shown_ switch whole phases on, while flags on groups and cells pick who takes part.
 */
#include "ui/screens/events/playoff/MPBPlayoffSpiderUI.h"

#include <algorithm>

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "state/FastLink.h"
#include "ui/screens/events/playoff/PlayoffSpiderView.h"
#include "ui/screens/events/playoff/PlayoffTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {
namespace {

using Platform::TweenShortcuts;
using Cell = MPBPlayoffSpiderUIPlayerItem;

constexpr std::string_view ScreenName = "MPBPlayoffSpiderUI";
constexpr float PausedFor = 0.8f;
constexpr float PhasePause = 0.5f;
// The score text grows to 1.6 times its size in 0.1 s and settles back to 1 in 0.4 s, so the pulse
// lasts half a second.
constexpr float ScorePeak = 1.6f;
constexpr float ScoreUp = 0.1f;
constexpr float ScoreDown = 0.4f;
constexpr float DarkenFor = 1;
constexpr float LookFade = 0.2f;

bool HasClub(const DTOs::MPBPlayoffSpiderUIPlayerItemDto& cell) { return cell.HasTeamData(); }
// A score of 0 counts as not played, so a pair standing at 0-0 has not started as far as
// SetBestPosition is concerned.
bool Played(const DTOs::MPBPlayoffSpiderUIPlayerItemDto& cell) { return cell.TeamScore() > 0; }

// These three predicates are used both when the start state is set and when the phases are built.
// Both places must select the same cells, or one would be reset and never animated, or animated
// from the wrong start.
bool ScoreChanges(const MPBPlayoffSpiderUIGroupItem& group) { return group.Data.NeedScoreChangeAnim; }
bool Darkens(const Cell& cell) { return cell.data.NeedChangeGrayAnim(); }
bool ComesIn(const Cell& cell) { return cell.data.NeedTeamShowAnim(); }

// Gives two cells for each group, left before right, in the order of the groups. The pointers are
// borrowed from the rows, and neither groups nor cells are checked for null.
std::vector<Cell*> CellsOf(const MPBPlayoffSpiderUI::Groups& groups) {
    std::vector<Cell*> cells;
    for (MPBPlayoffSpiderUIGroupItem* group : groups)
        cells.insert(cells.end(), {group->mPBPlayoffSpiderUIPlayerItemLeft, group->mPBPlayoffSpiderUIPlayerItemRight});
    return cells;
}

// Copies row pointers only, so the joined list shares its rows with the member lists and can be
// thrown away freely.
MPBPlayoffSpiderUI::Groups Joined(std::initializer_list<const MPBPlayoffSpiderUI::Groups*> lists) {
    MPBPlayoffSpiderUI::Groups joined;
    for (const MPBPlayoffSpiderUI::Groups* list : lists)
        joined.insert(joined.end(), list->begin(), list->end());
    return joined;
}

// Row i shows pair i; a row past the list's end shows two open slots, with a warning.
void Fill(const MPBPlayoffSpiderUI::Groups& rows, const DTOs::MPBPlayoffSpiderUIDto::Groups& groups, std::string_view list) {
    // Static, so the address handed to SetData still points to a live object after Fill returns.
    static const DTOs::MPBPlayoffSpiderUIGroupItemDto empty;
    // The rows on screen set the count: with 4 rows and 3 pairs the fourth row gets the empty
    // pair, while with 5 pairs the fifth is not shown and brings no warning.
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i]->SetData(i < groups.size() ? &groups[i] : &empty);
    if (groups.size() < rows.size())
        PlayoffSpiderView::WarnShort(ScreenName, list, groups.size(), rows.size());
}

}  // namespace

void MPBPlayoffSpiderUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    // Names and paths must match the template. The canvas group is taken from the viewport, which
    // does not contain nextBtn, so switching off its raycasts leaves the button usable.
    fields.Bind("nextBtn", &MPBPlayoffSpiderUI::nextBtn)
        .Bind("scrollView", &MPBPlayoffSpiderUI::scrollView)
        .Bind("scrollView/Viewport/content/midScoreBgImage", &MPBPlayoffSpiderUI::midScoreBgImage)
        .Bind("titlePanel/titleYearText", &MPBPlayoffSpiderUI::titleYearText)
        .Bind("titlePanel/onlyShowReadyText", &MPBPlayoffSpiderUI::onlyShowReadyText)
        .Bind("scrollView/Viewport", &MPBPlayoffSpiderUI::scrollViewCanvasGroup)
        .Add("l1groups", &MPBPlayoffSpiderUI::l1groups)
        .Add("l2groups", &MPBPlayoffSpiderUI::l2groups)
        .Add("l3groups", &MPBPlayoffSpiderUI::l3groups)
        .Add("r1groups", &MPBPlayoffSpiderUI::r1groups)
        .Add("r2groups", &MPBPlayoffSpiderUI::r2groups)
        .Add("r3groups", &MPBPlayoffSpiderUI::r3groups)
        .Add("m1groups", &MPBPlayoffSpiderUI::m1groups)
        .Add("leftPosX", &MPBPlayoffSpiderUI::leftPosX)
        .Add("midPosX", &MPBPlayoffSpiderUI::midPosX)
        .Add("rightPosX", &MPBPlayoffSpiderUI::rightPosX)
        .Add("midPosY", &MPBPlayoffSpiderUI::midPosY);
}

void MPBPlayoffSpiderUI::OnRecord(const MPBPlayoffSpiderUIProperties& shown) {
    ShowBracket(shown.mPBPlayoffSpiderUIDto, shown.isReadyShow);
}

// The template's own record: an empty bracket of this year.
bool MPBPlayoffSpiderUI::OnNoRecord() {
    DTOs::MPBPlayoffSpiderUIDto empty;
    empty.Init(std::to_string(FastLink::Today().Year()), std::nullopt, std::nullopt, std::nullopt, std::nullopt,
               std::nullopt, std::nullopt, std::nullopt);
    ShowBracket(empty, false);
    return true;
}

// The copy comes first because the rows receive pointers into shown_, not into dto; the record
// made by OnNoRecord is a local that is gone once it returns. PlayAnim must come last, since it
// needs both the cells' data and the chosen position.
void MPBPlayoffSpiderUI::ShowBracket(const DTOs::MPBPlayoffSpiderUIDto& dto, bool isReadyShow) {
    shown_ = dto;
    SetDataToItem();
    SetTitleLogo(isReadyShow);
    SetBestPosition();
    PlayAnim();
}

void MPBPlayoffSpiderUI::SetDataToItem() {
    Fill(l1groups, shown_.l1groups, "l1groups");
    Fill(l2groups, shown_.l2groups, "l2groups");
    Fill(l3groups, shown_.l3groups, "l3groups");
    Fill(r1groups, shown_.r1groups, "r1groups");
    Fill(r2groups, shown_.r2groups, "r2groups");
    Fill(r3groups, shown_.r3groups, "r3groups");
    Fill(m1groups, shown_.m1groups, "m1groups");
    midScoreBgImage->Object().SetActive(shown_.IsMidHasScore());
}

void MPBPlayoffSpiderUI::SetTitleLogo(bool isReadyShow) {
    titleYearText->SetText(shown_.Year);
    onlyShowReadyText->Object().SetActive(isReadyShow);
}

// One club on either side of one pair is enough; an empty list gives false.
bool MPBPlayoffSpiderUI::IsMeInGroupList(const DTOs::MPBPlayoffSpiderUIDto::Groups& groups) {
    return std::any_of(groups.begin(), groups.end(),
                       [](const auto& group) { return group.leftData.IsMyTeam() || group.rightData.IsMyTeam(); });
}

// Only the AL half's league final is read: its first win brings the middle into view.
void MPBPlayoffSpiderUI::SetBestPosition() {
    auto full = [](const DTOs::MPBPlayoffSpiderUIGroupItemDto& group) {
        return HasClub(group.leftData) && HasClub(group.rightData);
    };
    // The emptiness checks guard front(). With both clubs of the AL final known, 0-0 still plays
    // half by half, and 1-0 moves the opening to the middle. A final with both clubs set does so
    // whatever its score.
    const bool finalFull = !shown_.m1groups.empty() && full(shown_.m1groups.front());
    const bool leftFinalScored = !shown_.l3groups.empty() && full(shown_.l3groups.front()) &&
                                 (Played(shown_.l3groups.front().leftData) || Played(shown_.l3groups.front().rightData));
    needScrollToMid = finalFull || leftFinalScored;
    if (needScrollToMid) {
        ScrollToPos(midPosX, midPosY);
        return;
    }
    // The first two right-hand rounds decide the side. A club found there opens the view on the
    // left half; a club on the left, or in no pair at all, opens it on the right half.
    isMeInRight = IsMeInGroupList(shown_.r1groups) || IsMeInGroupList(shown_.r2groups);
    ScrollToPos(isMeInRight ? leftPosX : rightPosX, midPosY);
}

void MPBPlayoffSpiderUI::ScrollToPos(float x, float y) {
    // Remembered here because DoScroll's tween reads its current point from this member.
    scrolledTo_ = {x, y};
    PlayoffSpiderView::ScrollToPos(*scrollView, x, y);
}

// The tween reads scrolledTo_ and writes through ScrollToPos, which updates that member and moves
// the view together. Storing start happens at once, while the sequence is still being built, and
// does not itself move the view.
Platform::Tweener MPBPlayoffSpiderUI::DoScroll(Platform::Vector2 start, Platform::Vector2 end, float duration) {
    scrolledTo_ = start;
    return Platform::TweenEngine::Current()
        .To([this] { return scrolledTo_; }, [this](Platform::Vector2 pos) { ScrollToPos(pos); }, end, duration)
        .SetTarget(*this);
}

// Relies on the two flags left by the last SetBestPosition, so a replay takes the same route as
// the showing did.
void MPBPlayoffSpiderUI::PlayAnim() {
    if (needScrollToMid)
        PlayAnimMid();
    else if (isMeInRight)
        PlayAnimLeftToRight();
    else
        PlayAnimRightToLeft();
}

MPBPlayoffSpiderUI::Groups MPBPlayoffSpiderUI::AllGroups() const {
    return Joined({&l1groups, &r1groups, &l2groups, &r2groups, &l3groups, &r3groups, &m1groups});
}

void MPBPlayoffSpiderUI::PlayAnimMid() {
    // A half-by-half run that was killed early never reached its last callback and left raycasts
    // off, so they are switched on here explicitly.
    scrollViewCanvasGroup->blocksRaycasts = true;
    seq.Kill();
    seq = Platform::TweenEngine::Current().NewSequence();
    SetAnimInit();
    seq.AppendInterval(PausedFor);
    PlayAnimList(AllGroups());
}

void MPBPlayoffSpiderUI::PlayAnimLeftToRight() {
    PlayAnimHalves(Joined({&l1groups, &l2groups, &l3groups}), leftPosX, Joined({&r1groups, &r2groups, &r3groups}),
                   rightPosX);
}

void MPBPlayoffSpiderUI::PlayAnimRightToLeft() {
    PlayAnimHalves(Joined({&r1groups, &r2groups, &r3groups}), rightPosX, Joined({&l1groups, &l2groups, &l3groups}),
                   leftPosX);
}

// Builds the whole run up front: a 0.8 s pause, the phases of the first half, a one-second scroll,
// then the phases of the second. The lists hold the l and r groups only; m1groups is in neither.
void MPBPlayoffSpiderUI::PlayAnimHalves(const Groups& first, float firstX, const Groups& second, float secondX) {
    scrollViewCanvasGroup->blocksRaycasts = false;
    seq.Kill();
    seq = Platform::TweenEngine::Current().NewSequence();
    SetAnimInit();
    seq.AppendInterval(PausedFor);
    PlayAnimList(first);
    seq.Append(DoScroll({firstX, midPosY}, {secondX, midPosY}, HalfScrollFor));
    PlayAnimList(second);
    // Runs only if the sequence reaches its end; a killed sequence skips it.
    seq.AppendCallback([this] { scrollViewCanvasGroup->blocksRaycasts = true; });
}

// Puts the rows into the state the phases start from, so it must run before PlayAnimList's tweens
// play. It covers all groups, even when the lists are animated one after the other, so the second
// half does not show its result early.
void MPBPlayoffSpiderUI::SetAnimInit() {
    for (MPBPlayoffSpiderUIGroupItem* group : AllGroups())
        group->scoreText->Rect().SetLocalScale({1, 1, 1});
    for (Cell* cell : CellsOf(AllGroups())) {
        // This tweener is started from a callback and is not joined to seq, so it is stopped and
        // rewound by itself.
        cell->bgImageUIEffectTweener->Stop();
        cell->bgImageUIEffectTweener->Rewind();
        // Only cells about to darken are cleared; others keep the look their data gave them.
        if (Darkens(*cell)) {
            Extensions::SetAlpha(*cell->bgImageLose, 0);
            cell->teamIconUIEffect->SetToneIntensity(0);
        }
        if (ComesIn(*cell)) {
            cell->SetTDB();
            cell->tBDPanel->SetAlpha(1);
        }
    }
}

// Each phase only when its screen flag is set; the darkening and the club show each after a pause.
void MPBPlayoffSpiderUI::PlayAnimList(const Groups& groups) {
    // The phase switches below belong to the whole screen, not to the list passed in, so a half
    // without changes of its own still gets the pauses of each phase that is on.
    const std::vector<Cell*> cells = CellsOf(groups);
    if (shown_.NeedScoreChangeAnim) {
        // Read from m1groups rather than from groups, so a changed final picks the final's sound
        // whichever list is being played.
        const bool final = !m1groups.empty() && ScoreChanges(*m1groups.front());
        seq.AppendCallback([final] {
            AudioManager::Instance().PlayEffect(final ? PlayoffTexts::FinalScoreSound : PlayoffTexts::ScoreSound, 1);
        });
        // Captured by value: the callback runs long after the joined list built by the caller is
        // gone.
        seq.AppendCallback([groups] {
            for (MPBPlayoffSpiderUIGroupItem* group : groups)
                if (ScoreChanges(*group)) {
                    group->mPBPlayoffSpiderUIPlayerItemLeft->bgImageUIEffectTweener->Play();
                    group->mPBPlayoffSpiderUIPlayerItemRight->bgImageUIEffectTweener->Play();
                }
        });
        for (auto [scale, seconds] : {std::pair{ScorePeak, ScoreUp}, std::pair{1.0f, ScoreDown}})
            PlayoffSpiderView::AppendTogether(seq, groups, ScoreChanges, [scale, seconds](MPBPlayoffSpiderUIGroupItem& group) {
                return TweenShortcuts::Scale(group.scoreText->Rect(), scale, seconds);
            });
    }
    if (shown_.NeedChangeGrayAnim) {
        seq.AppendInterval(PhasePause);
        PlayoffSpiderView::AppendTogether(seq, cells, Darkens,
                                          [](Cell& cell) { return TweenShortcuts::Fade(*cell.bgImageLose, 1, DarkenFor); });
        // The same predicate chose the fades just appended, so each Join has one to run beside.
        // The tone climbs from 0 to 1 over the same second as the losing overlay, at an even pace.
        for (Cell* cell : cells)
            if (Darkens(*cell)) {
                Platform::ToneFilter* tone = cell->teamIconUIEffect;
                seq.Join(Platform::TweenEngine::Current()
                             .To([tone] { return tone->ToneIntensity(); }, [tone](float value) { tone->SetToneIntensity(value); },
                                 1.0f, DarkenFor)
                             .SetEase(Platform::Ease::Linear)
                             .SetTarget(*tone));
            }
    }
    if (shown_.NeedTeamShowAnim) {
        seq.AppendInterval(PhasePause);
        PlayoffSpiderView::AppendTogether(seq, cells, ComesIn,
                                          [](Cell& cell) { return TweenShortcuts::Fade(*cell.tBDPanel, 0, LookFade); });
        // The swap sits between the two fades: the open-slot panel must be gone before SetNormal,
        // and the club panel is set to alpha 0 so that the next fade has something to raise.
        seq.AppendCallback([cells] {
            for (Cell* cell : cells)
                if (ComesIn(*cell)) {
                    cell->SetNormal();
                    cell->normalPanel->SetAlpha(0);
                }
        });
        PlayoffSpiderView::AppendTogether(seq, cells, ComesIn,
                                          [](Cell& cell) { return TweenShortcuts::Fade(*cell.normalPanel, 1, LookFade); });
    }
}

// The handle is kept so that RemoveListeners takes off exactly this listener.
void MPBPlayoffSpiderUI::AddListeners() { nextClick_ = nextBtn->onClick.Add([this] { OnClickNextBtn(); }); }

void MPBPlayoffSpiderUI::RemoveListeners() { nextBtn->onClick.Remove(nextClick_); }

void MPBPlayoffSpiderUI::OnClickNextBtn() {
    // A tap refused by TakeTap is neither reported nor allowed to leave the screen.
    if (!TakeTap())
        return;
    PlayoffSpiderView::NextPressed(ScreenName);
    Leave();
}

}  // namespace Pellagon
