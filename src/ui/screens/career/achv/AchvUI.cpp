/*
 * Runs the achievements panel: it fills the list and the reward track on activation, and plays a
 * medal flight for each PlayAchvMadelFlyAnim event that gets a medal from the pool. A flight moves
 * the medal from the given screen rectangle to the star icon, then pulses the icon while the
 * number and the bar roll to the new total. Flights may overlap, so each has its own number in
 * medalSeqList until it ends. ClearFlyAnim drops whatever flights are left when the panel is
 * activated again.
 */
#include "ui/screens/career/achv/AchvUI.h"

#include "career/GameLogic.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAchvPointReward.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Canvas.h"
#include "career/IAchvManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/achv/AchvScreenTexts.h"
#include "ui/screens/flow/hub/NavigationUI.h"
#include "ui/screens/flow/hub/NavigationUIProperties.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/anim/AnimationExtensions.h"

#include <algorithm>
#include <charconv>

namespace Pellagon {
namespace {

// The number a text shows, 0 when it shows none.
int ShownNumber(const std::string& text) {
    // Keeps the digits alone, so a grouped "1,250" reads as 1250. With no digits, or a number too
    // large for int, from_chars leaves value at 0.
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

}  // namespace

void AchvUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("safeArea/returnBtn", &AchvUI::returnBtn)
        .Bind("safeArea/track", &AchvUI::achvRewardScrollView)
        .Bind("safeArea/achvListView", &AchvUI::achvListView)
        .Bind("safeArea/stars/starNum", &AchvUI::starNum)
        .Bind("safeArea/stars/starIcon", &AchvUI::starIcon)
        .Bind("medalFlyParent", &AchvUI::medalFlyParent)
        .Bind("medalFlyParent/medal", &AchvUI::medalFlyItemPrefab);
}

void AchvUI::Awake() {
    medalFlyItemPrefab->SetActive(false);
    // Set before the pool is filled. A medal handed back in mid-flight loses its tweens here, so
    // they can't go on moving it after its next use begins.
    draftFlyItemPool.BeforeReturnToPoolAction = [](Platform::UI::Image& medal) {
        Platform::TweenEngine::Current().Kill(medal.Rect());
    };
    draftFlyItemPool.InitComponentPool(medalFlyItemPrefab, PoolSize, &medalFlyParent->Object());
}

void AchvUI::AfterActive() {
    achvListView->SetData();
    const auto& rows = ConfigManger::Instance().GetAllConfAchvPointReward();
    std::vector<ConfAchvPointReward> track;
    for (const auto& row : rows)
        track.push_back(*row);
    achvRewardScrollView->SetData(std::move(track));
    UpdateStarNum();
    ClearFlyAnim();
}

Platform::Tweener AchvUI::UpdateStarNum() {
    // Ends an earlier roll so that two don't write the same text. The new one starts from the
    // number on show, so a roll cut off at 1,270 carries on from 1270 without a jump back.
    Platform::TweenEngine::Current().Kill(*starNum);
    return AnimationExtensions::DOChangeNumberN0(*starNum, GameLogic::AchvMgr().NowAchvPointsSum(), RollSeconds,
                                                 ShownNumber(starNum->GetText()));
}

// The star total must already include the claimed stars when this is called: UpdateStarNum and
// RefreshProgress read it while the sequence is being built, not when the medal lands.
void AchvUI::OnMedalFly(ScreenRect from) {
    Platform::UI::Image* medal = draftFlyItemPool.GetComponentFormPool();
    if (medal == nullptr)
        return;
    Platform::UI::Canvas* canvas = Platform::UI::Canvas::Of(medalFlyParent->Object());
    // The centre of the rectangle: x 100 and width 40 give 120. Start and end are both turned into
    // medalFlyParent's local space, the one the medal moves in.
    const Utility::Point screen{from.x + from.width / 2, from.y + from.height / 2, 0};
    const Utility::Point start = canvas != nullptr
                                     ? Utility::ConvertScreenPositionToLocalPosition(*medalFlyParent, screen,
                                                                                    canvas->RootCanvas().Camera())
                                     : Utility::Point{};
    medal->Rect().SetLocalPosition(start);
    const Utility::Point end = Utility::ConvertLocalPosition(starIcon->Rect(), {}, *medalFlyParent);
    Platform::Sequence sequence = Platform::TweenEngine::Current().NewSequence();
    // The flight takes 0.8 s, then the medal goes back to the pool and the star swells and shrinks
    // for 0.1 s each. The two rolls inserted at 0.8 s last 1.5 s, so the whole sequence runs to
    // 2.3 s.
    sequence.Append(AnimationExtensions::DOBezier2LocalMoveNearY(medal->Rect(), end, FlySeconds).SetEase(Platform::Ease::InSine))
        .AppendCallback([this, medal] { draftFlyItemPool.ReturnComponentToPool(medal); })
        .Append(Platform::TweenShortcuts::Scale(starIcon->Rect(), 1.2f, PulseSeconds))
        .Append(Platform::TweenShortcuts::Scale(starIcon->Rect(), 1.0f, PulseSeconds));
    // The total and the bar roll up together once the medal has landed, as the star pulses.
    sequence.Insert(FlySeconds, UpdateStarNum()).Join(achvRewardScrollView->RefreshProgress());
    // Captured by value, so the closing callback erases this flight's own entry even when others
    // started after it.
    const int flight = ++flights_;
    sequence.AppendCallback([this, flight] { medalSeqList.erase(flight); });
    medalSeqList.emplace(flight, sequence);
}

void AchvUI::ClearFlyAnim() {
    // A killed sequence doesn't reach the callbacks that return its medal and erase its entry, so
    // both are done here by hand.
    for (Platform::UI::Image* medal : draftFlyItemPool.GetOutComponentSet())
        draftFlyItemPool.ReturnComponentToPool(medal);
    for (const auto& [flight, sequence] : medalSeqList)
        sequence.Kill();
    medalSeqList.clear();
}

void AchvUI::OnClickReturnBtn() {
    CrashLogManager::Instance().LogButtonTrig(AchvScreenTexts::AchvUIName, ScreenTexts::ReturnButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    UIController::Instance().HidePanel<AchvUI>();
    UIController::Instance().ShowPanel<NavigationUI>(std::make_shared<NavigationUIProperties>(NavigationUIProperties::MainTab));
}

void AchvUI::AddListeners() {
    return_ = returnBtn->onClick.Add([this] { OnClickReturnBtn(); });
    fly_ = ActionManager::AchvUI::PlayAchvMadelFlyAnim.Add([this](ScreenRect from) { OnMedalFly(from); });
}

void AchvUI::RemoveListeners() {
    returnBtn->onClick.Remove(return_);
    ActionManager::AchvUI::PlayAchvMadelFlyAnim.Remove(fly_);
}

}  // namespace Pellagon
