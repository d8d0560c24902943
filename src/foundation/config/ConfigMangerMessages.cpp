// The queries on the main screen's message templates and the random career events.
#include "foundation/config/ConfigMangerMessages.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/EnumCell.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/config/records/ConfMainTextMsg.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/hollin/RandomUtils.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Pellagon {
namespace {

// A row whose kind names no message kind is never drawn: the error names it and the rest of the
// table still serves.
bool IsOfType(const ConfMainMsg& msg, ConfMainMsgTypeEnum type) {
    // The parse is caught row by row because IsOfType runs inside the RowsWhere filters below; an
    // exception escaping here would abort the whole query over one bad cell.
    try {
        return ParseEnumCell<ConfMainMsgTypeEnum>(msg.MsgType) == type;
    } catch (const std::invalid_argument& error) {
        // Nothing remembers a reported row, so it is logged again on each query that tests it.
        BaseDebug::LogError(fmt::format(ConfigTexts::LogMainMsgKindUnreadable, msg.Id, error.what()));
        return false;
    }
}

}  // namespace

// The downcast holds only while the object is the ConfigManger that derives from this class; the
// protected constructor and destructor keep outside code from creating a bare instance.
const ConfigManger& ConfigMangerMessages::Config() const {
    return static_cast<const ConfigManger&>(*this);
}

ConfigManger& ConfigMangerMessages::Config() {
    return static_cast<ConfigManger&>(*this);
}

// The current value is the left operand and TrigValue the right. With nowValue 5 and TrigValue 5,
// GE, LE and EQ hold while GT and LT do not. Keywords match exactly, letter case included.
bool ConfigMangerMessages::IsValidMainMsg(const ConfMainMsg& msg, int nowValue) const {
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
    // ALWAYS ignores both numbers; a keyword that matches none of the six makes the row invalid
    // without a log entry.
    return compare == ConfigTexts::CompareAlways;
}

ConfRows<ConfMainMsg> ConfigMangerMessages::GetAllBattleMsg(ConfMainMsgTypeEnum type, int nowValue, bool win) const {
    return Config().RowsWhere<ConfMainMsg>([&](const ConfMainMsg& msg) {
        // The kind is tested first, so an unreadable MsgType is logged whatever the row's
        // BattleWin or threshold.
        return IsOfType(msg, type) && msg.BattleWin == win && IsValidMainMsg(msg, nowValue);
    });
}

ConfRow<ConfMainMsg> ConfigMangerMessages::GetConfMainMsg(ConfMainMsgTypeEnum type, int nowValue) const {
    ConfRows<ConfMainMsg> valid =
        Config().RowsWhere<ConfMainMsg>([&](const ConfMainMsg& msg) { return IsOfType(msg, type) && IsValidMainMsg(msg, nowValue); });
    // Without this return an empty list would be indexed below.
    if (valid.empty())
        return nullptr;
    // The upper bound passed here is the size, whereas GetRandomEventByAge passes size - 1 to
    // another helper: four rows give Range(0, 4) here and Range(0, 3) there. Swapping helpers
    // means adjusting the bound.
    return valid[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(valid.size())))];
}

ConfRow<ConfMainMsgType> ConfigMangerMessages::GetConfMainMsgTypeById(ConfMainMsgTypeEnum type) const {
    return Config().ById<ConfMainMsgType>(EnumValue(type));
}

ConfRow<ConfMainTextMsg> ConfigMangerMessages::GetConfMainTextMsgById(ConfMainTextMsgEnum id) const {
    return Config().ById<ConfMainTextMsg>(EnumValue(id));
}

ConfRow<ConfRandomEvent> ConfigMangerMessages::GetRandomEventById(int id) const {
    return Config().ById<ConfRandomEvent>(id);
}

ConfRow<ConfRandomEvent> ConfigMangerMessages::GetRandomEventByAge(int age) const {
    // Both ends of the band count: MinAge 20 and MaxAge 25 admit ages 20 and 25. Bands may
    // overlap, so several events can compete for one age.
    ConfRows<ConfRandomEvent> events =
        Config().RowsWhere<ConfRandomEvent>([&](const ConfRandomEvent& event) { return event.MinAge <= age && age <= event.MaxAge; });
    if (events.empty())
        return nullptr;
    return events[static_cast<std::size_t>(Hollin::RandomUtils::Range(0, static_cast<int>(events.size()) - 1))];
}

ConfRows<ConfRandomEventChoose> ConfigMangerMessages::GetRandomEventChooseList(int eventId) const {
    return Config().RowsWhere<ConfRandomEventChoose>(
        [&](const ConfRandomEventChoose& choice) { return choice.RandomEventId == eventId; });
}

}  // namespace Pellagon
