#pragma once

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/TeamVs.h"
#include "ui/screens/ChainPanel.h"

#include <string>

namespace Pellagon {

// The season's opening game: the two clubs, the year and a typed speech over the opening-day
// music. Its next button moves the chain on, then stops the music.
class OpeningDayUI : public ChainPanel<OpeningDayUIProperties> {
public:
    Platform::UI::Image* awayIconImage = nullptr;
    Platform::UI::Text* awayNameText = nullptr;
    Platform::UI::Image* homeIconImage = nullptr;
    Platform::UI::Text* homeNameText = nullptr;
    Platform::UI::Button* fullScreenNextBtn = nullptr;
    Platform::UI::Text* speakText = nullptr;
    Platform::GameObject* iconYearPanelMBP = nullptr;
    Platform::UI::Text* yearText1 = nullptr;
    Platform::GameObject* iconYearPanelCLB = nullptr;
    Platform::UI::Text* yearText2 = nullptr;
    std::string speakStr;
    Platform::UI::RectTransform* logoPanel = nullptr;
    Platform::UI::Image* windowBgImage = nullptr;
    Platform::UI::Image* awayBgImage = nullptr;
    Platform::UI::Image* homeBgImage = nullptr;
    Platform::UI::RectTransform* ballImage = nullptr;
    Platform::UI::RectTransform* girlImage = nullptr;
    Platform::UI::RectTransform* speakPanel = nullptr;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);
    // The speech: the own-club text when either club is the role's, else one generic part.
    static std::string Speech(const std::optional<TeamVs>& pairing);

    void SetData(const OpeningDayUIProperties& shown);
    void PlayAnim();

protected:
    void OnRecord(const OpeningDayUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { seq.Kill(); }

private:
    void ShowClub(ConfTeamEnum club, Platform::UI::Image& icon, Platform::UI::Text& name);
    void OnClickNext();

    Event<>::Handle nextClick_{};
};

}  // namespace Pellagon
