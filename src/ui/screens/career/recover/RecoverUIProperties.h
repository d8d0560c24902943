#pragma once

#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The page the recovery screen opens on.
enum class RecoverUIType : int { None = 0, Energy = 1, Status = 2, Injury = 3, Fatigue = 4 };

class RecoverUIProperties : public UIFramework::PanelProperties {
public:
    RecoverUIType Type = RecoverUIType::None;

    RecoverUIProperties() = default;
    explicit RecoverUIProperties(RecoverUIType type) : Type(type) {}
};

}  // namespace Pellagon
