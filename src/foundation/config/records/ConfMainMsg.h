#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// One main-screen message template.
struct ConfMainMsg : ConfigBase {
    int Id = 0;
    std::string MsgType;      // ConfMainMsgTypeEnum name
    std::string CompareType;  // one of the six comparison texts
    int TrigValue = 0;        // the value compared with
    std::string _content;     // localisation key of Content()
    bool BattleWin = false;   // belongs to a won game

    std::string Content() const { return Translate(_content); }
};

CONF_COLUMNS(ConfMainMsg, Id, MsgType, CompareType, TrigValue, _content, BattleWin);

}  // namespace Pellagon
