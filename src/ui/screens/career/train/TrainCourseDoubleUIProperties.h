#pragma once

#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The second grant of a finished course: the course, the experience of both grants, and the
// ability's level before and after the second one.
class TrainCourseDoubleUIProperties : public UIFramework::PanelProperties {
public:
    int skillId = 0, totalExp = 0, lastLevel = 0, nowLevel = 0;

    TrainCourseDoubleUIProperties() = default;
    TrainCourseDoubleUIProperties(int skillId, int totalExp, int lastLevel, int nowLevel)
        : skillId(skillId), totalExp(totalExp), lastLevel(lastLevel), nowLevel(nowLevel) {}
};

}  // namespace Pellagon
