#pragma once

#include <string_view>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/screens/flow/boxscore/MatchingArea.h"
#include "ui/screens/flow/boxscore/SimDevBattleUIProperties.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIRHEItem.h"
#include "ui/screens/flow/boxscore/rows/LRegularResultUIScoreItem.h"
#include "ui/screens/flow/boxscore/rows/LineScoreCells.h"
#include "ui/screens/flow/boxscore/rows/SimDevLoggerListView.h"
#include "ui/screens/flow/boxscore/rows/SimDevPlayerListView.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

// One simulated game in detail: its line score, the play-by-play by inning, both rosters and the
// players on the field. Its step button plays a test game half-inning by half-inning once the
// reset button has started one; the game opened from the box score is over already.
class SimDevBattleUI : public UIFramework::APanelController<SimDevBattleUIProperties> {
public:
    static constexpr std::string_view SortByOvrKey = "ovr";
    static constexpr std::string_view SortByLineupKey = "lineup";
    static constexpr std::string_view ShowOnlyPitchersKey = "pitchers";
    static constexpr std::string_view AllInningsKey = "allinnings";

    Platform::UI::Button* closeBtn = nullptr;
    SimDevPlayerListView* awayPlayersListView = nullptr;
    SimDevPlayerListView* homePlayersListView = nullptr;
    Platform::UI::Toggle* sortByOvrToggle = nullptr;
    Platform::UI::Toggle* sortByLinupIndexToggle = nullptr;
    Platform::UI::Toggle* showOnlyPToggle = nullptr;
    Platform::UI::Text* awayPitcherDepthCountText = nullptr;
    Platform::UI::Text* homePitcherDepthCountText = nullptr;
    Platform::UI::Text* awayBatterDepthCountText = nullptr;
    Platform::UI::Text* homeBatterDepthCountText = nullptr;
    Platform::UI::Text* awayTeamName = nullptr;
    Platform::GameObject* awayAtkImg = nullptr;
    Platform::GameObject* awayDefImg = nullptr;
    Platform::UI::Text* awayTeamLabel = nullptr;
    Platform::UI::Text* homeTeamName = nullptr;
    Platform::GameObject* homeAtkImg = nullptr;
    Platform::GameObject* homeDefImg = nullptr;
    Platform::UI::Text* homeTeamLabel = nullptr;
    Platform::UI::Button* startBtn = nullptr;
    Platform::UI::Button* resetBtn = nullptr;
    Platform::UI::Button* resultBtn = nullptr;
    Platform::UI::Button* teamTabBtn = nullptr;
    Platform::UI::Button* logTabBtn = nullptr;
    Platform::GameObject* teamTabContent = nullptr;
    Platform::GameObject* logTabContent = nullptr;
    std::vector<SimDevPlayerInGame*> playerItemsInGame;
    Platform::UI::Toggle* playerInMatchToggle = nullptr;
    SimDevLoggerListView* loggerListView = nullptr;
    Platform::UI::Text* loggerTitleText = nullptr;
    std::vector<Platform::UI::Button*> loggerInningBtns;
    Platform::UI::Image* awayTeamIcon = nullptr;
    Platform::UI::Image* homeTeamIcon = nullptr;
    std::vector<LRegularResultUIScoreItem*> inningItems;
    LRegularResultUIRHEItem* teamRScore = nullptr;
    LRegularResultUIRHEItem* teamHScore = nullptr;
    LRegularResultUIRHEItem* teamEScore = nullptr;
    std::vector<SimDevPlayerItemData> awayPlayers;
    std::vector<SimDevPlayerItemData> homePlayers;
    std::vector<SimDevLoggerItemData> loggerDatas;
    std::vector<DTOs::AwayHomeValue> InningsScoreList;

    static void DeclareFields(Platform::FieldList& fields);

    void UpdatePlayByPlayLog(int inning);
    void UpdateAllPlayByPlayLog();
    // An unknown key is logged and sorts nothing.
    void SortBy(std::string_view key);
    // Highest rating first, and by batting order with the starting pitchers on top; stable.
    static void SortByOvr(std::vector<SimDevPlayerItemData>& rows);
    static void SortByInGame(std::vector<SimDevPlayerItemData>& rows, const Sim::PlayerPtr& startingPitcher);
    // The roster rows of one side: the players in the game, then the rest of the depth chart.
    static std::vector<SimDevPlayerItemData> RosterRows(const Sim::Team& side);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void InitInningData();
    void InitPlayByPlayLog();
    void ShowLog(const std::vector<Sim::LogBase>& records);
    void LoadPlayers();
    void ShowPlayers();
    void InitSomeUI();
    void InitTeamAtkAndDefInfo();
    void UpdateTeamAtkAndDefInfo();
    void ShowTeamNames();
    void UpdatePlayByPlayLogTitle(int inning, bool isTop);
    void StepUpdateBefore();
    void StepUpdateAfter();
    void InitMatchingArea();
    void OnInningButton(const Platform::UI::Button& button);
    void OnStart();
    void OnReset();
    void OnClose();
    void ShowTab(bool team);

    std::vector<std::pair<Platform::UI::Button*, Event<>::Handle>> clicks_;
    std::vector<std::pair<Platform::UI::Toggle*, Event<bool>::Handle>> toggles_;
};

}  // namespace Pellagon
