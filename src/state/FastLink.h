#pragma once

#include <memory>

#include "state/Date.h"

namespace Pellagon {

class GameData;
namespace Data {
class DayEventResults;
class RoleData;
class RoleMiniData;
}  // namespace Data

// The shortcut to the loaded save: the current role's records, the account and the round's
// results as the data manager holds them.
class FastLink {
public:
    // nullptr before a role is logged in.
    static std::shared_ptr<Data::RoleData> RoleData();
    static std::shared_ptr<Data::RoleMiniData> RoleMiniData();
    // nullptr before the saved data is loaded.
    static std::shared_ptr<Pellagon::GameData> GameData();
    static std::shared_ptr<Data::DayEventResults> Result();
    // The current summary's role id; 0, with a warning, when no role is loaded.
    static int RoleId();
    // A copy of the current role's today; the zero date, with a warning, when no role is loaded.
    static Date Today();

    // Marks the career file, the role summary and the account record dirty, to be written as one
    // set at the commit point (RecordUtil::MarkAllDirty).
    static void MarkAllDirty();
};

}  // namespace Pellagon
