#pragma once

#include "career/MessagePlaceholders.h"
#include "state/MessageBase.h"
#include "state/SaveKeys.h"

namespace Pellagon {

// A main-screen message of any kind without a record of its own: a drawn template's text.
class MainReminder : public MessageBase {
public:
    MainReminder() = default;
    // The localised text of a template of the kind valid for the value, else the fallback text.
    MainReminder(ConfMainMsgTypeEnum msgType, int nowValue);

    void ReplacePlaceholders(const Placeholders* replacements) { FillPlaceholders(Message, replacements); }
};

SAVE_KEYS(MainReminder, PELLAGON_MESSAGE_BASE_KEYS);

}  // namespace Pellagon
