#pragma once

#include <optional>
#include <vector>

#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfDivision.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "state/dtos/ClubScheduleItemDto.h"
#include "ui/screens/flow/hub/rows/MoreScheduleListView.h"
#include "ui/screens/flow/season/DivisionTabRows.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The regular-season schedule of one division of the role's league, game day by game day, with
// the scores of the games played; it opens on the role's division and at the latest played day.
// During the playoff the tabs hide and the role's division shows whole.
class MoreScheduleUI : public DivisionTabRows<UIFramework::APanelController<>> {
public:
    static constexpr float TabsTopInset = 143.9f;
    static constexpr float PlayoffTopInset = 87.9f;

    Platform::UI::Button* closeButton = nullptr;
    MoreScheduleListView* listView = nullptr;
    Platform::GameObject* emptyPanel = nullptr;
    std::optional<ConfRows<ConfDivision>> confDivisionList;
    std::vector<DTOs::ClubScheduleItemDto> clubScheduleItemDtoList;
    std::vector<MoreScheduleItemData> moreScheduleItemDataList;

    static void DeclareFields(Platform::FieldList& fields);

    void RefreshUI();
    void OnClickCloseButton();

protected:
    void OnPropertiesSet() override { RefreshUI(); }
    void AddListeners() override;
    void RemoveListeners() override;
    void ShowNowDivisionData() override;

private:
    using Groups = std::vector<std::vector<DTOs::ClubScheduleItemDto>>;

    // The regular season's games of the division's pairings, dated from the season's start; false
    // (the list empty, an error logged) when the timeline has no start.
    bool InitDto(int division);
    void ShowEmpty();
    void ShowTabs();
    void ChangeToMyTab();
    void ShowAllData();
    void ShowData(const Groups& groups);
    // Ordered by date, stable, and grouped by date.
    static Groups GroupByDate(std::vector<DTOs::ClubScheduleItemDto> games);

    Event<>::Handle close_{};
};

}  // namespace Pellagon
