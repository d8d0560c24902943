#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"

#include <vector>

namespace Pellagon {

class ConfRandomEventExtensions {
public:
    // The event's choices, in table order.
    static std::vector<ConfRow<ConfRandomEventChoose>> ChooseList(const ConfRandomEvent& event);
};

}  // namespace Pellagon
