#pragma once

#include <string>
#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/shell/rows/PlayoffPlayerUIItem.h"

namespace Pellagon {

// The clubs that reached the coming playoff of the role's league, by division, with a speech
// bubble on whether the role's club is among them, over the screen's own music. Its close button
// comes only at the end of the opening.
class PlayoffPlayerUI : public ChainPanel<PlayoffPlayerUIProperties> {
public:
    using Items = std::vector<PlayoffPlayerUIItem*>;

    Platform::UI::Button* closeButton = nullptr;
    Platform::UI::Image* logoImageCLB = nullptr;
    Platform::UI::Image* logoImageMiPB = nullptr;
    Platform::UI::Image* logoImageMPB = nullptr;
    Platform::UI::Text* titleText = nullptr;
    std::vector<Platform::UI::Text*> divisionTextList;
    Platform::UI::RectTransform* itemPanelCLB = nullptr;
    Platform::UI::RectTransform* itemPanelMiPB = nullptr;
    Platform::UI::RectTransform* itemPanelMPB = nullptr;
    Items playoffPlayerUICLBItemList;
    Items playoffPlayerUIMiPBItemList;
    Items playoffPlayerUIMPBItemList;
    Platform::UI::Image* darkImage = nullptr;
    Platform::UI::RectTransform* topScreen = nullptr;
    Platform::Sequence seq;
    Platform::UI::Image* bubbleImage = nullptr;
    Platform::UI::Text* bubbleText = nullptr;
    Platform::UI::RectTransform* listTitlePanel = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    // What the bubble says for the league, the role's club among the clubs or not.
    static std::string GetBubbleText(ConfMatchEnum league, bool qualified, int year);

    // Seconds from the showing until the close button appears: it depends on the rows of the
    // shown league's grid.
    double CloseShownAt() const;
    const Items& LeagueItems(ConfMatchEnum league) const;

protected:
    void OnRecord(const PlayoffPlayerUIProperties& shown) override;
    bool OnNoRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { seq.Kill(); }

private:
    void ShowTeams(const DTOs::PlayoffPlayerUIDto& dto);
    void SetData(const DTOs::PlayoffPlayerUIDto& dto);
    void PlayAnim(const DTOs::PlayoffPlayerUIDto& dto);
    void OnClickClose();

    ConfMatchEnum shownLeague_ = ConfMatchEnum::CLB;
    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon
