#pragma once

#include <string>

namespace Pellagon::DTOs {

// One effect row of an equipment screen: locked until its unlock level, then its text with the
// add-on now and at the next level, or at the maximum level the add-on alone.
struct EquipEffectItemDto {
    std::string Name;
    std::string Desc;
    float NowNum = 0;
    float NextLevelNum = 0;
    bool IsMaxLevel = false;
    bool IsLock = false;
    int UnlockLevel = 0;

    void SetDataNormal(std::string name, std::string desc, float nowNum, float nextLevelNum) {
        Name = std::move(name);
        Desc = std::move(desc);
        NowNum = nowNum;
        NextLevelNum = nextLevelNum;
        IsLock = false;
        IsMaxLevel = false;
    }
    // The next level's add-on is left as it was.
    void SetDataMaxLevel(std::string name, std::string desc, float nowNum) {
        Name = std::move(name);
        Desc = std::move(desc);
        NowNum = nowNum;
        IsLock = false;
        IsMaxLevel = true;
    }
    void SetLock(int unlockLevel) {
        UnlockLevel = unlockLevel;
        IsLock = true;
    }
};

}  // namespace Pellagon::DTOs
