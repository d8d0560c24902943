#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "devtools/rows/DevPlayoffTeamItem.h"
#include "devtools/rows/DevSchedulePlayoffListView.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/Date.h"
#include "competitions/BattleData.h"
#include "state/PlayoffMatch.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

class DevPlayoffCheckUIProperties : public UIFramework::PanelProperties {
public:
    ConfMatchEnum MatchId = ConfMatchEnum::CLB;
};

// Steps one league's playoff bracket day by day with the real match-day code, and draws the
// pairings, series wins and seeds of each round. It never moves the role's date.
class DevPlayoffCheckUI : public UIFramework::APanelController<DevPlayoffCheckUIProperties> {
public:
    using Slots = std::vector<DevPlayoffTeamItem*>;

    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Button* nextBtn = nullptr;
    DevSchedulePlayoffListView* playoffListView = nullptr;
    Platform::UI::Text* leagueText = nullptr;
    Platform::UI::Text* roundText = nullptr;
    Platform::UI::Text* roundBattleText = nullptr;
    Platform::UI::Text* todayText = nullptr;
    Platform::GameObject* clbPanel = nullptr;
    Platform::GameObject* mipbPanel = nullptr;
    Platform::GameObject* mpbPanel = nullptr;
    Slots r1Teams, r2Teams, r3Teams, r4Teams, loser1Teams, loser2Teams, r6Teams;
    DevPlayoffTeamItem* finalChampionTeam = nullptr;
    Slots mipbR1Teams, mipbR2Teams, mipbR3Teams;
    Slots mpbR1Teams, mpbR2Teams, mpbR3Teams, mpbR4Teams;

    Date today;
    std::shared_ptr<PlayoffMatch> playoffMatch;
    std::vector<DevSchedulePlayoffItemData> playoffDatas;
    std::map<int, std::vector<std::shared_ptr<Data::BattleData>>> battleDataDict;
    std::map<int, int> roundBattleDict;

    DevPlayoffCheckUI();
    static void DeclareFields(Platform::FieldList& fields);

    void OnClickNextBtn();
    void OnClickCloseBtn();
    // The configured round of the last schedule started by today; nothing, with an error, without
    // a playoff or before its first schedule.
    std::optional<int> GetCurrnetRound() const;

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    ConfMatchEnum League() const { return properties->MatchId; }
    std::shared_ptr<PlayoffMatch> FindPlayoff() const;
    void RebuildRows();
    void ShowToday();
    void ShowRound();
    void ShowLeaguePanel();
    void ShowRoundOneNames();
    // The schedule played, or nullptr.
    std::shared_ptr<MatchSchedule> DoASchedule();
    void UpdateAfterRound();
    void UpdateTeamWhenLastRoundEnd(int nextRound);
    void UpdateCLBAfterRound(int round);
    void UpdateWhenLastRoundEndForCLB(int nextRound);
    void UpdateMiPBAfterRound(int round);
    void UpdateMPBAfterRound(int round);
    bool ClbRoundInBracket(int round) const;
    // The slots of a CLB round; none for round 5.
    Slots* ClbSlots(int round);
    // The round's pairings; nothing, with an error, for none.
    std::optional<std::vector<TeamVs>> Pairings(int round) const;
    // Names (and series wins, seeds) of the non-loser pairings in the slots, two per pairing.
    void Fill(Slots& slots, int round, const std::vector<TeamVs>& pairings, bool scores, bool seeds);
    void FillLosers(int round);
    void FillSlot(DevPlayoffTeamItem& slot, ConfTeamEnum team, std::optional<int> wins, bool scores);

    Event<>::Handle next_{};
    Event<>::Handle close_{};
};

}  // namespace Pellagon
