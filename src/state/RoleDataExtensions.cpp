#include "state/RoleDataExtensions.h"

#include "foundation/config/GameConst.h"
#include "state/FastLink.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

void RoleDataExtensions::MarkDirty(const RoleData& roleData) {
    if (GameConst::DATA_SAVE_IGNORE)
        return;
    // The loaded record is shared with the commit, which may come after the record is replaced.
    auto loaded = FastLink::RoleData();
    RecordUtil::MarkDirty(StateTexts::RecordDir, SaveFiles::Career(roleData.RoleId), roleData,
                          loaded.get() == &roleData ? loaded : nullptr);
}

}  // namespace Pellagon::Data
