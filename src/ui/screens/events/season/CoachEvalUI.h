#pragma once

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"

namespace Pellagon {

// The club replaced its head coach: the old and the new coach named. Its next button moves the
// chain on once.
class CoachEvalUI : public ChainPanel<CoachEvalUIProperties> {
public:
    Platform::UI::Button* nextBtn = nullptr;
    Platform::UI::Text* contentText1 = nullptr;
    Platform::UI::Text* contentText2 = nullptr;
    Platform::UI::Text* contentText3 = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnRecord(const CoachEvalUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickNextBtn();

    Event<>::Handle nextClick_{};
};

}  // namespace Pellagon
