/*
 * Works out where a bracket opens and builds the animation over its slot rows. MidLineTarget and
 * MineTargets choose slots from the cells, ContentY gives a row's height in the content, and
 * ScrollToPos turns a point into a scroll position. SetAnimInit reads the rows' data, so the rows
 * must be filled first; it sets the state from which AppendPhases animates. The steps keep plain
 * row pointers, so the rows must outlive the sequence.
 */
#include "ui/screens/events/playoff/PlayoffSpiderView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/events/playoff/PlayoffTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {
namespace {

using Platform::TweenShortcuts;
using Platform::UI::Vec2;

constexpr float PausedFor = 0.8f;
constexpr float ScorePeak = 1.6f;
constexpr float ScoreUp = 0.1f;
constexpr float ScoreDown = 0.4f;
constexpr float DarkenFor = 1;
constexpr float LookFade = 0.2f;
constexpr float FinalUp = 0.2f;
constexpr float FinalDown = 0.6f;
constexpr int MostWalkSteps = 5;

bool HasClub(const DTOs::PlayoffSpiderSide* cell) { return cell != nullptr && cell->HasTeamData(); }

// 0 at or before half a view from the start, 1 at or past half a view from the end.
float Along(float point, float view, float content) {
    // Content no larger than the view returns here, which also keeps the divisor below above zero.
    // With a view of 400 and content of 1000, point 200 gives 0, 500 gives 0.5 and 800 gives 1.
    if (content <= view || point < view / 2)
        return 0;
    if (point > content - view / 2)
        return 1;
    return (point - view / 2) / (content - view);
}

// These three tests pick the rows both in SetAnimInit and in AppendPhases, so a row that is
// prepared for a phase is also the one that phase animates.
bool ScoreChanges(const MiPBPlayoffSpiderUIPlayerItem& row) { return row.Data.NeedScoreChangeAnim(); }
bool Darkens(const MiPBPlayoffSpiderUIPlayerItem& row) { return row.Data.NeedChangeGrayAnim(); }
bool ComesIn(const MiPBPlayoffSpiderUIPlayerItem& row) { return row.Data.NeedTeamShowAnim(); }

Platform::UI::RectTransform& ScoreRect(MiPBPlayoffSpiderUIPlayerItem& row) { return row.scoreText->Rect(); }

}  // namespace

const DTOs::PlayoffSpiderCell& PlayoffSpiderView::Empty() {
    // Static because Fill hands out its address.
    static const DTOs::PlayoffSpiderCell empty;
    return empty;
}

void PlayoffSpiderView::WarnShort(std::string_view screen, std::string_view list, std::size_t cells, std::size_t rows) {
    BaseDebug::LogWarning(fmt::format(PlayoffTexts::RowsBeyondList, screen, list, cells, rows));
}

PlayoffSpiderView::Slot PlayoffSpiderView::MidLineTarget(const std::vector<Column>& rounds) {
    // The test runs before the decrement, so the unsigned counter stops at 0 without wrapping
    // inside the body, and an empty list goes straight to the fallback.
    for (std::size_t round = rounds.size(); round-- > 0;)
        if (std::any_of(rounds[round].begin(), rounds[round].end(), HasClub))
            return {round, 0};
    return {0, 0};
}

std::optional<std::pair<PlayoffSpiderView::Slot, PlayoffSpiderView::Slot>> PlayoffSpiderView::MineTargets(
    const std::vector<Column>& rounds, std::size_t wholeFrom) {
    std::optional<Slot> mine;
    std::size_t lastRound = 0;
    for (std::size_t round = 0; round < rounds.size(); ++round)
        for (std::size_t index = 0; index < rounds[round].size(); ++index) {
            const DTOs::PlayoffSpiderSide* cell = rounds[round][index];
            if (!HasClub(cell))
                continue;
            lastRound = round;
            // Later finds overwrite earlier ones, so the club's slot in its latest round is kept,
            // while lastRound follows clubs of any kind.
            if (cell->IsMyTeam())
                mine = Slot{round, index};
        }
    if (!mine)
        return std::nullopt;
    if (lastRound >= wholeFrom)
        return std::pair{Slot{lastRound, 0}, Slot{lastRound, std::max<std::size_t>(rounds[lastRound].size(), 1) - 1}};
    // Slots 2k and 2k+1 feed slot k of the next round, so halving the index follows the bracket.
    // From round 0, index 5, with lastRound 2, the walk goes to index 2, then 1, and returns slots
    // 1 and 0 of round 2. A club still in lastRound takes no step.
    Slot target = *mine;
    for (int step = 1; step <= MostWalkSteps && target.round < lastRound; ++step) {
        target.index /= 2;
        ++target.round;
    }
    // The pair is not sorted: the slot reached comes first, even when it has the higher index.
    return std::pair{target, Slot{target.round, SwapAdjacent(target.index)}};
}

Vec2 PlayoffSpiderView::NormalizedFor(Vec2 viewport, Vec2 content, float x, float y) {
    // The sign of y is dropped, so positions below the top may be negative. The result is flipped
    // because 1 is the top: y at 0 gives 1.
    const float vertical = Along(std::fabs(y), viewport.y, content.y);
    return {Along(x, viewport.x, content.x), 1 - vertical};
}

