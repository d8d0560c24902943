#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "state/MessageBase.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One message of the main screen's list, with what its process button does by its type.
struct MainMessageItemData : MyListViewItemDataBase {
    std::shared_ptr<MessageBase> Msg;
    ConfMainMsgTypeEnum MessageType = ConfMainMsgTypeEnum::MSG_NORMAL_TEXT;
    std::string Message;
    std::string Icon;
    MessageState MsgState = MessageState::WaitingProcess;
    bool IsEnd = false;
    std::function<void()> onProcess;  // empty: the type has no action
    std::string processScreen;        // the screen onProcess opens; empty when it opens none

    MainMessageItemData(std::shared_ptr<MessageBase> message, bool isEnd);

    // The type's IsFunction flag; a type without its row is a plain message (logged once, here).
    bool IsFunctionMsg() const { return isFunction_; }

private:
    void PickProcess();

    bool isFunction_ = false;
};

}  // namespace Pellagon
