/*
 * Reads a fixed reward's row and its unparsed reward text.
 */
#include "foundation/config/extensions/ConfMiscRewardEnumExtensions.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ExtensionRow.h"

namespace Pellagon {

ConfRow<ConfMiscReward> ConfMiscRewardEnumExtensions::Config(ConfMiscRewardEnum reward) {
    return ConfigManger::Instance().GetConfMiscRewardById(reward);
}

std::string ConfMiscRewardEnumExtensions::Rewards(ConfMiscRewardEnum reward) {
    // The lambda returns by value, so the caller gets its own copy of the text and not a reference
    // into the row.
    return BlankForZero(reward,
                        [&] { return RequireRow(Config(reward), "ConfMiscRewardEnumExtensions", reward).Rewards; });
}

}  // namespace Pellagon
