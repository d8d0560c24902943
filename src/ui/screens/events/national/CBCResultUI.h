/*
 * Declares a chain panel that redraws itself in OnRecord through three refresh methods and leaves
 * when its button is clicked. Listeners are added and removed as a pair, and hiding the panel also
 * ends its delayed sound.
 */
#pragma once

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/events/national/rows/CBCResultUIFinalPanel.h"
#include "ui/screens/events/national/rows/CBCResultUIPointItem.h"
#include "ui/screens/events/national/rows/CBCResultUIScheduleLineItem.h"

#include <vector>

namespace Pellagon {

// The running CBC after a round of it: the points table, the three group rounds and the final;
// the stage played last pulses.
class CBCResultUI : public ChainPanel<CBCResultUIProperties> {
public:
    static constexpr float SoundAfterSeconds = 0.4f;

    Platform::UI::Button* fullScreenNextBtn = nullptr;
    Platform::UI::Text* yearText = nullptr;
    // Both row lists are filled in Awake from the child objects, not bound in DeclareFields like
    // the pointers.
    std::vector<CBCResultUIPointItem*> cBCResultUIPointItemList;
    std::vector<CBCResultUIScheduleLineItem*> cBCResultUIScheduleLineItemList;
    CBCResultUIFinalPanel* cBCResultUIFinalPanel = nullptr;
    Platform::Sequence soundSeq;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;
    IPopUI* popUIChecker() { return this; }

protected:
    void OnRecord(const CBCResultUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    // Without this, a panel closed within 0.4 seconds of a refresh would still play its sound
    // afterwards.
    void WhileHiding() override { soundSeq.Kill(); }

private:
    void RefreshPoint(const DTOs::CBCResultUIDto& data);
    void RefreshSchedule(const DTOs::CBCResultUIDto& data);
    void RefreshFinal(const DTOs::CBCResultUIDto& data);
    void OnClickNext();

    // Identifies the listener from AddListeners so that RemoveListeners can take off that same
    // one.
    Event<>::Handle next_{};
};

}  // namespace Pellagon