void PlayoffSpiderView::ScrollToPos(Platform::UI::ScrollRect& view, float x, float y) {
    if (view.content == nullptr)
        return;
    // Without a separate viewport, the scroll view's own rectangle is the visible area.
    const Platform::UI::Rect viewport = (view.viewport != nullptr ? *view.viewport : Platform::UI::RectOf(view.Object())).LocalRect();
    const Platform::UI::Rect content = view.content->LocalRect();
    view.SetNormalizedPosition(NormalizedFor({viewport.width, viewport.height}, {content.width, content.height}, x, y));
}

float PlayoffSpiderView::ContentY(const Platform::UI::RectTransform& row, const Platform::UI::ScrollRect& view) {
    if (view.content == nullptr)
        return 0;
    return Utility::ConvertLocalPosition(row, {0, 0, 0}, *view.content).y;
}

void PlayoffSpiderView::SetClubName(Platform::UI::Text& label, ConfTeamEnum club) {
    if (ConfClubExtensions::Config(club)) {
        label.SetText(ConfClubExtensions::ShortName(club));
        return;
    }
    BaseDebug::LogError(fmt::format(PlayoffTexts::ClubWithoutRow, EnumValue(club)));
    label.SetText(UIUtil::Local(PlayoffTexts::KeyUnknownClub));
}

void PlayoffSpiderView::NextPressed(std::string_view screen) {
    CrashLogManager::Instance().LogButtonTrig(screen, PlayoffTexts::NextBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
}

// Undoes what an earlier showing left behind, such as an open look faded to 0, before preparing
// the rows that take part in this one.
void PlayoffSpiderView::SetAnimInit(const Rows& rows) {
    for (MiPBPlayoffSpiderUIPlayerItem* row : rows) {
        ScoreRect(*row).SetLocalScale({1, 1, 1});
        row->bgImageUIEffectTweener->Stop();
        row->bgImageUIEffectTweener->Rewind();
        row->tBDPanel->SetAlpha(1);
        row->normalPanel->SetAlpha(1);
        if (Darkens(*row))
            Extensions::SetAlpha(*row->darkImage, 0);
        // Comes after the general reset because it overrides the panel alpha set there. The row
        // keeps its club data, which SetNormal shows later.
        if (ComesIn(*row)) {
            row->SetTBD();
            row->normalPanel->SetAlpha(0);
        }
    }
}

// With all flags set and rows for each phase, the steps last 0.8 s pause, 0.8 s final pulse, 0.5 s
// scores, 1 s darkening and 0.4 s club show, 3.5 s in all. A phase without matching rows adds no
// tween time.
void PlayoffSpiderView::AppendPhases(Platform::Sequence& seq, const Rows& rows, const Phases& phases) {
    seq.AppendInterval(PausedFor);
    if (phases.score) {
        // A callback, so the sound plays when the sequence gets here and not while it is being
        // built.
        seq.AppendCallback([final = phases.finalScore] {
            AudioManager::Instance().PlayEffect(final ? PlayoffTexts::FinalScoreSound : PlayoffTexts::ScoreSound, 1);
        });
        for (float scale : {ScorePeak, 1.0f}) {
            bool first = true;
            // The first widget opens a new step and the others join it, so all grow together and
            // then shrink together. An empty list adds nothing.
            for (Platform::UI::RectTransform* pulsed : phases.finalPulse) {
                Platform::Tweener tween = TweenShortcuts::Scale(*pulsed, scale, scale > 1 ? FinalUp : FinalDown);
                if (first)
                    seq.Append(tween);
                else
                    seq.Join(tween);
                first = false;
            }
        }
        // Takes no time itself, so the background effects start together with the growing scores.
        seq.AppendCallback([rows] {
            for (MiPBPlayoffSpiderUIPlayerItem* row : rows)
                if (ScoreChanges(*row))
                    row->bgImageUIEffectTweener->Play();
        });
        PlayoffSpiderView::AppendTogether(seq, rows, ScoreChanges,
                       [](MiPBPlayoffSpiderUIPlayerItem& row) { return TweenShortcuts::Scale(ScoreRect(row), ScorePeak, ScoreUp); });
        PlayoffSpiderView::AppendTogether(seq, rows, ScoreChanges,
                       [](MiPBPlayoffSpiderUIPlayerItem& row) { return TweenShortcuts::Scale(ScoreRect(row), 1, ScoreDown); });
    }
    if (phases.darken)
        PlayoffSpiderView::AppendTogether(seq, rows, Darkens,
                       [](MiPBPlayoffSpiderUIPlayerItem& row) { return TweenShortcuts::Fade(*row.darkImage, 1, DarkenFor); });
    if (phases.teamShow) {
        PlayoffSpiderView::AppendTogether(seq, rows, ComesIn,
                       [](MiPBPlayoffSpiderUIPlayerItem& row) { return TweenShortcuts::Fade(*row.tBDPanel, 0, LookFade); });
        // Both panels are at alpha 0 at this point, so the change of widgets is not seen. Moving
        // it before the fade-out would make the look jump.
        seq.AppendCallback([rows] {
            for (MiPBPlayoffSpiderUIPlayerItem* row : rows)
                if (ComesIn(*row))
                    row->SetNormal();
        });
        PlayoffSpiderView::AppendTogether(seq, rows, ComesIn,
                       [](MiPBPlayoffSpiderUIPlayerItem& row) { return TweenShortcuts::Fade(*row.normalPanel, 1, LookFade); });
    }
}

}  // namespace Pellagon
