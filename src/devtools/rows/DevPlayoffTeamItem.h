#pragma once

#include <optional>
#include <string>

#include "platform/ui/Text.h"
#include "platform/Scene.h"

namespace Pellagon {

// One bracket slot of the playoff checker: a club's name, its series wins and its seed.
class DevPlayoffTeamItem : public Platform::Component {
public:
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    Platform::UI::Text* seedRankText = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetTeam(const std::string& name);
    void SetScore(std::optional<int> score);
    void HideScore();
    void SetSeedRank(int seed);
};

}  // namespace Pellagon
