/*
 * Resolves a group to its row and name; the lookup sits in a lambda so that BlankForZero can
 * answer 0 without running it.
 */
#include "foundation/config/extensions/ConfMBPGroupExtensions.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ExtensionRow.h"

namespace Pellagon {

ConfRow<ConfMPBGroup> ConfMBPGroupExtensions::Config(ConfMPBGroupEnum group) {
    return ConfigManger::Instance().GetConfMPBGroupById(group);
}

std::string ConfMBPGroupExtensions::Name(ConfMPBGroupEnum group) {
    return BlankForZero(group, [&] { return RequireRow(Config(group), "ConfMBPGroupExtensions", group).Name; });
}

}  // namespace Pellagon
