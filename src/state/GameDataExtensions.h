#pragma once

#include "state/GameData.h"

namespace Pellagon::Data {

class GameDataExtensions {
public:
    // Marks the account file dirty (RecordUtil::MarkDirty); nothing while
    // GameConst::DATA_SAVE_IGNORE is set.
    static void MarkDirty(const GameData& gameData);
};

}  // namespace Pellagon::Data
