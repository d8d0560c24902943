#pragma once

#include <memory>
#include <string>

#include "foundation/config/enums/Position.h"
#include "foundation/util/Color.h"
#include "state/RoleMiniData.h"
#include "state/StateTexts.h"

namespace Pellagon {

// One place of the role selection: a saved role, a free place, or the locked place.
struct VOSelectRoleItemData {
    bool isCreateSlot = true;  // the locked place
    int age = 0;
    Sim::Position position = Sim::Position::C;  // None while a batter has not chosen one
    std::string icon{StateTexts::DtoDefaultPortrait};
    int number = 0;
    Color NumberColor = Color::White();
    std::string roleName{StateTexts::DtoDefaultText};
    int roleId = -1;  // -1 for a free or the locked place
    bool retire = false;

    // A place with a summary shows that role, even when it is also marked locked (logged).
    VOSelectRoleItemData(bool createSlot, const std::shared_ptr<Data::RoleMiniData>& summary);
};

}  // namespace Pellagon
