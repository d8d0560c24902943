#pragma once

#include <utility>
#include <vector>

#include "devtools/DevMatchCommentaryUIProperties.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/boxscore/rows/SimDevInningListView.h"
#include "ui/screens/flow/boxscore/rows/SimDevLoggerListView.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// One game of a day the season checker played: its line score, and its play-by-play one inning
// at a time or all at once. It only reads.
class DevMatchCommentaryUI : public UIFramework::APanelController<DevMatchCommentaryUIProperties> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    SimDevLoggerListView* loggerListView = nullptr;
    std::vector<Platform::UI::Button*> loggerInningBtns;
    Platform::UI::Text* loggerTitleText = nullptr;
    Platform::UI::Text* awayTeamNameText = nullptr;
    Platform::UI::Text* homeTeamNameText = nullptr;
    SimDevInningListView* inningListView = nullptr;
    std::vector<SimDevInningItemData> inningDatas;
    std::vector<SimDevLoggerItemData> loggerDatas;

    static void DeclareFields(Platform::FieldList& fields);

    void UpdatePlayByPlayLog(int inning);
    void UpdateAllPlayByPlayLog();
    void OnClickCloseBtn();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void InitInningData();
    void BindInningButtons();
    void OnInningButton(const Platform::UI::Button& button);
    void ShowLog(const std::vector<Sim::LogBase>& records);

    Event<>::Handle close_{};
};

}  // namespace Pellagon
