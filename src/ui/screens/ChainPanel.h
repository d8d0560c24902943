#pragma once

#include "foundation/core/BaseDebug.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/dialogs/PopPanelProperties.h"
#include "ui/shell/frame/APanelController.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <typeinfo>

namespace Pellagon {

// A screen of the chain after a round that reads its own record. One shown without a record of
// its type says so, hides and lets the chain go on, so that the chain never stalls behind it.
// A tap acts once per showing.
template <class Record>
class ChainPanel : public UIFramework::APanelController<PopPanelProperties>, public IPopUI {
protected:
    const Record* record = nullptr;

    // The record is there; a screen that cannot show it calls LeaveAtOnce.
    virtual void OnRecord(const Record& shown) = 0;
    // Shown without any record: a screen with a look of its own for that shows it and answers true.
    virtual bool OnNoRecord() { return false; }

    void OnPropertiesSet() final {
        tapped_ = false;
        leaveAtOnce_ = false;
        record = properties ? properties->template As<Record>() : nullptr;
        if (record != nullptr) {
            OnRecord(*record);
            return;
        }
        const bool none = !properties || !properties->record;
        if (none && OnNoRecord())
            return;
        BaseDebug::LogError(fmt::format(fmt::runtime(none ? FlowTexts::PopRecordMissing : FlowTexts::PopRecordOfOtherType),
                                        ScreenId(), boost::core::demangle(typeid(Record).name())));
        LeaveAtOnce();
    }
    void AfterActive() override {
        if (leaveAtOnce_)
            Leave();
    }

    void LeaveAtOnce() { leaveAtOnce_ = true; }
    // False for every tap after the first of a showing.
    bool TakeTap() {
        if (tapped_)
            return false;
        tapped_ = true;
        return true;
    }
    // Hides the screen and moves the chain on.
    virtual void Leave() {
        UIController::Instance().HidePanel(ScreenId());
        CheckNextPop();
    }

private:
    bool tapped_ = false;
    bool leaveAtOnce_ = false;
};

}  // namespace Pellagon
