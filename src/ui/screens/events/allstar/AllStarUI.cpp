/*
 * Plays the All-Star game as one long sequence: the fights on screen2, then the result on screen3.
 * PlayEnterAnim queues the whole show up front, so code in the Play methods runs while the
 * sequence is built, and only code inside callbacks runs when its moment comes. Each fight opens
 * the headers, shows the fielders, brings the batters on in two batches and sends a ball to the
 * score for each selected batter. The callbacks read the record through data_ and references into
 * it, so it must outlive the sequence.
 */
#include "ui/screens/events/allstar/AllStarUI.h"

#include <algorithm>

#include "foundation/config/enums/ConfDivisionEnum.h"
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
using RTE = RectTransformExtensions;

namespace {

Platform::UI::RectTransform& RectOfRow(AllStarUIScreen2PlayerItem* row) { return *row->rect; }

}  // namespace

void AllStarUI::DeclareFields(Platform::FieldList& fields) {
    EventShowPanel::DeclareFields(fields);
    fields.Bind("topScreen", &AllStarUI::topScreen)
        .Bind("topScreen/screen2", &AllStarUI::screen2)
        .Bind("topScreen/screen2/titleText2", &AllStarUI::titleText2)
        .Bind("topScreen/screen2/teamAway", &AllStarUI::screen2TeamItemAway)
        .Bind("topScreen/screen2/teamHome", &AllStarUI::screen2TeamItemHome)
        .Bind("topScreen/screen2/leftBgImageOffense", &AllStarUI::leftBgImageOffense)
        .Bind("topScreen/screen2/leftBgImageDefense", &AllStarUI::leftBgImageDefense)
        .Bind("topScreen/screen2/rightBgImageOffense", &AllStarUI::rightBgImageOffense)
        .Bind("topScreen/screen2/rightBgImageDefense", &AllStarUI::rightBgImageDefense)
        .Bind("topScreen/screen2/ballParent", &AllStarUI::ballParent)
        .Bind("topScreen/screen2/ballParent/ballItemTemplate", &AllStarUI::ballItemTemplate)
        .Bind("topScreen/screen3", &AllStarUI::screen3)
        .Bind("topScreen/screen3/teamAL", &AllStarUI::allStarUIScreen3TeamItemAL)
        .Bind("topScreen/screen3/teamNL", &AllStarUI::allStarUIScreen3TeamItemNL)
        .Bind("topScreen/screen3/flyRoot", &AllStarUI::flyRoot)
        .Bind("topScreen/screen3/flyRoot/mvp", &AllStarUI::allStarUIFlyItem)
        .Add("screen2PlayerItemListAway", &AllStarUI::screen2PlayerItemListAway)
        .Add("screen2PlayerItemListHome", &AllStarUI::screen2PlayerItemListHome);
}

void AllStarUI::Awake() {
    EventShowPanel::Awake();
    // The template only serves the pool as a model, so it is hidden itself.
    ballItemTemplate->Object().SetActive(false);
    // A ball's tweens end before it goes back to the pool; otherwise an old flight could still
    // move a ball that has been taken out again.
    auto killTweens = [](Platform::UI::RectTransform& ball) { Platform::TweenEngine::Current().Kill(ball); };
    ballItemPool.BeforeReturnToPoolAction = killTweens;
    ballItemPool.InitComponentPool(&ballItemTemplate->Object(), BallsMadeAtWake, &ballParent->Object(), killTweens);
    // Each side's cells carry its division's name and badge.
    auto mark = [](Platform::UI::Text* division, Platform::UI::Image* badge, ConfDivisionEnum side) {
        // Either part may be absent from a cell, so each is tested by itself.
        if (division != nullptr)
            division->SetText(std::string(EnumToString(side)));
        if (badge != nullptr) {
            badge->SetSprite(std::string(side == ConfDivisionEnum::AL ? AllStarTexts::BadgeAL : AllStarTexts::BadgeNL));
            badge->preserveAspect = true;
        }
    };
    // Away stands for AL and Home for NL throughout the screen, whichever side bats.
    mark(screen2TeamItemAway->divisionText, screen2TeamItemAway->teamImage, ConfDivisionEnum::AL);
    mark(screen2TeamItemHome->divisionText, screen2TeamItemHome->teamImage, ConfDivisionEnum::NL);
    mark(allStarUIScreen3TeamItemAL->divisionText, allStarUIScreen3TeamItemAL->teamImage, ConfDivisionEnum::AL);
    mark(allStarUIScreen3TeamItemNL->divisionText, allStarUIScreen3TeamItemNL->teamImage, ConfDivisionEnum::NL);
    for (AllStarUIScreen2TeamItem* header : {screen2TeamItemAway, screen2TeamItemHome}) {
        header->offenseText->GetComponent<Platform::UI::Text>()->SetText(UIUtil::Local(AllStarTexts::KeyOffense));
        header->defenseText->GetComponent<Platform::UI::Text>()->SetText(UIUtil::Local(AllStarTexts::KeyDefense));
    }
}

