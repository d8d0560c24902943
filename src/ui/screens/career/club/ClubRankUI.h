#pragma once

#include <vector>

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/TeamRankData.h"
#include "ui/screens/career/club/ClubRankListView.h"
#include "ui/screens/career/club/ClubRankUIProperties.h"
#include "ui/screens/flow/season/DivisionTabRows.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// The regular-season standings of the role's league, one division tab at a time (two tabs for a
// league of two divisions, four otherwise), sorted by win rate; the top league in blocks by group.
// The role's club is scrolled into view.
class ClubRankUI : public DivisionTabRows<UIFramework::APanelController<ClubRankUIProperties>> {
public:
    Platform::UI::Text* titleText = nullptr;
    ClubRankListView* clubRankListView = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    Platform::GameObject* emptyNodeWindow = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void RefreshUI();
    void ChangeToMyTab();
    void ShowNowDivisionData() override;
    void ShowData(const std::vector<TeamRankData>& teams);
    void OnClickCloseButton();

protected:
    void OnPropertiesSet() override { RefreshUI(); }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // A block's title row, then its teams ranked from 1 with the games behind its first team.
    static void AddBlock(std::vector<ClubRankItemData>& rows, std::string title, const std::vector<TeamRankData>& teams);

    Event<>::Handle close_{};
};

}  // namespace Pellagon
