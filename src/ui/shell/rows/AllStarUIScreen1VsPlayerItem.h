#pragma once

#include <memory>

#include "career/results/HomeRunPlayer.h"
#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One side of a derby pairing: before the result it sits out at its edge with the count hidden;
// the score sequence bumps it in, rolls the count up and, for the loser, fades the lose mark in.
class AllStarUIScreen1VsPlayerItem : public Platform::Component {
public:
    static constexpr float RestX = 173;
    static constexpr float BumpX = 145;

    Platform::UI::RectTransform* allStarUIScreen1VsPlayerItem = nullptr;  // the moving panel
    Platform::UI::Text* seedText = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;  // the player's name
    Platform::UI::Text* hRNumText = nullptr;
    Platform::UI::Text* hRTitleText = nullptr;
    Platform::UI::Image* loseImage = nullptr;
    Platform::Color mineColor = Platform::Color::White();
    Platform::Color othersColor = Platform::Color::White();
    std::shared_ptr<HomeRunPlayer> Data;
    bool IsLeft = false;
    bool IsWin = false;
    int Round = 0;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(std::shared_ptr<HomeRunPlayer> player, bool isLeft, bool isWin, int round);
    void SetNoScore();
    Platform::Sequence ChangeToShowScore();

private:
    float Side() const { return IsLeft ? -1.0f : 1.0f; }
    int RoundHomeRuns() const;

    Platform::Sequence scoreSeq_;
};

}  // namespace Pellagon
