/*
 * Asks for the current role on each call and passes on its hexagon values.
 */
#include "state/dtos/MainUIDto.h"

#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon::DTOs {

std::vector<float> MainUIDto::PropertyGraphValue() const {
    auto role = FastLink::RoleMiniData();
    return role ? role->GetHexagons() : std::vector<float>{};
}

}  // namespace Pellagon::DTOs
