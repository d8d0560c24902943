/*
 * Finds a message's row and returns its text in one step; 0 is not blanked here, so it needs a row
 * like other values.
 */
#include "foundation/config/extensions/ConfMainTextMsgExtensions.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ExtensionRow.h"
#include "foundation/config/records/ConfMainTextMsg.h"

namespace Pellagon {

std::string ConfMainTextMsgExtensions::Content(ConfMainTextMsgEnum id) {
    return RequireRow(ConfigManger::Instance().GetConfMainTextMsgById(id), "ConfMainTextMsgExtensions", id).Text();
}

}  // namespace Pellagon