void AllStarUI::OnRecord(const AllStarUIProperties& shown) {
    // Keeps a pointer, not a copy, and the queued callbacks use it long after this call returns.
    data_ = &shown.Data;
    PlayEnterAnim();
}

void AllStarUI::PlayEnterAnim() {
    BeginShow();
    // Runs at once, not as a queued step, so old content is gone before the sequence starts.
    HideContent1();
    HideContent2();
    PlayAnimScreen2();
    // Holds the empty stage for 0.8 seconds between screen2's fade-out and the result.
    seq.AppendInterval(0.8f);
    PlayAnimScreen3();
    seq.AppendInterval(1.2f);
    EndShow();
}

void AllStarUI::HideContent1() {
    // Takes back the balls of an earlier run before the stage is shown again.
    ballItemPool.ClearOutComponent();
    screen2->Object().SetActive(true);
    // Active but transparent: the fade in PlayAnimScreen2 only has to raise the alpha.
    Extensions::SetAlpha(*screen2, 0);
    screen3->Object().SetActive(false);
    titleText2->SetActive(true);
    flyRoot->SetActive(false);
    HideContent2();
}

void AllStarUI::HideContent2() {
    // Headers and rows are hidden by a flat Y scale, not switched off, since their entrance is a
    // tween of that scale from 0 to 1.
    for (AllStarUIScreen2TeamItem* header : {screen2TeamItemAway, screen2TeamItemHome})
        RTE::SetLocalScaleY(*header->rect, 0);
    for (Platform::UI::Image* bg : {leftBgImageOffense, leftBgImageDefense, rightBgImageOffense, rightBgImageDefense})
        Extensions::SetAlpha(*bg, 0);
    for (const Rows* rows : {&screen2PlayerItemListAway, &screen2PlayerItemListHome})
        for (AllStarUIScreen2PlayerItem* row : *rows)
            RTE::SetLocalScaleY(RectOfRow(row), 0);
}

void AllStarUI::PlayAnimScreen2() {
    seq.AppendCallback([this] { HideContent1(); });
    // Set while building, so the panel is already lowered when the sequence begins and then slides
    // up to 0.
    RTE::SetAnchoredPositionY(*topScreen, -100);
    seq.Append(TweenShortcuts::AnchorPosY(*topScreen, 0, 0.8f).SetEase(Ease::OutBack))
        .Append(AnimationExtensions::DOFade(*screen2, 1, 0.2f));
    // Set once, outside the loop over the fights; each ball that lands adds one from here.
    for (AllStarUIScreen2TeamItem* header : {screen2TeamItemAway, screen2TeamItemHome})
        header->scoreText->SetText(std::string(AllStarTexts::InitialScore));
    bool first = true;
    for (const DTOs::AllStarUIScreen2OneFightDto& fight : data_->Screen2OneFightDtoList()) {
        PlayPlayAnimScreen2OneFight(fight, first);
        first = false;
    }
    seq.Append(AnimationExtensions::DOFade(*screen2, 0, 0.2f));
}

