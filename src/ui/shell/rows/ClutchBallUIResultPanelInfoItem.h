#pragma once

#include <string>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One pitch of the clutch duel: who batted for which club, and what came of it.
class ClutchBallUIResultPanelInfoItem : public Platform::Component {
public:
    Platform::UI::Text* offenseText = nullptr;
    Platform::UI::Image* pitcherIcon = nullptr;
    Platform::UI::Text* pitcherName = nullptr;
    Platform::UI::Image* batterIcon = nullptr;
    Platform::UI::Text* batterName = nullptr;
    Platform::GameObject* resultImagePanel = nullptr;
    Platform::GameObject* homeRunImage = nullptr;
    Platform::GameObject* singleImage = nullptr;
    Platform::GameObject* strikeOutImage = nullptr;
    Platform::GameObject* scoreLayout = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    Platform::Color nameColorSelf = Platform::Color::White();
    Platform::Color nameColorOther = Platform::Color::White();

    static void DeclareFields(Platform::FieldList& fields);

    // Score 1 is a single, 2 a home run, anything else a strike-out.
    void SetData(ConfTeamEnum batterTeam, const std::string& pitcher, const std::string& batter, bool isPitcherMe,
                 bool isBatterMe, int score);
};

}  // namespace Pellagon
