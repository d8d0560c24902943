#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/events/allstar/EventShowPanel.h"
#include "ui/screens/flow/season/rows/MvpUIScreenItem.h"
#include "ui/shell/rows/IPosItem.h"
#include "ui/shell/widgets/DarkLightItem.h"

namespace Pellagon {

// The league's season MVP: the ballot rolls past like closing credits, then the winner's card comes
// in with the award cup; confetti when the role won. Its close button fades in at the end.
class MvpUI : public EventShowPanel<MvpUIProperties> {
public:
    static constexpr float RollSeconds = 4;
    static constexpr float RollSecondsPerEntry = 0.1f;

    Platform::UI::Image* titleIconImage = nullptr;
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Image* logoImage = nullptr;
    Platform::GameObject* mvpUIScreenItemRoot = nullptr;
    MvpUIScreenItem* mvpUIScreenItemTemplate = nullptr;
    Platform::UI::Image* cupImage = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* divisionText = nullptr;
    Platform::UI::Text* playerNameText = nullptr;
    IPosItem* posItem2 = nullptr;
    Platform::UI::Image* countryImage = nullptr;
    DarkLightItem* pitcherPanel = nullptr;
    DarkLightItem* batterPanel = nullptr;
    Platform::Color normalNameColor = Platform::Color::White();
    Platform::Color selfNameColor{0, 1, 0, 1};
    Platform::UI::RectTransform* topScreen = nullptr;
    Platform::UI::RectTransform* leftBgImage = nullptr;
    Platform::UI::RectTransform* rightBgImage = nullptr;
    Platform::UI::RectTransform* playerListPanel = nullptr;
    Platform::GameObject* winnerPanel = nullptr;
    std::vector<Platform::UI::RectTransform*> lines;  // line0 to line3 of the winner card
    std::vector<MvpUIScreenItem*> mvpUIScreenItemList;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData();
    void InitAnim();
    void PlayEnterAnim();
    // How long the ballot rolls for that many entries.
    static float RollDuration(std::size_t entries) { return RollSeconds + RollSecondsPerEntry * float(entries); }

protected:
    void OnRecord(const MvpUIProperties& shown) override;

private:
    void SetWinnerCard(const AwardPlayer& winner);
    void AppendWinnerShow(bool roleWon);

    const MvpUIProperties* data_ = nullptr;
};

}  // namespace Pellagon
