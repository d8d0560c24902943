#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "state/Date.h"
#include "state/SaveKeys.h"

namespace Pellagon {

enum class MessageState : int { WaitingProcess = 0, OnlyRead = 1, Deleted = 2, Handled = 3, AutoComplete = 4 };

// The base of a main-screen message in the career record. The career logic derives the kinds and
// registers each with its union key (Save::UnionTypes<MessageBase>::Register) at start-up; each
// kind's saved keys begin with PELLAGON_MESSAGE_BASE_KEYS.
class MessageBase {
public:
    static constexpr std::string_view UnionName = "MessageBase";

    virtual ~MessageBase() = default;

    std::string Message;  // shown as it stands: localised, placeholders filled
    ConfMainMsgTypeEnum MsgType = ConfMainMsgTypeEnum::MSG_NORMAL_TEXT;
    Date Ctime;
    Date Expiredtime;  // the last day it is shown
    MessageState MsgState = MessageState::WaitingProcess;
    std::string Icon;

    void SetState(MessageState state) { MsgState = state; }
    // Waiting, dated `date`, with the icon and lifetime of its kind. A kind without a
    // ConfMainMsgType row is logged and gets no icon and expires on `date`.
    virtual void Init(const Date& date);
};

#define PELLAGON_MESSAGE_BASE_KEYS                                                               \
    KEY(0, Message), KEY(1, MsgType), KEY(2, Ctime), KEY(3, Expiredtime), KEY(4, MsgState), KEY(5, Icon)

// A kind or state that names no value fails the read.
void AfterLoad(MessageBase& message, std::size_t keysRead);

}  // namespace Pellagon
