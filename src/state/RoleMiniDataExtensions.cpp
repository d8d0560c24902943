#include "state/RoleMiniDataExtensions.h"

#include "foundation/config/GameConst.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

void RoleMiniDataExtensions::SaveData(const RoleMiniData& roleMiniData) {
    if (GameConst::DATA_SAVE_IGNORE)
        return;
    RecordUtil::SaveData(StateTexts::RecordDir, SaveFiles::Summary(roleMiniData.roleId), roleMiniData);
}

}  // namespace Pellagon::Data
