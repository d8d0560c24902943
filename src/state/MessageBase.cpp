/*
 * Dates a new message and takes its icon and lifetime from the configuration row of its kind, then
 * checks kind and state when a message is read back.
 */
#include "state/MessageBase.h"

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/core/BaseDebug.h"
#include "state/SaveFormatError.h"
#include "state/StateTexts.h"

namespace Pellagon {

void MessageBase::Init(const Date& date) {
    MsgState = MessageState::WaitingProcess;
    Ctime = date;
    auto kind = ConfigManger::Instance().GetConfMainMsgTypeById(MsgType);
    // MsgType must be set before Init, since it selects the row. Without one, the return below
    // keeps kind from being dereferenced.
    if (!kind) {
        BaseDebug::LogError(fmt::format(StateTexts::LogMessageKindWithoutRow, EnumValue(MsgType)));
        Icon.clear();
        Expiredtime = date;
        return;
    }
    Icon = kind->Icon;
    // With ExpireDays 3, a message of the 10th expires on the 13th.
    Expiredtime = date.AddDays(kind->ExpireDays);
}

void AfterLoad(MessageBase& message, std::size_t) {
    if (!EnumIsDefined(message.MsgType))
        throw Save::SaveFormatError(fmt::format(StateTexts::MessageKindUnknown, EnumValue(message.MsgType)));
    const int state = static_cast<int>(message.MsgState);
    // The range test works because the states run from 0 to 4 without gaps; a state added after
    // AutoComplete needs this bound moved.
    if (state < static_cast<int>(MessageState::WaitingProcess) || state > static_cast<int>(MessageState::AutoComplete))
        throw Save::SaveFormatError(fmt::format(StateTexts::MessageStateUnknown, state));
}

}  // namespace Pellagon
