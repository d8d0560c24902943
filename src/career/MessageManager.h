#pragma once

#include <memory>
#include <vector>

#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/core/Singleton.h"
#include "state/MessageBase.h"

namespace Pellagon {

// The queries over the current role's main-screen messages, their expiry and automatic
// completion, and the roll that offers a random event at the end of a round. Without a role the
// list is empty and nothing changes.
class MessageManager : public Singleton<MessageManager> {
public:
    using Messages = std::vector<std::shared_ptr<MessageBase>>;

    // The role's own list, no copy.
    const Messages& MessageList() const;
    // Every message of the role (a season stage starts).
    void ClearWorldMessage();
    // Every message whose last day is before today.
    void RemoveExpiredMessages();
    // At the end of a round: with no random event open and its cool-down over, offers one with the
    // chance of a round with a game (50 in 99) or without (80 in 99), and sets the next cool-down.
    void CheckUserChoose();
    // A message of the kind that is not handled yet (an auto-completed one counts).
    bool ExistMsgType(ConfMainMsgTypeEnum type) const;
    // The injury messages not handled yet, in list order.
    Messages GetInjuredMsgs() const;
    // Every message of the kind, whatever its state, in list order.
    Messages GetMsgListByType(ConfMainMsgTypeEnum type) const;
    // Marks every message of the kind that is not handled yet as completed by itself.
    void AutoCompleteMsgType(ConfMainMsgTypeEnum type);

private:
    friend class Singleton<MessageManager>;
    MessageManager() = default;

    // A competition the role plays in runs: a national tournament only while the role is in it.
    static bool HasRunningCompetition();
};

}  // namespace Pellagon
