#pragma once

#include "state/GameData.h"

namespace Pellagon::Data {

class GameDataExtensions {
public:
    // Writes the account file; nothing while GameConst::DATA_SAVE_IGNORE is set.
    static void SaveData(const GameData& gameData);
};

}  // namespace Pellagon::Data
