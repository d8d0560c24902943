#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/effects/ParticleBurst.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/events/season/rows/HofPlayerItem.h"
#include "ui/shell/rows/HOFUIFlyItem.h"
#include "ui/shell/widgets/ComponentPool.h"

namespace Pellagon {

// The yearly Hall-of-Fame induction: the hall as a row of cards, newest first, and this year's
// inductees announced one by one, the role last with its banner kept and confetti. Changes no
// state; its close button, shown at the end, moves the chain on once.
class HOFUI : public ChainPanel<HOFUIProperties> {
public:
    static constexpr int PoolSize = 3;

    Platform::UI::Text* titleText = nullptr;
    Platform::GameObject* hofPlayerItemRoot = nullptr;
    Platform::GameObject* hofPlayerItemTemplate = nullptr;
    Platform::UI::HorizontalLayoutGroup* hofPlayerListPanelLayout = nullptr;
    std::vector<HofPlayerItem*> hofPlayerItemList;
    Platform::UI::Button* closeButton = nullptr;
    Platform::SkeletonFigure* cheeringSkeleton = nullptr;
    ComponentPool<HOFUIFlyItem> playerItemPool;
    Platform::GameObject* playerParent = nullptr;
    Platform::GameObject* playerItemTemplate = nullptr;
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::RectTransform* leftLightImage = nullptr;
    Platform::UI::RectTransform* rightLightImage = nullptr;
    Platform::UI::RectTransform* hofPlayerListRoot = nullptr;
    Platform::UI::RectTransform* hofPlayerListPanelRect = nullptr;
    Platform::ParticleBurst* paperParticle = nullptr;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;

    // The row's x when card index is in the middle.
    float RowXAt(int index) const;

protected:
    void OnRecord(const HOFUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override;

private:
    void SetData();
    void InitAnim();
    void PlayEnterAnim();
    void Announce(const HOFPlayer& player);
    void OnClickCloseButton();

    std::vector<HOFPlayer> players_;
    int oldIndex_ = 0;
    bool closed_ = false;
    Platform::Sequence nextFrame_;
    Event<>::Handle close_{};
};

}  // namespace Pellagon
