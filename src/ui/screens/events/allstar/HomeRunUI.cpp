/*
 * Builds the derby show as one tween sequence: OnRecord stores the record, then PlayEnterAnim
 * appends the rounds, the ranking and the bubble between BeginShow and EndShow. Statements outside
 * the callbacks run at once, while the sequence is being built, and set the starting state; those
 * inside run when playback gets there. The pairing rows are shared by the rounds, so their data
 * and the round title must be set in callbacks.
 */
#include "ui/screens/events/allstar/HomeRunUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/events/allstar/AllStarTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"
#include "ui/shell/layout/RectTransformExtensions.h"

namespace Pellagon {

using Platform::Ease;
using Platform::TweenShortcuts;
using Platform::UI::RectOf;

namespace {

constexpr std::string_view ScreenName = "HomeRunUI";

}  // namespace

void HomeRunUI::DeclareFields(Platform::FieldList& fields) {
    EventShowPanel::DeclareFields(fields);
    fields.Bind("topScreen", &HomeRunUI::topScreen)
        .Bind("topScreen/titleText", &HomeRunUI::titleText)
        .Bind("topScreen/screen1Vs", &HomeRunUI::screen1Vs)
        .Bind("topScreen/screen1Vs/groupTitlePanel", &HomeRunUI::screen1VsGroupTitlePanel)
        .Bind("topScreen/screen1Vs/groupTitlePanel/groupTitleText", &HomeRunUI::screen1VsGroupTitleText)
        .Bind("topScreen/screen1Vs/fightSkeleton", &HomeRunUI::fightSkeleton)
        .Bind("topScreen/screen1Rank", &HomeRunUI::screen1Rank)
        .Bind("topScreen/screen1Rank/contentBgImage", &HomeRunUI::screen1RankContentBgImage)
        .Bind("bubbleImage", &HomeRunUI::bubbleImage)
        .Bind("bubbleImage/bubbleText", &HomeRunUI::bubbleText)
        .Add("allStarUIScreen1VsLineItemList", &HomeRunUI::allStarUIScreen1VsLineItemList)
        .Add("allStarUIScreen1RankItemList", &HomeRunUI::allStarUIScreen1RankItemList);
}

void HomeRunUI::Awake() {
    EventShowPanel::Awake();
    // The label does not depend on the record, so it is set once here for both sides of each row.
    for (AllStarUIScreen1VsLineItem* row : allStarUIScreen1VsLineItemList)
        for (AllStarUIScreen1VsPlayerItem* side : {row->allStarUIScreen1VsPlayerItemLeft, row->allStarUIScreen1VsPlayerItemRight})
            side->hRTitleText->SetText(UIUtil::Local(AllStarTexts::KeyHomeRuns));
}

std::vector<std::shared_ptr<HomeRunPlayer>> HomeRunUI::Ranking(const DTOs::HomeRunUIDto& data) {
    // No rounds gives an empty ranking. Null players are left out, which lets the comparison below
    // dereference its arguments unchecked.
    std::vector<std::shared_ptr<HomeRunPlayer>> entrants;
    if (!data.HomeRunVsListList().empty())
        for (const HomeRunVs& vs : data.HomeRunVsListList().front())
            for (const auto& player : {vs.PlayerA, vs.PlayerB})
                if (player)
                    entrants.push_back(player);
    // Totals of A 5 and B 9, then A 5 and B 7, come out as 9, 7, 5, 5, with the first pairing's 5
    // ahead of the second's. An unstable sort could swap those two.
    std::stable_sort(entrants.begin(), entrants.end(),
                     [](const auto& a, const auto& b) { return a->TotalHomeRuns > b->TotalHomeRuns; });
    return entrants;
}

void HomeRunUI::OnRecord(const HomeRunUIProperties& shown) {
    // Only the address is kept, and it is read while the sequence is built; the callbacks that
    // need a pairing hold their own copy.
    data_ = &shown.Data;
    PlayEnterAnim();
}

void HomeRunUI::PlayEnterAnim() {
    // Has to come first, as it replaces the sequence that the later steps append to. EndShow comes
    // last so that the close button fades in after the bubble.
    BeginShow();
    PlayAnimScreen1();
    EndShow();
}

void HomeRunUI::PlayAnimScreen1() {
    screen1Vs->SetActive(true);
    screen1Rank->SetActive(false);
    titleText->SetActive(true);
    bubbleImage->Object().SetActive(false);
    Extensions::SetAlpha(*bubbleImage, 0);
    RectTransformExtensions::SetLocalScale(*bubbleImage, 0);
    fightSkeleton->Object().SetActive(false);
    RectTransformExtensions::SetAnchoredPositionY(*topScreen, -100);
    seq.Append(TweenShortcuts::AnchorPosY(*topScreen, 0, 0.8f).SetEase(Ease::OutBack));
    RectTransformExtensions::SetLocalScaleY(*screen1VsGroupTitlePanel, 0);
    // All rows start flat, not just those round 1 uses, so a row stays unseen until its own
    // unfolding tween.
    for (AllStarUIScreen1VsLineItem* row : allStarUIScreen1VsLineItemList)
        RectTransformExtensions::SetLocalScaleY(RectOf(row->Object()), 0);
    for (int i = 0; i < static_cast<int>(data_->HomeRunVsListList().size()); ++i)
        PlayAnimScreen1OneVsGroup(i);
    // Appended after the last round, so the pages swap once its rows have folded away.
    seq.AppendCallback([this] {
        screen1Vs->SetActive(false);
        screen1Rank->SetActive(true);
    });
    PlayRanking();
    seq.AppendInterval(1.2f);
    PlayBubble();
}

void HomeRunUI::PlayAnimScreen1OneVsGroup(int i) {
    const std::vector<HomeRunVs>& pairings = data_->HomeRunVsListList()[static_cast<std::size_t>(i)];
    // Pairings beyond the available rows are logged and not shown: 6 pairings on 4 rows play the
    // first 4.
    const std::size_t shown = std::min(pairings.size(), allStarUIScreen1VsLineItemList.size());
    if (shown < pairings.size())
        BaseDebug::LogWarning(fmt::format(AllStarTexts::LogMoreRowsThanWidgets, ScreenName, i + 1, pairings.size(),
                                          AllStarTexts::Pairings, shown));
    // The title panel serves each round in turn. Setting its text while building would leave the
    // last round's number on all of them; i counts from 0, so round 1 is i = 0.
    seq.AppendCallback([this, i] {
           screen1VsGroupTitleText->SetText(Utility::SafeFormat(UIUtil::Local(AllStarTexts::KeyRoundTitle), i + 1));
           PlayTick(1);
       })
        .Append(TweenShortcuts::ScaleY(*screen1VsGroupTitlePanel, 1, 0.5f));
    for (std::size_t j = 0; j < shown; ++j) {
        AllStarUIScreen1VsLineItem* row = allStarUIScreen1VsLineItemList[j];
        // The row is filled only when its turn comes, because until then it may still show the
        // previous round. One pairing takes 0.5 + 0.5 + 0.15 + 0.05 + 1.2 = 2.4 seconds, with the
        // score appearing 0.2 seconds after the fight clip is started.
        seq.AppendCallback([row, pairing = pairings[j]] { row->SetData(pairing); })
            .AppendInterval(0.5f)
            .AppendCallback([] { PlayTick(1); })
            .Append(TweenShortcuts::ScaleY(RectOf(row->Object()), 1, 0.5f))
            .AppendCallback([this] { FightOnce(); })
            .AppendInterval(0.15f)
            .AppendCallback([] { AudioManager::Instance().PlayEffect(AllStarTexts::BatSound, 1); })
            .AppendInterval(0.05f)
            .AppendCallback([row] { row->ChangeToShowScore(); })
            .AppendInterval(1.2f);
    }
    seq.AppendInterval(1.2f)
        .AppendCallback([] { AudioManager::Instance().PlayEffect(AllStarTexts::RoundEndSound, 0.5f); })
        .Append(TweenShortcuts::ScaleY(*screen1VsGroupTitlePanel, 0, 0.1f));
    // The rows fold one after another, 0.1 seconds each, and must be flat before the next round
    // refills and unfolds them.
    for (std::size_t j = 0; j < shown; ++j)
        seq.Append(TweenShortcuts::ScaleY(RectOf(allStarUIScreen1VsLineItemList[j]->Object()), 0, 0.1f));
    seq.AppendInterval(0.2f);
}

void HomeRunUI::PlayRanking() {
    const std::vector<std::shared_ptr<HomeRunPlayer>> ranking = Ranking(*data_);
    // The empty check guards front(). On a tie for the lead, the entrant listed earlier in round 1
    // is the one on top.
    const bool roleOnTop = !ranking.empty() && ranking.front()->IsUser();
    seq.AppendCallback([this, roleOnTop] {
        Celebrate();
        if (roleOnTop)
            PlayConfetti();
    });
    Extensions::SetAlpha(*screen1RankContentBgImage, 0);
    seq.Append(AnimationExtensions::TweenAlpha(*screen1RankContentBgImage, 1, 0.2f));
    if (ranking.size() > allStarUIScreen1RankItemList.size())
        BaseDebug::LogWarning(fmt::format(AllStarTexts::LogMoreRowsThanWidgets, ScreenName, AllStarTexts::RankingPage,
                                          ranking.size(), AllStarTexts::Entrants, allStarUIScreen1RankItemList.size()));
    // Unlike the pairing rows, these are used once per show, so they can be filled now, before
    // their page appears. Setting the active state both ways brings back rows that a shorter
    // ranking had hidden.
    for (std::size_t k = 0; k < allStarUIScreen1RankItemList.size(); ++k) {
        AllStarUIScreen1RankItem& row = *allStarUIScreen1RankItemList[k];
        auto& rect = RectOf(row.Object());
        row.Object().SetActive(k < ranking.size());
        if (k >= ranking.size())
            continue;
        row.SetData(static_cast<int>(k) + 1, ranking[k]);
        Extensions::SetAlpha(rect, 0);
        RectTransformExtensions::SetAnchoredPositionX(rect, 100);
        // The first row fades in together with the background, and each later one waits for the
        // row before it: k = 0 starts with the background, k = 3 starts 0.6 seconds later. The
        // slide from x = 100 is joined to the row's own fade.
        if (k == 0)
            seq.Join(AnimationExtensions::DOFade(rect, 1, 0.2f));
        else
            seq.Append(AnimationExtensions::DOFade(rect, 1, 0.2f));
        seq.Join(TweenShortcuts::AnchorPosX(rect, 0, 0.2f));
    }
}

void HomeRunUI::PlayBubble() {
    const std::string sentence =
        Utility::SafeFormat(UIUtil::Local(AllStarTexts::KeyWinner), data_->Screen1WinnerPlayerName);
    bubbleText->SetText(std::string(AllStarTexts::BubbleStart));
    // PlayAnimScreen1 left the bubble inactive at zero scale and alpha, so once activated it grows
    // from nothing. The sentence is typed over 2 seconds only after that.
    seq.AppendCallback([this] {
           bubbleImage->Object().SetActive(true);
           bubbleText->SetText(std::string(AllStarTexts::BubbleStart));
       })
        .Append(TweenShortcuts::Scale(*bubbleImage, 1, 0.5f).SetEase(Ease::OutBack))
        .Join(AnimationExtensions::DOFade(*bubbleImage, 1, 0.5f))
        .Append(TweenShortcuts::TypeText(*bubbleText, sentence, 2));
}

void HomeRunUI::FightOnce() {
    fightSkeleton->Object().SetActive(true);
    if (auto fight = fightSkeleton->SetAnimation(0, AllStarTexts::FightAnimation, false))
        fight->onComplete = [this] {
            // Clearing the track and restoring the setup pose keeps the end of this clip from
            // carrying over into the next pairing's fight.
            fightSkeleton->Object().SetActive(false);
            fightSkeleton->ClearTrack(0);
            fightSkeleton->SetToSetupPose();
        };
}

}  // namespace Pellagon
