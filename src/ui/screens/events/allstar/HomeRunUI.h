#pragma once

#include <memory>
#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/events/allstar/EventShowPanel.h"
#include "ui/shell/rows/AllStarUIScreen1RankItem.h"
#include "ui/shell/rows/AllStarUIScreen1VsLineItem.h"

namespace Pellagon {

// The home-run derby played back: each round's pairings revealed in turn, then every entrant ranked
// by total home runs and a bubble naming the derby's winner. Its close button shows at the end; it
// moves the chain on and stops the music.
class HomeRunUI : public EventShowPanel<HomeRunUIProperties> {
public:
    Platform::UI::RectTransform* topScreen = nullptr;
    Platform::GameObject* screen1Vs = nullptr;
    Platform::GameObject* screen1Rank = nullptr;
    Platform::GameObject* titleText = nullptr;
    Platform::SkeletonFigure* fightSkeleton = nullptr;
    Platform::UI::RectTransform* screen1VsGroupTitlePanel = nullptr;
    Platform::UI::Text* screen1VsGroupTitleText = nullptr;
    std::vector<AllStarUIScreen1VsLineItem*> allStarUIScreen1VsLineItemList;
    Platform::UI::Image* screen1RankContentBgImage = nullptr;
    std::vector<AllStarUIScreen1RankItem*> allStarUIScreen1RankItemList;
    Platform::UI::RectTransform* bubbleImage = nullptr;
    Platform::UI::Text* bubbleText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    // Round 1's entrants, A then B of each pairing in order, by total home runs, highest first;
    // equal totals keep that order.
    static std::vector<std::shared_ptr<HomeRunPlayer>> Ranking(const DTOs::HomeRunUIDto& data);

    void Awake() override;
    void PlayEnterAnim();

protected:
    void OnRecord(const HomeRunUIProperties& shown) override;

private:
    void PlayAnimScreen1();
    void PlayAnimScreen1OneVsGroup(int i);
    void PlayRanking();
    void PlayBubble();
    // The fight figure shows for one clip and goes away in its setup pose.
    void FightOnce();

    const DTOs::HomeRunUIDto* data_ = nullptr;
};

}  // namespace Pellagon
