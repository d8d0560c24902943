#pragma once

#include <memory>
#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/effects/ParticleBurst.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/shell/rows/AllStarUIScreen1RankItem.h"
#include "ui/shell/rows/AllStarUIScreen1VsLineItem.h"

namespace Pellagon {

// The home-run derby played back: each round's pairings revealed in turn, then every entrant ranked
// by total home runs and a bubble naming the derby's winner. Its close button shows at the end; it
// moves the chain on and stops the music.
class HomeRunUI : public ChainPanel<HomeRunUIProperties> {
public:
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::RectTransform* topScreen = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    Platform::SkeletonFigure* cheeringSkeleton = nullptr;
    Platform::ParticleBurst* paperParticle = nullptr;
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
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);

    // Round 1's entrants, A then B of each pairing in order, by total home runs, highest first;
    // equal totals keep that order.
    static std::vector<std::shared_ptr<HomeRunPlayer>> Ranking(const DTOs::HomeRunUIDto& data);

    void Awake() override;
    void PlayEnterAnim();

protected:
    void OnRecord(const HomeRunUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void PlayAnimScreen1();
    void PlayAnimScreen1OneVsGroup(int i);
    void PlayRanking();
    void PlayBubble();
    void OnClickCloseButton();

    const DTOs::HomeRunUIDto* data_ = nullptr;
    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon
