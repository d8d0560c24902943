/*
 * Turns a stored message into a list row that knows what its process button does. The constructor
 * copies the shown fields once, reads the type's IsFunction flag from config and ends with
 * PickProcess, which sets the action and its target screen by type. The actions are closures that
 * run later, so they capture what they need by value.
 */
#include "ui/screens/flow/hub/rows/MainMessageItemData.h"

#include <fmt/format.h>

#include "career/RandEvtMessage.h"
#include "career/popups/PopProperties.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "foundation/core/BaseDebug.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/hub/HubTargets.h"
#include "ui/screens/flow/hub/ScreenGate.h"
#include "ui/shell/dialogs/PopPanelProperties.h"

namespace Pellagon {
namespace {

std::function<void()> OpenRecover(RecoverUIType page) {
    return [page] {
        ScreenGate::Open(std::string(FlowTexts::RecoverUIId), std::make_shared<RecoverUIProperties>(page));
    };
}

}  // namespace

MainMessageItemData::MainMessageItemData(std::shared_ptr<MessageBase> message, bool isEnd)
    : Msg(std::move(message)), IsEnd(isEnd) {
    // Everything is read through Msg because the parameter has already been moved from; the
    // message must not be null.
    MessageType = Msg->MsgType;
    Message = Msg->Message;
    Icon = Msg->Icon;
    MsgState = Msg->MsgState;
    // A type without a config row is logged and keeps isFunction_ false, but its action is still
    // picked below.
    if (ConfRow<ConfMainMsgType> row = ConfigManger::Instance().GetConfMainMsgTypeById(MessageType))
        isFunction_ = row->IsFunction;
    else
        BaseDebug::LogError(fmt::format(FlowTexts::MessageTypeMissing, EnumToString(MessageType)));
    PickProcess();
}

void MainMessageItemData::PickProcess() {
    // The four recover types break out to share the processScreen line at the end; the other cases
    // set their own or leave it empty, and return.
    switch (MessageType) {
        case ConfMainMsgTypeEnum::MSG_ENERGY: onProcess = OpenRecover(RecoverUIType::Energy); break;
        case ConfMainMsgTypeEnum::MSG_INJURY: onProcess = OpenRecover(RecoverUIType::Injury); break;
        case ConfMainMsgTypeEnum::MSG_STATUS: onProcess = OpenRecover(RecoverUIType::Status); break;
        case ConfMainMsgTypeEnum::MSG_FATIGUE: onProcess = OpenRecover(RecoverUIType::Fatigue); break;
        case ConfMainMsgTypeEnum::MSG_DRAFT:
            processScreen = FlowTexts::DraftSignUIId;
            onProcess = [] { ScreenGate::Open(std::string(FlowTexts::DraftSignUIId)); };
            return;
        case ConfMainMsgTypeEnum::MSG_RAND_EVT: {
            processScreen = FlowTexts::RandomChooseUIId;
            // Null when the message is of another class; the screen then opens with null
            // properties. The closure shares ownership, so the event lives as long as the action.
            auto event = std::dynamic_pointer_cast<RandEvtMessage>(Msg);
            onProcess = [event] {
                ScreenGate::Open(std::string(FlowTexts::RandomChooseUIId),
                                 event ? PopPanelProperties::Wrap(std::make_shared<RandomChooseUIProperties>(event))
                                       : nullptr);
            };
            return;
        }
        // An action that does nothing is not an empty one: a test of onProcess is true here, while
        // processScreen stays empty.
        case ConfMainMsgTypeEnum::MSG_CONTRACT: onProcess = [] {}; return;
        default: return;
    }
    processScreen = FlowTexts::RecoverUIId;
}

}  // namespace Pellagon
