#pragma once

#include "foundation/config/enums/Position.h"
#include "platform/Scene.h"

namespace Pellagon {

// The position badge a row shows; the badge component itself belongs to the career screens.
class IPosItem : public Platform::Component {
public:
    virtual void SetData(Sim::Position position) = 0;
};

}  // namespace Pellagon
