#pragma once

#include <optional>

#include "career/MessagePlaceholders.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/enums/Position.h"
#include "state/MessageBase.h"
#include "state/SaveKeys.h"

namespace Pellagon {

struct ConfMainMsg;

// The message of a game: the MVP messages 1020 and 1021 and the score messages 1022 and 1023.
class BattleMessage : public MessageBase {
public:
    BattleMessage() = default;
    // A template of the kind for the value -1, else the fallback text.
    explicit BattleMessage(ConfMainMsgTypeEnum msgType);
    // The kind the row names and its localised content, else the fallback text.
    explicit BattleMessage(const ConfMainMsg& msg);

    // A pitcher's score message, or a batter's fielding reminder by position (any other position:
    // the batter's score message). Any other duty is logged and changes nothing.
    void SetDutyAndPos(PlayerDuty duty, Sim::Position position);
    // The score message of the duty; the score is not used.
    void SetScore(PlayerDuty duty, int score);
    void ReplacePlaceholders(const Placeholders* replacements) { FillPlaceholders(Message, replacements); }

    // The fielding reminder of a batter's position; nullopt for a position without one.
    static std::optional<ConfMainMsgTypeEnum> FieldingKind(Sim::Position position);
};

SAVE_KEYS(BattleMessage, PELLAGON_MESSAGE_BASE_KEYS);

}  // namespace Pellagon
