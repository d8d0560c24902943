#pragma once

#include "state/PersonalCoachData.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The coach choice of one coach type.
class TrainPersonalUIProperties : public UIFramework::PanelProperties {
public:
    Data::PersonalCoachType trainType = Data::PersonalCoachType::None;

    TrainPersonalUIProperties() = default;
    explicit TrainPersonalUIProperties(Data::PersonalCoachType type) : trainType(type) {}
};

}  // namespace Pellagon
