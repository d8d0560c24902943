#pragma once

#include "state/StatePorts.h"

namespace Pellagon {

// The four kinds of main-screen message with their union keys in the career file: 0 MainReminder,
// 1 RandEvtMessage, 2 TextMessage, 3 BattleMessage. Making one registers them, so the wiring fills
// the state's MessageKinds port with one before any career file is read.
class MessageKinds final : public IMessageKinds {
public:
    MessageKinds();
};

}  // namespace Pellagon