void AllStarUI::PlayPlayAnimScreen2OneFight(const DTOs::AllStarUIScreen2OneFightDto& data, bool isFirst) {
    // Only the first fight needs this reset, because each fight ends by closing its own headers,
    // backgrounds and rows.
    if (isFirst)
        seq.AppendCallback([this] { HideContent2(); });
    // AL's flag alone decides the sides: when it is false, NL is taken to be batting.
    const bool alBats = data.Screen2TeamItemDtoAL.IsOffense;
    // The fight is captured by reference and read when the step plays, so the list it comes from
    // must not change meanwhile.
    seq.AppendCallback([this, &data, alBats] {
        screen2TeamItemAway->SetData(data.Screen2TeamItemDtoAL);
        screen2TeamItemHome->SetData(data.Screen2TeamItemDtoNL);
        // The batting side's background over the fielding one's.
        leftBgImageOffense->Object().SetActive(alBats);
        leftBgImageDefense->Object().SetActive(!alBats);
        rightBgImageOffense->Object().SetActive(!alBats);
        rightBgImageDefense->Object().SetActive(alBats);
        PlayTick(1);
    });
    // The away header's scale is appended and the rest joined to it, so all six tweens start
    // together. Opening takes 0.2 seconds and closing 0.1, while the backgrounds fade in 0.1 both
    // times.
    auto headersAndBackgrounds = [this](float scale, float scaleSeconds, float alpha) {
        seq.Append(TweenShortcuts::ScaleY(*screen2TeamItemAway->rect, scale, scaleSeconds))
            .Join(TweenShortcuts::ScaleY(*screen2TeamItemHome->rect, scale, scaleSeconds));
        for (Platform::UI::Image* bg : {leftBgImageOffense, leftBgImageDefense, rightBgImageOffense, rightBgImageDefense})
            seq.Join(AnimationExtensions::TweenAlpha(*bg, alpha, 0.1f));
    };
    headersAndBackgrounds(1, 0.2f, 1);
    // The batting side's data, cells and header are passed as the attacking ones. When NL bats,
    // the home cells take that role and the home header collects the runs.
    if (alBats)
        PlayPlayPlayAnimScreen2OneFightBySide(true, data.Screen2PlayerItemDtoListAL, data.Screen2PlayerItemDtoListNL,
                                              screen2PlayerItemListAway, screen2PlayerItemListHome, *screen2TeamItemAway);
    else
        PlayPlayPlayAnimScreen2OneFightBySide(false, data.Screen2PlayerItemDtoListNL, data.Screen2PlayerItemDtoListAL,
                                              screen2PlayerItemListHome, screen2PlayerItemListAway, *screen2TeamItemHome);
    // The wait lets the last ball finish. A ball leaves 0.2 seconds before its batter's step ends,
    // then needs 0.6 to fly and 0.2 for the pulse, 0.8 in all, while the headers start to close
    // 1.0 second after the launch.
    seq.AppendInterval(0.8f).AppendCallback([] { PlayTick(1); });
    headersAndBackgrounds(0, 0.1f, 0);
    // Row i of both sides closes in the same 0.1 second step, so nine rows take 0.9. The home side
    // may have fewer cells, hence the check below.
    for (std::size_t i = 0; i < screen2PlayerItemListAway.size(); ++i) {
        seq.AppendCallback([] { PlayTick(0.6f); })
            .Append(TweenShortcuts::ScaleY(RectOfRow(screen2PlayerItemListAway[i]), 0, 0.1f));
        if (i < screen2PlayerItemListHome.size())
            seq.Join(TweenShortcuts::ScaleY(RectOfRow(screen2PlayerItemListHome[i]), 0, 0.1f));
    }
}

void AllStarUI::PlayPlayPlayAnimScreen2OneFightBySide(bool isAtkLeft, const Cells& atkSideData, const Cells& defSideData,
                                                      const Rows& atkItemList, const Rows& defItemList,
                                                      AllStarUIScreen2TeamItem& atkTeamItem) {
    // A line-up shorter than a batch shows what it has; the second batch is the rest.
    const std::size_t firstBatch = std::min(Batch, atkSideData.size());
    // Cannot underflow, since firstBatch is never above the line-up's size. If Batch were 5, nine
    // batters would split into 5 and 4, and three into 3 and 0.
    const std::size_t secondBatch = atkSideData.size() - firstBatch;
    // The smaller of data and cells, so the loop below stays inside both lists.
    const std::size_t fielders = std::min(defSideData.size(), defItemList.size());
    seq.AppendCallback([this, &atkItemList, &atkSideData, &defItemList, &defSideData, firstBatch] {
        ShowBatch(atkItemList, atkSideData, 0, firstBatch);
        // Fielders all come on at once and stay for both batches; cells without data are switched
        // off.
        for (std::size_t i = 0; i < defItemList.size(); ++i) {
            defItemList[i]->Object().SetActive(i < defSideData.size());
            if (i < defSideData.size())
                defItemList[i]->SetData(defSideData[i]);
        }
    });
    for (std::size_t i = 0; i < fielders; ++i)
        seq.AppendCallback([] { PlayTick(1); }).Append(TweenShortcuts::ScaleY(RectOfRow(defItemList[i]), 1, 0.2f));
    seq.AppendInterval(0.2f);
    PlayBatch(isAtkLeft, atkItemList, atkSideData, 0, firstBatch, atkTeamItem);
    seq.AppendInterval(0.2f);
    for (std::size_t i = 0; i < firstBatch; ++i)
        seq.AppendCallback([] { PlayTick(0.6f); }).Append(TweenShortcuts::ScaleY(RectOfRow(atkItemList[i]), 0, 0.1f));
    // The same cells serve the second batch. They are switched off only after the last one has
    // closed, and their scale of 0 is where the next batch grows from.
    for (std::size_t i = 0; i < firstBatch; ++i)
        seq.AppendCallback([row = atkItemList[i]] { row->Object().SetActive(false); });
    // With an empty second batch this switches every attacking cell off, and PlayBatch then adds
    // only its pause.
    seq.AppendCallback([this, &atkItemList, &atkSideData, secondBatch] {
        ShowBatch(atkItemList, atkSideData, Batch, secondBatch);
    });
    seq.AppendInterval(0.2f);
    PlayBatch(isAtkLeft, atkItemList, atkSideData, Batch, secondBatch, atkTeamItem);
}

