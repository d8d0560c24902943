#include "state/RoleDataExtensions.h"

#include "foundation/config/GameConst.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

void RoleDataExtensions::SaveData(const RoleData& roleData) {
    if (GameConst::DATA_SAVE_IGNORE)
        return;
    RecordUtil::SaveData(StateTexts::RecordDir, SaveFiles::Career(roleData.RoleId), roleData);
}

}  // namespace Pellagon::Data
