#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/records/ConfHonor.h"

#include <string>

namespace Pellagon::Platform::UI {
struct Sprite;
}

namespace Pellagon {

// An honour's configured values read from its ConfHonorEnum value (the ConfHonor row id).
class ConfHonorExtensions {
public:
    static ConfRow<ConfHonor> Config(ConfHonorEnum honor);
    // The blank text for 0; else the row's localised name (a value without a row throws).
    static std::string Name(ConfHonorEnum honor);
    // The icon of the row's GainIcon (a value without a row throws).
    static const Platform::UI::Sprite& Logo(ConfHonorEnum honor);
};

}  // namespace Pellagon