void AllStarUI::ShowBatch(const Rows& rows, const Cells& lineUp, std::size_t first, std::size_t count) {
    // Cell i shows batter first + i: with first 5 and count 4, cells 0 to 3 show batters 5 to 8
    // and the others are switched off.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->Object().SetActive(i < count);
        if (i < count)
            rows[i]->SetData(lineUp[first + i]);
    }
}

// The batch grows in row by row, then each of its scorers runs.
void AllStarUI::PlayBatch(bool isAtkLeft, const Rows& rows, const Cells& lineUp, std::size_t first, std::size_t count,
                          AllStarUIScreen2TeamItem& atkTeamItem) {
    // Limits the steps to cells that exist, as ShowBatch fills no more than that.
    const std::size_t shown = std::min(count, rows.size());
    for (std::size_t i = 0; i < shown; ++i)
        seq.AppendCallback([] { PlayTick(1); }).Append(TweenShortcuts::ScaleY(RectOfRow(rows[i]), 1, 0.2f));
    seq.AppendInterval(0.2f);
    // A second loop, so the runs start only when the whole batch is visible, and then one after
    // another.
    for (std::size_t i = 0; i < shown; ++i)
        if (lineUp[first + i].IsSelect)
            PlayFlyBallAnim(isAtkLeft, *rows[i], atkTeamItem);
}

void AllStarUI::PlayFlyBallAnim(bool isAtkLeft, AllStarUIScreen2PlayerItem& atkItem, AllStarUIScreen2TeamItem& atkTeamItem) {
    Platform::GameObject& select = *atkItem.selectImage;
    Platform::UI::RectTransform& move = *atkItem.movePanel;
    // One run takes 0.5 seconds of the main sequence: 0.3 to light up and step 30 units out, then
    // 0.2 to step back. Left cells step to the right and right cells to the left. The ball leaves
    // between the two moves, and as it flies for 0.6 seconds, the next batter's ball starts 0.1
    // second before it lands.
    seq.AppendCallback([&select, &move] {
           select.SetActive(true);
           Extensions::SetAlpha(select, 0);
           RTE::SetAnchoredPositionX(move, 0);
           PlayTick(0.6f);
       })
        .Append(AnimationExtensions::DOFade(select, 1, 0.3f))
        .Join(TweenShortcuts::AnchorPosX(move, isAtkLeft ? 30.0f : -30.0f, 0.3f))
        .AppendCallback([this, isAtkLeft, &atkItem, &atkTeamItem] { LaunchBall(isAtkLeft, atkItem, atkTeamItem); })
        .Append(TweenShortcuts::AnchorPosX(move, 0, 0.2f));
}

