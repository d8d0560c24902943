#pragma once

namespace Pellagon {

// The four kinds of main-screen message with their union keys in the career file: 0 MainReminder,
// 1 RandEvtMessage, 2 TextMessage, 3 BattleMessage. The wiring registers them at start-up, before
// any career file is read.
class MessageKinds {
public:
    static void Register();
};

}  // namespace Pellagon
