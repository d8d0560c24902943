#pragma once

#include "foundation/config/records/ConfAchvPointReward.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "ui/screens/career/achv/AchvPointRewardItem.h"

#include <vector>

namespace Pellagon {

struct AchvPointRewardPoolItem {
    AchvPointRewardItem* item = nullptr;
    bool isUsed = false;
};

// The strip of point rewards over the bar of the star total, laid out once at fixed steps; it
// scrolls itself to the first claimable reward, else to the head of the bar.
class AchvRewardScrollView : public Platform::Component {
public:
    Platform::UI::RectTransform* content = nullptr;
    Platform::UI::RectTransform* progressBg = nullptr;
    Platform::UI::Image* progress = nullptr;
    Platform::GameObject* pointRewardItem = nullptr;
    float leftSpacing = 25;
    float rightSpacing = 49;
    float minProgressWidth = 651;
    int minItemCount = 4;
    int startPosX = 30;
    std::vector<AchvPointRewardPoolItem> items;
    std::vector<ConfAchvPointReward> confs;
    bool isRewardItemInited = false;
    Platform::UI::ScrollRect* scrollView = nullptr;

    static constexpr float FillSeconds = 1.5f;
    static constexpr float ScrollSeconds = 0.5f;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(std::vector<ConfAchvPointReward> rows);
    Platform::Tweener RefreshProgress();
    void RefreshInfo();
    void ScrollToBest(bool animated);

    float Step() const { return minProgressWidth / static_cast<float>(minItemCount); }
    float BarWidth(int rows) const;
    // The filled share of the bar for a star total, at most 1.
    float GetProgress(int stars) const;
    float GetBestPos() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void InitRewardItem();
    AchvPointRewardPoolItem& GetItemFromPool();
    void RefreshItems();

    Event<>::Handle refresh_{};
};

}  // namespace Pellagon
