// The queries on the main screen's message templates and the random career events.
#include "foundation/config/ConfigManger.h"
#include "foundation/config/EnumCell.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/hollin/RandomUtils.h"

namespace Pellagon {
namespace {

bool IsOfType(const ConfMainMsg& msg, ConfMainMsgTypeEnum type) {
    return ParseEnumCell<ConfMainMsgTypeEnum>(msg.MsgType) == type;
}

}  // namespace

bool ConfigManger::IsValidMainMsg(const ConfMainMsg& msg, int nowValue) const {
    const std::string_view compare = msg.CompareType;
    if (compare == ConfigTexts::CompareAtLeast)
        return nowValue >= msg.TrigValue;
    if (compare == ConfigTexts::CompareGreater)
        return nowValue > msg.TrigValue;
    if (compare == ConfigTexts::CompareAtMost)
        return nowValue <= msg.TrigValue;
    if (compare == ConfigTexts::CompareLess)
        return nowValue < msg.TrigValue;
    if (compare == ConfigTexts::CompareEqual)
        return nowValue == msg.TrigValue;
    return compare == ConfigTexts::CompareAlways;
}

ConfigManger::Rows<ConfMainMsg> ConfigManger::GetAllBattleMsg(ConfMainMsgTypeEnum type, int nowValue, bool win) const {
    return RowsWhere<ConfMainMsg>([&](const ConfMainMsg& msg) {
        return IsOfType(msg, type) && msg.BattleWin == win && IsValidMainMsg(msg, nowValue);
    });
}

ConfRow<ConfMainMsg> ConfigManger::GetConfMainMsg(ConfMainMsgTypeEnum type, int nowValue) const {
    Rows<ConfMainMsg> valid =
        RowsWhere<ConfMainMsg>([&](const ConfMainMsg& msg) { return IsOfType(msg, type) && IsValidMainMsg(msg, nowValue); });
    if (valid.empty())
        return nullptr;
    return valid[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(valid.size())))];
}

ConfRow<ConfMainMsgType> ConfigManger::GetConfMainMsgTypeById(ConfMainMsgTypeEnum type) const {
    return ById<ConfMainMsgType>(EnumValue(type));
}

ConfRow<ConfMainTextMsg> ConfigManger::GetConfMainTextMsgById(ConfMainTextMsgEnum id) const {
    return ById<ConfMainTextMsg>(EnumValue(id));
}

ConfRow<ConfRandomEvent> ConfigManger::GetRandomEventById(int id) const {
    return ById<ConfRandomEvent>(id);
}

ConfRow<ConfRandomEvent> ConfigManger::GetRandomEventByAge(int age) const {
    Rows<ConfRandomEvent> events =
        RowsWhere<ConfRandomEvent>([&](const ConfRandomEvent& event) { return event.MinAge <= age && age <= event.MaxAge; });
    if (events.empty())
        return nullptr;
    return events[static_cast<std::size_t>(Hollin::RandomUtils::Range(0, static_cast<int>(events.size()) - 1))];
}

ConfigManger::Rows<ConfRandomEventChoose> ConfigManger::GetRandomEventChooseList(int eventId) const {
    return RowsWhere<ConfRandomEventChoose>(
        [&](const ConfRandomEventChoose& choice) { return choice.RandomEventId == eventId; });
}

}  // namespace Pellagon
