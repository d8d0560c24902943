#pragma once

#include <optional>
#include <vector>

#include "foundation/config/NamedEnum.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/flow/boxscore/rows/SimDevTeamListView.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

PELLAGON_NAMED_ENUM(LeagueType, (MiPB, 0), (MPB, 1))

// The developer's picker of a test game's clubs: one league's clubs twice, one chosen in each
// list; start plays them in the step-by-step view.
class SimDevUI : public UIFramework::APanelController<> {
public:
    SimDevTeamListView* awayTeamListView = nullptr;
    SimDevTeamListView* homeTeamListView = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Text* leagueTitle = nullptr;
    Platform::UI::Button* mipbTab = nullptr;
    Platform::UI::Button* mpbTab = nullptr;
    Platform::UI::Button* startSimBtn = nullptr;
    std::vector<SimDevTeamItemData> awayTeams;
    std::vector<SimDevTeamItemData> homeTeams;
    LeagueType currentType = LeagueType::MPB;

    static void DeclareFields(Platform::FieldList& fields);

    void LoadTeamData(LeagueType type);
    void RefreshAwayTeamList(int index, bool on);
    void RefreshHomeTeamList(int index, bool on);
    void OnClickMiPBTab();
    void OnClickMPBTab();
    void OnClickStartSimBtn();

    // The last chosen row of a list, or none.
    static const SimDevTeamItemData* LastChosen(const std::vector<SimDevTeamItemData>& rows);

protected:
    void OnPropertiesSet() override { LoadTeamData(currentType); }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    static void Choose(std::vector<SimDevTeamItemData>& rows, int index, bool on, SimDevTeamListView& view);

    Event<>::Handle mipb_{}, mpb_{}, start_{}, close_{};
};

}  // namespace Pellagon
