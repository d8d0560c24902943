#pragma once

#include <string>

#include "state/MessageBase.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// A plain text on the main screen (kind 1000), read only.
class TextMessage : public MessageBase {
public:
    void SetText(std::string text) { Message = std::move(text); }

    void Init(const Date& date) override {
        MsgType = ConfMainMsgTypeEnum::MSG_NORMAL_TEXT;
        MessageBase::Init(date);
        MsgState = MessageState::OnlyRead;
    }
};

SAVE_KEYS(TextMessage, PELLAGON_MESSAGE_BASE_KEYS);

}  // namespace Pellagon
