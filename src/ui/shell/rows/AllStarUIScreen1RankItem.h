/*
 * Declares a ranking line that shares ownership of the player it shows, so the player stays alive
 * for as long as the line holds it.
 */
#pragma once

#include <memory>

#include "career/results/HomeRunPlayer.h"
#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One line of the derby's home-run ranking.
class AllStarUIScreen1RankItem : public Platform::Component {
public:
    Platform::GameObject* allStarUIScreen1RankItem = nullptr;
    Platform::UI::Text* rankNumText = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;  // the player's name
    Platform::UI::Text* numText = nullptr;
    // Chosen when the player is the user. Both colours default to white, so the user's line stands
    // out only once they are given different values.
    Platform::Color mineColor = Platform::Color::White();
    Platform::Color othersColor = Platform::Color::White();
    int Rank = 0;
    std::shared_ptr<HomeRunPlayer> Data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int rank, std::shared_ptr<HomeRunPlayer> player);
};

}  // namespace Pellagon
