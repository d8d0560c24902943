/*
 * Turns resource requests into calls on the item manager held by StatePorts::ItemMgr. The
 * overloads that take a text decode it and hand the number to their numeric twin, so both forms
 * reach the manager by one path. Nothing is kept here: the port is asked anew on each call and its
 * result used at once, so the item manager must be in place first.
 */
#include "state/ResourceUtil.h"

#include "foundation/config/DecodeUtil.h"
#include "state/StatePorts.h"

namespace Pellagon {

void ResourceUtil::AddRes(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save) {
    StatePorts::ItemMgr.Get()->AddResource(resType, count, reason, save);
}

void ResourceUtil::AddRes(ConfResourceEnum resType, std::string_view encodeCount, ItemChangeReason reason, bool save) {
    AddRes(resType, DecodeUtilExtension::Decode(encodeCount), reason, save);
}

void ResourceUtil::ReduceRes(ConfResourceEnum resType, std::int64_t count, ItemChangeReason reason, bool save) {
    StatePorts::ItemMgr.Get()->ReduceResource(resType, count, reason, save);
}

void ResourceUtil::ReduceRes(ConfResourceEnum resType, std::string_view encodeCount, ItemChangeReason reason,
                             bool save) {
    ReduceRes(resType, DecodeUtilExtension::Decode(encodeCount), reason, save);
}

bool ResourceUtil::CheckEnough(ConfResourceEnum resId, std::int64_t count) {
    return StatePorts::ItemMgr.Get()->CheckEnough(resId, count);
}

bool ResourceUtil::CheckEnough(ConfResourceEnum resId, std::string_view encodeCount) {
    return CheckEnough(resId, DecodeUtilExtension::Decode(encodeCount));
}

std::int64_t ResourceUtil::GetOwnCount(ConfResourceEnum resId) { return StatePorts::ItemMgr.Get()->GetCount(resId); }

}  // namespace Pellagon
