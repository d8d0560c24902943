#pragma once

#include <string>

namespace Pellagon::DTOs {

// One effect row of an equipment screen: locked until its unlock level, then its text with the
// add-on now and at the next level, or at the maximum level the add-on alone.
struct EquipEffectItemDto {
    bool IsLocked = false;
    int UnlockLevel = 0;
    std::string Name;
    std::string Desc;
    int CurAddon = 0;
    int NextAddon = 0;
    bool IsMaxLevel = false;
};

}  // namespace Pellagon::DTOs
