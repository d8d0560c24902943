#pragma once

#include <string_view>

#include "state/Date.h"

namespace Pellagon {

enum class MessageState : int { WaitingProcess = 0, OnlyRead = 1, Deleted = 2, Handled = 3, AutoComplete = 4 };

// The base of a main-screen message in the career record. The career logic derives the kinds and
// registers each with its union key (Save::UnionTypes<MessageBase>::Register) at start-up; each
// kind's saved keys include these fields.
class MessageBase {
public:
    static constexpr std::string_view UnionName = "MessageBase";

    virtual ~MessageBase() = default;

    Date Expiredtime;  // creation date plus the type's expiry days
    MessageState MsgState = MessageState::WaitingProcess;
};

}  // namespace Pellagon
