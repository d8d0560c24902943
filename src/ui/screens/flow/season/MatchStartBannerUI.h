#pragma once

#include "career/popups/PopProperties.h"
#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfMatch.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/ChainPanel.h"

#include <string>

namespace Pellagon {

// The start of a league's regular season or playoff, or of a tournament: one of four panels opens,
// shines and closes by itself, then the chain goes on. It takes no input.
class MatchStartBannerUI : public ChainPanel<MatchStartBannerUIProperties> {
public:
    static constexpr float OpenSeconds = 0.8f;
    static constexpr float PauseSeconds = 1;

    Platform::UI::RectTransform* banner = nullptr;
    Platform::UI::Image* bgImage = nullptr;
    Platform::UI::Image* logoImage = nullptr;
    Platform::UI::Image* textImage = nullptr;
    Platform::GameObject* normalPanel = nullptr;
    Platform::GameObject* cBC = nullptr;
    Platform::GameObject* aLLSTAR = nullptr;
    Platform::GameObject* wBC = nullptr;
    Platform::Sequence enterSeq;

    static void DeclareFields(Platform::FieldList& fields);
    // The league panel's title sprite suffix of a competition's stage.
    static std::string_view TitleSuffix(const ConfMatch& match, int stage);

protected:
    void OnRecord(const MatchStartBannerUIProperties& shown) override;
    void Leave() override;
    // A banner closed from outside never steps the chain.
    void WhileHiding() override { enterSeq.Kill(); }

private:
    Platform::GameObject& ShowPanelOf(const ConfMatch& match);
    void SetLeagueImages(const ConfMatch& match, int stage);
    void PlayEnter(Platform::GameObject& panel);
};

}  // namespace Pellagon
