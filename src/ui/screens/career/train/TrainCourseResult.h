#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "state/UserAbility.h"

#include <memory>
#include <optional>
#include <string>

namespace Pellagon::TrainCourseResult {

// A finished course and the role's ability it trains.
struct Course {
    ConfRow<ConfSkillTrain> conf;
    std::shared_ptr<UserAbility> ability;
    std::string AbilityName() const;
};

// Nothing when the course has no row or the role lacks its ability.
std::optional<Course> Find(int skillId);
// The experience line: its prefix and the amount in the shared number format.
std::string ExpText(int totalExp);

// The level change: with equal levels the arrow and the new level hide and the rest stays as the
// template has it.
struct LevelWidgets {
    Platform::GameObject& addLevel;
    Platform::GameObject& arrow;
    Platform::UI::Text& lastLevel;
    Platform::UI::Text& nowLevel;
};
void ShowLevels(const LevelWidgets& widgets, int lastLevel, int nowLevel);

}  // namespace Pellagon::TrainCourseResult
