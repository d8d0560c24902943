#pragma once

#include "career/popups/LPlayoffRoundResultUIProperties.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/season/SeasonPopPanel.h"
#include "ui/screens/flow/season/rows/LPlayoffRoundResultListView.h"

namespace Pellagon {

// The latest score of every pair of the day's league playoff round that still plays or ended
// today, the pairs of one division together.
class LPlayoffRoundResultUI : public SeasonPopPanel<LPlayoffRoundResultUIProperties> {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* dateText = nullptr;
    LPlayoffRoundResultListView* listView = nullptr;
    Platform::UI::Button* nextBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnRecord(const LPlayoffRoundResultUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    Event<>::Handle next_{};
};

}  // namespace Pellagon
