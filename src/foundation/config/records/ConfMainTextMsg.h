#pragma once

#include "foundation/config/ConfColumns.h"

#include <string>

namespace Pellagon {

// A fixed message text.
struct ConfMainTextMsg : ConfigBase {
    int Id = 0;         // ConfMainTextMsgEnum value
    std::string Code;
    std::string _text;  // localisation key of Text()

    std::string Text() const { return Translate(_text); }
};

CONF_COLUMNS(ConfMainTextMsg, Id, Code, _text);

}  // namespace Pellagon
