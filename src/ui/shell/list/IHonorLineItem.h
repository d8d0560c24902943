#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfHonor.h"
#include "platform/Scene.h"

namespace Pellagon {

// One grid line of the honour room; the line component itself belongs to the hub screens.
class IHonorLineItem : public Platform::Component {
public:
    virtual void SetData(const ConfRows<ConfHonor>& honors) = 0;
};

}  // namespace Pellagon