// The ball flies on its own sequence, so the next run starts while it is in the air.
void AllStarUI::LaunchBall(bool isAtkLeft, AllStarUIScreen2PlayerItem& atkItem, AllStarUIScreen2TeamItem& atkTeamItem) {
    AudioManager::Instance().PlayEffect(AllStarTexts::HitSound, 1);
    // When the pool gives no ball there is no flight, and the score, which is raised on landing,
    // stays as it is.
    Platform::UI::RectTransform* ball = ballItemPool.GetComponentFormPool();
    if (ball == nullptr)
        return;
    RTE::SetLocalScale(*ball, 0.2f);
    // The start lies beside the batter's cell, mirrored for the right side. It is converted to
    // ballParent's space because the ball's local position is measured there.
    ball->SetLocalPosition(
        Utility::ConvertLocalPosition(*atkItem.rect, {isAtkLeft ? BallStartX : -BallStartX, 0, 0}, *ballParent));
    Platform::UI::Text& score = *atkTeamItem.scoreText;
    // Taken at launch, when the header is already open, and converted to the same space as the
    // start so the curve joins the two.
    const Platform::Vector3 end = Utility::ConvertLocalPosition(RectOf(score.Object()), {0, 0, 0}, *ballParent);
    Platform::Sequence flight = Platform::TweenEngine::Current().NewSequence();
    // Ties the flight to the ball, so the pool's kill by ball reaches this sequence too.
    flight.SetTarget(*ball);
    flight.Append(AnimationExtensions::DOBezier2LocalMove(*ball, end, 0.6f))
        .Join(TweenShortcuts::Scale(*ball, 0.6f, 0.6f))
        .AppendCallback([this, ball, &score] {
            AudioManager::Instance().PlayEffect(AllStarTexts::ScoreSound, 1);
            ballItemPool.ReturnComponentToPool(ball);
            auto& scoreRect = RectOf(score.Object());
            // A sequence of its own, aimed at the score: the ball has just gone back to the pool,
            // which kills whatever is aimed at the ball.
            Platform::Sequence pulse = Platform::TweenEngine::Current().NewSequence();
            pulse.SetTarget(scoreRect);
            // The header's text is itself the counter. At the top of the pulse "2" is read as 2
            // and written back as "3", so the text must hold a number at that point.
            pulse.Append(TweenShortcuts::Scale(scoreRect, 1.3f, 0.05f))
                .AppendCallback([&score] { score.SetText(std::to_string(Utility::ToInt(score.GetText()) + 1)); })
                .Append(TweenShortcuts::Scale(scoreRect, 1, 0.15f));
        });
}

void AllStarUI::PlayAnimScreen3() {
    // The switch of screens waits in a callback; done directly, it would happen during building
    // and hide screen2 before the fights had played.
    seq.AppendCallback([this] {
        screen2->Object().SetActive(false);
        screen3->Object().SetActive(true);
        Extensions::SetAlpha(*screen3, 0);
        // Each part of the result is optional, and a missing one leaves its widget with the data
        // it had.
        if (data_->Screen3TeamItemDtoAL)
            allStarUIScreen3TeamItemAL->SetData(*data_->Screen3TeamItemDtoAL);
        if (data_->Screen3TeamItemDtoNL)
            allStarUIScreen3TeamItemNL->SetData(*data_->Screen3TeamItemDtoNL);
        if (data_->FlyItemDto)
            allStarUIFlyItem->SetData(*data_->FlyItemDto);
        // The teams start 270 units out on opposite sides, transparent, and meet at 0 in the
        // joined step below.
        RTE::SetAnchoredPositionX(*allStarUIScreen3TeamItemAL->rect, -270);
        RTE::SetAnchoredPositionX(*allStarUIScreen3TeamItemNL->rect, 270);
        Extensions::SetAlpha(*allStarUIScreen3TeamItemAL->rect, 0);
        Extensions::SetAlpha(*allStarUIScreen3TeamItemNL->rect, 0);
        flyRoot->SetActive(true);
        auto& card = RectOf(allStarUIFlyItem->Object());
        Extensions::SetAlpha(card, 0);
        RTE::SetLocalPositionX(card, -200);
    });
    // Queued after the step that fills the screen, so the celebration begins with the result in
    // place.
    seq.AppendCallback([this] { Celebrate(); });
    seq.Append(AnimationExtensions::DOFade(*screen3, 1, 0.5f)).AppendCallback([] { PlayTick(0.6f); });
    auto& al = *allStarUIScreen3TeamItemAL->rect;
    auto& nl = *allStarUIScreen3TeamItemNL->rect;
    seq.Append(TweenShortcuts::AnchorPosX(al, 0, 0.5f).SetEase(Ease::OutBack))
        .Join(AnimationExtensions::DOFade(al, 1, 0.5f))
        .Join(TweenShortcuts::AnchorPosX(nl, 0, 0.5f).SetEase(Ease::OutBack))
        .Join(AnimationExtensions::DOFade(nl, 1, 0.5f))
        .AppendCallback([] { PlayTick(0.6f); });
    // The card comes last, after both teams have arrived, and slides in from the -200 set above.
    auto& card = RectOf(allStarUIFlyItem->Object());
    seq.Append(AnimationExtensions::DOFade(card, 1, 0.5f))
        .Join(TweenShortcuts::LocalMoveX(card, 0, 0.5f).SetEase(Ease::OutBack));
    // Decided while building, so the confetti step is queued only when the user is the MVP; a
    // result without an MVP card has none.
    if (data_->FlyItemDto && data_->FlyItemDto->IsMeMvp)
        seq.AppendCallback([this] { PlayConfetti(); });
}

}  // namespace Pellagon
