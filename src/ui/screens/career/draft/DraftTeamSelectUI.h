#pragma once

#include "career/popups/PopProperties.h"
#include "foundation/util/OrderedMap.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/career/draft/DraftTeamSelectItem.h"

#include <utility>
#include <vector>

namespace Pellagon {

// The MiPB clubs offered to a drafted role. Showing keeps the first club as the role's pending
// one (saved), so that a role that leaves before enter is still promoted; enter promotes the role
// to the club chosen, moves the chain on and lets the hub play its new-club and new-league scenes.
class DraftTeamSelectUI : public ChainPanel<DraftTeamSelectUIProperties> {
public:
    static constexpr float RowDelaySeconds = 0.05f;

    Platform::UI::Button* enterBtn = nullptr;
    std::vector<DraftTeamSelectItem*> draftTeamSelectItems;
    OrderedMap<ConfTeamEnum, DraftTeamSelectItem*> teamToggleDic;
    ConfTeamEnum selectedClubId = ConfTeamEnum::NONE;
    float btnPosY = 0;  // the enter button's resting height, as the template places it
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::RectTransform* listScreen = nullptr;
    Platform::UI::Image* leftScreenIconImage = nullptr;
    Platform::UI::Image* rightScreenIconImage = nullptr;
    Platform::UI::RectTransform* titlePanel = nullptr;
    Platform::UI::Text* congratulationText = nullptr;
    Platform::UI::Text* selectTipText = nullptr;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;
    IPopUI* popUIChecker() { return this; }

protected:
    void OnRecord(const DraftTeamSelectUIProperties& shown) override;
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { seq.Kill(); }

private:
    void OnSelectTeamChanged(ConfTeamEnum club, bool isOn);
    void OnClickEnterBtn();
    void PlayEnterAnim();

    Event<>::Handle enter_{};
    std::vector<std::pair<DraftTeamSelectItem*, Event<bool>::Handle>> toggles_;
};

}  // namespace Pellagon
