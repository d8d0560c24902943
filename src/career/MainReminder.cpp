/*
 * Fills a reminder with its kind and the text of the template found for that kind and value.
 */
#include "career/MainReminder.h"

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfMainMsg.h"

namespace Pellagon {

MainReminder::MainReminder(ConfMainMsgTypeEnum msgType, int nowValue) {
    MsgType = msgType;
    auto row = ConfigManger::Instance().GetConfMainMsg(msgType, nowValue);
    std::string content = row ? row->Content() : std::string();
    // A missing row and a row with empty content both end here.
    Message = content.empty() ? std::string(CareerTexts::FallbackReminderText) : std::move(content);
}

}  // namespace Pellagon
