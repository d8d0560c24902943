/*
 * Constructing this class ties each message class to a fixed integer key, and files already saved
 * depend on those pairs staying unchanged.
 */
#include "career/MessageKinds.h"

#include "career/BattleMessage.h"
#include "career/MainReminder.h"
#include "career/RandEvtMessage.h"
#include "career/TextMessage.h"
#include "state/UnionTypes.h"

namespace Pellagon {

MessageKinds::MessageKinds() {
    using Kinds = Save::UnionTypes<MessageBase>;
    Kinds::Register<MainReminder>(0);
    Kinds::Register<RandEvtMessage>(1);
    Kinds::Register<TextMessage>(2);
    Kinds::Register<BattleMessage>(3);
}

}  // namespace Pellagon
