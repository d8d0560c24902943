#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/TeamRankData.h"
#include "ui/screens/career/club/ClubRankListView.h"
#include "ui/screens/career/club/ClubRankUIProperties.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/widgets/ActiveToggle.h"

namespace Pellagon {

// The regular-season standings of the role's league, one division tab at a time (two tabs for a
// league of two divisions, four otherwise), sorted by win rate; the top league in blocks by group.
// The role's club is scrolled into view.
class ClubRankUI : public UIFramework::APanelController<ClubRankUIProperties> {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::GameObject* toggleGroup4 = nullptr;
    std::vector<ActiveToggle*> toggleList4;
    Platform::GameObject* toggleGroup2 = nullptr;
    std::vector<ActiveToggle*> toggleList2;
    ClubRankListView* clubRankListView = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    Platform::GameObject* emptyNodeWindow = nullptr;
    std::vector<ActiveToggle*>* nowToggleList = &toggleList4;

    static void DeclareFields(Platform::FieldList& fields);

    void RefreshUI();
    void ChangeToMyTab();
    void ShowNowDivisionData();
    void ShowData(const std::vector<TeamRankData>& teams);
    void OnToggleChanged(bool isOn);
    void OnClickCloseButton();

protected:
    void OnPropertiesSet() override { RefreshUI(); }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // A block's title row, then its teams ranked from 1 with the games behind its first team.
    static void AddBlock(std::vector<ClubRankItemData>& rows, std::string title, const std::vector<TeamRankData>& teams);

    Event<>::Handle close_{};
    std::vector<Event<bool>::Handle> tabs_;
};

}  // namespace Pellagon
