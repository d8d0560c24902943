/*
 * Fills in a game message's kind and text, which are set apart from each other. The constructors
 * set both, and the fallback text replaces missing content; the setters change only the kind and
 * leave a text already made as it was.
 */
#include "career/BattleMessage.h"

#include <fmt/format.h>

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/core/BaseDebug.h"

namespace Pellagon {
namespace {

std::string TextOr(std::string content) {
    // The explicit std::string is needed because a string_view does not convert to one implicitly.
    return content.empty() ? std::string(CareerTexts::FallbackBattleText) : std::move(content);
}

}  // namespace

BattleMessage::BattleMessage(ConfMainMsgTypeEnum msgType) {
    MsgType = msgType;
    // The kind is kept even when no row is found.
    auto row = ConfigManger::Instance().GetConfMainMsg(msgType, -1);
    Message = TextOr(row ? row->Content() : std::string());
}

BattleMessage::BattleMessage(const ConfMainMsg& msg) {
    // A name that does not parse leaves MsgType at its default; the text is still filled.
    if (auto kind = EnumTryParse<ConfMainMsgTypeEnum>(msg.MsgType))
        MsgType = *kind;
    Message = TextOr(msg.Content());
}

std::optional<ConfMainMsgTypeEnum> BattleMessage::FieldingKind(Sim::Position position) {
    using Sim::Position;
    switch (position) {
    case Position::_1B:
    case Position::_2B:
    case Position::SS:
    case Position::_3B: return ConfMainMsgTypeEnum::MSG_BATTLE_IF;
    case Position::LF:
    case Position::CF:
    case Position::RF: return ConfMainMsgTypeEnum::MSG_BATTLE_OF;
    case Position::C: return ConfMainMsgTypeEnum::MSG_BATTLE_C;
    // The pitcher's position ends here too.
    default: return std::nullopt;
    }
}

void BattleMessage::SetDutyAndPos(PlayerDuty duty, Sim::Position position) {
    if (duty == PlayerDuty::PITCHER) {
        MsgType = ConfMainMsgTypeEnum::MSG_BATTLE_SCORE_PITCHER;
        return;
    }
    if (duty != PlayerDuty::BATTER) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogBattleMessageDuty, "SetDutyAndPos", EnumToString(duty)));
        return;
    }
    // A shortstop gets the infield reminder; a position without one gets the batter's score
    // message.
    MsgType = FieldingKind(position).value_or(ConfMainMsgTypeEnum::MSG_BATTLE_SCORE_BATTER);
}

void BattleMessage::SetScore(PlayerDuty duty, int) {
    if (duty == PlayerDuty::PITCHER)
        MsgType = ConfMainMsgTypeEnum::MSG_BATTLE_SCORE_PITCHER;
    else if (duty == PlayerDuty::BATTER)
        MsgType = ConfMainMsgTypeEnum::MSG_BATTLE_SCORE_BATTER;
    else
        BaseDebug::LogError(fmt::format(CareerTexts::LogBattleMessageDuty, "SetScore", EnumToString(duty)));
}

}  // namespace Pellagon
