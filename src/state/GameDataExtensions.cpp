#include "state/GameDataExtensions.h"

#include "foundation/config/GameConst.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

void GameDataExtensions::SaveData(const GameData& gameData) {
    if (GameConst::DATA_SAVE_IGNORE)
        return;
    RecordUtil::SaveData(StateTexts::RecordDir, SaveFiles::Account(), gameData);
}

}  // namespace Pellagon::Data
