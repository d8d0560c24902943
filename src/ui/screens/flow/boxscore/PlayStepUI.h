#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/flow/boxscore/PlayStepUIProperties.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIRHEItem.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIScoreItem.h"
#include "ui/screens/flow/boxscore/rows/LineScoreCells.h"
#include "ui/screens/flow/boxscore/rows/PlayStepListView.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The key plays of the role's side's game, by inning and half-inning, under its line score. Opened
// over the box score; its close button shows the box score again.
class PlayStepUI : public UIFramework::APanelController<PlayStepUIProperties> {
public:
    PlayStepListView* listView = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Image* awayTeamIcon = nullptr;
    Platform::UI::Image* homeTeamIcon = nullptr;
    std::vector<LRegularResultUIScoreItem*> inningItems;
    LRegularResultUIRHEItem* teamRScore = nullptr;
    LRegularResultUIRHEItem* teamHScore = nullptr;
    LRegularResultUIRHEItem* teamEScore = nullptr;
    std::vector<DTOs::AwayHomeValue> InningsScoreList;

    static void DeclareFields(Platform::FieldList& fields);

    // Each inning that has a key step: its top header and steps, then its bottom header and steps.
    static std::vector<PlayStepData> Rows(const Sim::GameSim& sim);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickCloseBtn();

    Event<>::Handle close_{};
};

}  // namespace Pellagon
