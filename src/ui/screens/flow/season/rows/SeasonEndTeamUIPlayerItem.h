#pragma once

#include <optional>

#include "platform/Color.h"
#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AwardPlayer.h"
#include "ui/shell/rows/IPosItem.h"

namespace Pellagon {

// One award winner of the league summary: club logo, division, position, award and name, the
// role's own entry marked and coloured. The division and award labels may be left out.
class SeasonEndTeamUIPlayerItem : public Platform::Component {
public:
    Platform::GameObject* selfBgImage = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamDivisionLabel = nullptr;
    IPosItem* posItem2 = nullptr;
    Platform::UI::Text* awardNameLabel = nullptr;
    Platform::UI::Text* playerNameLabel = nullptr;
    Platform::Color normalColor = Platform::Color::White();
    Platform::Color mineColor = Platform::Color::White();
    std::optional<AwardPlayer> Data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const AwardPlayer& winner);
};

}  // namespace Pellagon
