/*
 * Declares the achievements panel, its bound scene objects and the timings of the medal flight.
 * AfterActive fills the child views, while OnMedalFly ties the pool, the star number and the
 * track's bar into one sequence.
 */
#pragma once

#include "foundation/core/ScreenRect.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/achv/AchvListView.h"
#include "ui/screens/career/achv/AchvRewardScrollView.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/widgets/ComponentPool.h"

#include <map>

namespace Pellagon {

// The role's achievements in groups, their stars claimed with a medal that flies to the star
// total, and the point-reward track the total fills.
class AchvUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Button* returnBtn = nullptr;
    AchvRewardScrollView* achvRewardScrollView = nullptr;
    AchvListView* achvListView = nullptr;
    Platform::UI::Text* starNum = nullptr;
    Platform::UI::Image* starIcon = nullptr;
    // Parent of the pooled medals; flight start and end points are expressed in its local space.
    Platform::UI::RectTransform* medalFlyParent = nullptr;
    Platform::GameObject* medalFlyItemPrefab = nullptr;
    ComponentPool<Platform::UI::Image> draftFlyItemPool;
    std::map<int, Platform::Sequence> medalSeqList;  // the running flights by their number

    static constexpr int PoolSize = 3;
    // Also the moment at which the number and bar rolls are inserted, so changing it moves them
    // along with the landing.
    static constexpr float FlySeconds = 0.8f;
    static constexpr float PulseSeconds = 0.1f;
    // Equal to AchvRewardScrollView::FillSeconds, which lets the number and the bar finish
    // together.
    static constexpr float RollSeconds = 1.5f;

    static void DeclareFields(Platform::FieldList& fields);

    void OnMedalFly(ScreenRect from);
    Platform::Tweener UpdateStarNum();
    void ClearFlyAnim();

protected:
    void Awake() override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickReturnBtn();

    // Only ever counts up, so overlapping flights get different keys in medalSeqList.
    int flights_ = 0;
    Event<>::Handle return_{};
    Event<ScreenRect>::Handle fly_{};
};

}  // namespace Pellagon
