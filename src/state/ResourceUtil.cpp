#include "state/ResourceUtil.h"

#include "foundation/config/DecodeUtil.h"
#include "state/StateServices.h"

namespace Pellagon {

void ResourceUtil::AddRes(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save) {
    StateServices::ItemMgr().AddResource(resType, count, reason, save);
}

void ResourceUtil::AddRes(ConfResourceEnum resType, std::string_view encodeCount, ItemChangeReason reason, bool save) {
    AddRes(resType, DecodeUtilExtension::Decode(encodeCount), reason, save);
}

void ResourceUtil::ReduceRes(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save) {
    StateServices::ItemMgr().ReduceResource(resType, count, reason, save);
}

void ResourceUtil::ReduceRes(ConfResourceEnum resType, std::string_view encodeCount, ItemChangeReason reason,
                             bool save) {
    ReduceRes(resType, DecodeUtilExtension::Decode(encodeCount), reason, save);
}

bool ResourceUtil::CheckEnough(ConfResourceEnum resId, std::int64_t count) {
    return StateServices::ItemMgr().CheckEnough(resId, count);
}

bool ResourceUtil::CheckEnough(ConfResourceEnum resId, std::string_view encodeCount) {
    return CheckEnough(resId, DecodeUtilExtension::Decode(encodeCount));
}

std::int64_t ResourceUtil::GetOwnCount(ConfResourceEnum resId) { return StateServices::ItemMgr().GetCount(resId); }

}  // namespace Pellagon
