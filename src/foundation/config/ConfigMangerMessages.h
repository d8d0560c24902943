#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "foundation/config/enums/ConfMainTextMsgEnum.h"

#include <string_view>
#include <vector>

namespace Pellagon {

class ConfigManger;
struct ConfMainMsg;
struct ConfMainMsgType;
struct ConfMainTextMsg;
struct ConfRandomEvent;
struct ConfRandomEventChoose;

// The main screen's message templates and the random career events: a query family of ConfigManger
// (whose header states the rules all families share), reached as
// ConfigManger::Instance().GetX(...). The rows are returned by record type only; a unit that reads
// them includes their record headers.
class ConfigMangerMessages {
public:
    // cell that names no message type makes them throw.
    bool IsValidMainMsg(const ConfMainMsg& msg, int nowValue) const;
    ConfRows<ConfMainMsg> GetAllBattleMsg(ConfMainMsgTypeEnum type, int nowValue, bool win) const;
    // One valid row of the type, each with the same chance; nullptr when none.
    ConfRow<ConfMainMsg> GetConfMainMsg(ConfMainMsgTypeEnum type, int nowValue) const;
    ConfRow<ConfMainMsgType> GetConfMainMsgTypeById(ConfMainMsgTypeEnum type) const;
    ConfRow<ConfMainTextMsg> GetConfMainTextMsgById(ConfMainTextMsgEnum id) const;
    ConfRow<ConfRandomEvent> GetRandomEventById(int id) const;
    // One event whose age band holds the age, each with the same chance; nullptr when none.
    ConfRow<ConfRandomEvent> GetRandomEventByAge(int age) const;
    ConfRows<ConfRandomEventChoose> GetRandomEventChooseList(int eventId) const;

protected:
    ConfigMangerMessages() = default;
    ~ConfigMangerMessages() = default;

private:
    const ConfigManger& Config() const;
    ConfigManger& Config();
};

}  // namespace Pellagon
