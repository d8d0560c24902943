/*
 * Passes the account record to RecordUtil to be marked dirty under the account file's name.
 */
#include "state/GameDataExtensions.h"

#include "foundation/config/GameConst.h"
#include "state/FastLink.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

void GameDataExtensions::MarkDirty(const GameData& gameData) {
    if (GameConst::DATA_SAVE_IGNORE)
        return;
    // Compares addresses, not contents: the shared pointer goes along only when gameData is the
    // loaded account itself; a separate copy gets nullptr.
    auto loaded = FastLink::GameData();
    RecordUtil::MarkDirty(StateTexts::RecordDir, SaveFiles::Account(), gameData,
                          loaded.get() == &gameData ? loaded : nullptr);
}

}  // namespace Pellagon::Data
