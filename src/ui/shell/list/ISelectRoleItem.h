#pragma once

#include "platform/Scene.h"
#include "state/dtos/VOSelectRoleItemData.h"

namespace Pellagon {

// One place of the role selection; the place component itself belongs to the start-up screens.
class ISelectRoleItem : public Platform::Component {
public:
    virtual void SetData(const VOSelectRoleItemData& slot, int selectedRoleId) = 0;
};

}  // namespace Pellagon
