#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/events/allstar/EventShowPanel.h"
#include "ui/shell/rows/AllStarUIFlyItem.h"
#include "ui/shell/rows/AllStarUIScreen2PlayerItem.h"
#include "ui/shell/rows/AllStarUIScreen2TeamItem.h"
#include "ui/shell/rows/AllStarUIScreen3TeamItem.h"
#include "ui/shell/widgets/ComponentPool.h"

namespace Pellagon {

// The All-Star game played back: AL bats against NL's fielders, then the reverse, each scorer's
// ball flying into its side's score; then both final scores and the MVP card. Its close button
// shows at the end; it moves the chain on and stops the music.
class AllStarUI : public EventShowPanel<AllStarUIProperties> {
public:
    using Rows = std::vector<AllStarUIScreen2PlayerItem*>;
    using Cells = std::vector<DTOs::AllStarUIScreen2PlayerItemDto>;

    static constexpr int BallsMadeAtWake = 3;
    static constexpr std::size_t Batch = 5;  // hitters shown at a time
    static constexpr float BallStartX = 167;

    Platform::UI::RectTransform* topScreen = nullptr;
    Platform::UI::RectTransform* screen2 = nullptr;
    Platform::GameObject* titleText2 = nullptr;
    AllStarUIScreen2TeamItem* screen2TeamItemAway = nullptr;
    AllStarUIScreen2TeamItem* screen2TeamItemHome = nullptr;
    Rows screen2PlayerItemListAway;
    Rows screen2PlayerItemListHome;
    Platform::UI::Image* leftBgImageOffense = nullptr;
    Platform::UI::Image* leftBgImageDefense = nullptr;
    Platform::UI::Image* rightBgImageOffense = nullptr;
    Platform::UI::Image* rightBgImageDefense = nullptr;
    Platform::UI::RectTransform* ballParent = nullptr;
    Platform::UI::RectTransform* ballItemTemplate = nullptr;
    Platform::UI::RectTransform* screen3 = nullptr;
    Platform::GameObject* flyRoot = nullptr;
    AllStarUIScreen3TeamItem* allStarUIScreen3TeamItemAL = nullptr;
    AllStarUIScreen3TeamItem* allStarUIScreen3TeamItemNL = nullptr;
    AllStarUIFlyItem* allStarUIFlyItem = nullptr;
    ComponentPool<Platform::UI::RectTransform> ballItemPool;

    static void DeclareFields(Platform::FieldList& fields);

    void Awake() override;
    void PlayEnterAnim();
    void HideContent1();
    void HideContent2();

protected:
    void OnRecord(const AllStarUIProperties& shown) override;

private:
    void PlayAnimScreen2();
    void PlayPlayAnimScreen2OneFight(const DTOs::AllStarUIScreen2OneFightDto& data, bool isFirst);
    void PlayPlayPlayAnimScreen2OneFightBySide(bool isAtkLeft, const Cells& atkSideData, const Cells& defSideData,
                                               const Rows& atkItemList, const Rows& defItemList,
                                               AllStarUIScreen2TeamItem& atkTeamItem);
    // Rows first to first + count shown from the line-up, the other batting rows hidden.
    void ShowBatch(const Rows& rows, const Cells& lineUp, std::size_t first, std::size_t count);
    void PlayBatch(bool isAtkLeft, const Rows& rows, const Cells& lineUp, std::size_t first, std::size_t count,
                   AllStarUIScreen2TeamItem& atkTeamItem);
    void PlayFlyBallAnim(bool isAtkLeft, AllStarUIScreen2PlayerItem& atkItem, AllStarUIScreen2TeamItem& atkTeamItem);
    void LaunchBall(bool isAtkLeft, AllStarUIScreen2PlayerItem& atkItem, AllStarUIScreen2TeamItem& atkTeamItem);
    void PlayAnimScreen3();

    const DTOs::AllStarUIDto* data_ = nullptr;
};

}  // namespace Pellagon
