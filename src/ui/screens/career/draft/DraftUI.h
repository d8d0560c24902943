#pragma once

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/effects/ParticleBurst.h"
#include "platform/effects/SkeletonFigure.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/DraftPlayer.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/rows/DraftUIFlyItem.h"
#include "ui/shell/rows/DraftUIScreenItem.h"
#include "ui/shell/widgets/ComponentPool.h"

#include <array>
#include <string>
#include <vector>

namespace Pellagon {

// The draft day: the board of the round on two pages of 20, every pick announced in board order
// (the role's last, and its announcement stays), then a speech bubble on the role's own result.
// Writes nothing. Shown without a record (the timeline tool does), the board is empty and the
// bubble and close come as usual.
class DraftUI : public UIFramework::APanelController<PopPanelProperties>, public IPopUI {
public:
    static constexpr std::size_t PageSize = 20;
    static constexpr float AnnounceSeconds = 2;
    static constexpr std::array<float, 2> CheerAt{4, 14};

    Platform::UI::Button* closeButton = nullptr;
    std::vector<DraftUIScreenItem*> draftUIScreenItemList1;
    std::vector<DraftUIScreenItem*> draftUIScreenItemList2;
    Platform::GameObject* playerParent = nullptr;
    Platform::GameObject* playerItemPrefab = nullptr;
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::Image* topLightFrameImage = nullptr;
    Platform::UI::Image* topLightLeft1 = nullptr;
    Platform::UI::Image* topLightLeft2 = nullptr;
    Platform::UI::Image* topLightRight2 = nullptr;
    Platform::UI::Image* topLightRight1 = nullptr;
    Platform::UI::RectTransform* listScreen = nullptr;
    Platform::UI::Image* leftScreenIconImage = nullptr;
    Platform::UI::Image* rightScreenIconImage = nullptr;
    Platform::ParticleBurst* paperParticle = nullptr;
    ComponentPool<DraftUIFlyItem> playerItemPool;
    Platform::UI::RectTransform* titlePanel1 = nullptr;
    Platform::UI::RectTransform* titlePanel2 = nullptr;
    Platform::GameObject* layout1 = nullptr;
    Platform::GameObject* layout2 = nullptr;
    Platform::SkeletonFigure* cheeringSkeleton = nullptr;
    Platform::UI::Text* bubbleText = nullptr;
    Platform::UI::Image* bubbleImage = nullptr;
    Platform::GameObject* npcPanel = nullptr;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;
    IPopUI* popUIChecker() { return this; }

    // The bubble's text for the role's draft record.
    static std::string NpcSayText();

protected:
    void OnPropertiesSet() override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override;

private:
    void SetData();
    void PlayEnterAnim();
    void ResetEnterState();
    void AppendPage(std::vector<DraftUIScreenItem*>& rows, Platform::UI::RectTransform& title, Platform::GameObject& layout);
    void AppendAnnouncements(const std::vector<DraftUIScreenItem*>& rows);
    void Announce(DraftUIScreenItem& row);
    void PlayNpcSay();
    void InitNpcPanel();
    void StartCheers();
    void Cheer();
    void OnClickClose();

    std::vector<Data::DraftPlayer> board_;
    std::array<Platform::Sequence, CheerAt.size()> cheers_;
    Event<>::Handle close_{};
    bool closed_ = false;
    bool leaveAtOnce_ = false;
};

}  // namespace Pellagon
