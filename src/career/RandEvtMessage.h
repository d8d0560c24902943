#pragma once

#include <string>
#include <vector>

#include "foundation/config/ConfRow.h"
#include "state/ItemData.h"
#include "state/MessageBase.h"
#include "state/SaveKeys.h"

namespace Pellagon {

struct ConfRandomEvent;

// A random event offered on the main screen (kind 1016): waiting while the choice is open, then
// the chosen answer's text and rewards, read only.
class RandEvtMessage : public MessageBase {
public:
    int RandomEvtId = 0;  // ConfRandomEvent id

    // The event's row; nullptr, logged with the id, when the table has none (a changed table).
    ConfRow<ConfRandomEvent> RandomCfgEvt() const;

    void Init(const Date& date) override {
        MsgType = ConfMainMsgTypeEnum::MSG_RAND_EVT;
        MessageBase::Init(date);
    }
    // The event's id and its main-screen text.
    void SetConfEvt(const ConfRandomEvent& evt);
    void ChangeMessage(std::string text) { Message = std::move(text); }
    // Appends the localised reward line naming each reward and its count; read only from then on.
    void SetRewards(const std::vector<ItemData>& rewards);
};

SAVE_KEYS(RandEvtMessage,
    PELLAGON_MESSAGE_BASE_KEYS,
    RETIRED(6),                  // reserved, always nil
    RETIRED(7),
    RETIRED(8),
    RETIRED(9),
    KEY(10, RandomEvtId));

}  // namespace Pellagon
