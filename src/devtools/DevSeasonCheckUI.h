#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "devtools/rows/DevScheduleListView.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/Date.h"
#include "state/MatchStage.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

class MatchBase;

// Lists a league's configured match days and plays them one day at a time, or every regular day
// in one run, with the real match-day code on the live save. It never moves the role's date.
class DevSeasonCheckUI : public UIFramework::APanelController<> {
public:
    using DivisionDays = std::map<int, std::shared_ptr<Data::BattleData>>;  // row schedule id -> game day

    Platform::UI::Button* clbBtn = nullptr;
    Platform::UI::Button* mipbBtn = nullptr;
    Platform::UI::Button* mpbBtn = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Button* addExpBtn = nullptr;
    Platform::UI::Button* nextBtn = nullptr;
    Platform::UI::Button* next2PlayoffBtn = nullptr;
    Platform::UI::Text* matchNameText = nullptr;
    Platform::UI::Text* todayText = nullptr;
    Platform::UI::Text* totalLevelText = nullptr;
    Platform::UI::Text* myBonusText = nullptr;
    Platform::GameObject* clbRegularInitImg = nullptr;
    Platform::GameObject* clbPlayoffInitImg = nullptr;
    Platform::GameObject* mipbRegularInitImg = nullptr;
    Platform::GameObject* mipbPlayoffInitImg = nullptr;
    Platform::GameObject* mpbRegularInitImg = nullptr;
    Platform::GameObject* mpbPlayoffInitImg = nullptr;
    DevScheduleListView* devScheduleListView = nullptr;

    Date devToday;
    ConfMatchEnum currentMatchEnum = ConfMatchEnum::CLB;
    std::vector<DevScheduleItemData> scheduleDataList;
    std::map<ConfMatchEnum, DivisionDays> myDivisionScheduleDict;

    DevSeasonCheckUI();
    static void DeclareFields(Platform::FieldList& fields);

    void ShowLeague(ConfMatchEnum league);
    void OnClickNextBtn();
    void OnClickNext2PlayoffBtn();
    // Whether the role has a competition of the league and stage.
    static bool HasInitMatch(ConfMatchEnum league, MatchStage stage);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnButton(std::string_view name, void (DevSeasonCheckUI::*handler)());
    void UpdateSeasonSchedule(ConfMatchEnum league);
    DevScheduleItemData MakeRow(ConfMatchEnum league, int scheduleId, int stage, int round, int daySinceStart) const;
    void InitMatch(ConfMatchEnum league, MatchStage stage);
    void RefreshStartMarkers();
    // Whether the role's club belongs to the league or joined its first club; false without clubs.
    bool JoinLeague(ConfMatchEnum league) const;
    bool HasNextWork();
    // Whether a schedule was played for the row.
    bool DoASchedule(const DevScheduleItemData& row);
    void SetDevToday(const Date& date);
    void SortRowsByDate();

    std::vector<std::pair<Platform::UI::Button*, Event<>::Handle>> clicks_;
    bool next2PlayoffUsed_ = false;
};

}  // namespace Pellagon
