#pragma once

#include <map>
#include <utility>
#include <vector>

#include "foundation/config/ConfRow.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"
#include "foundation/util/OrderedMap.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/Date.h"
#include "state/dtos/ClubUIDto.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

class ClubLineupItem;
class ClubScheduleItem;
struct ConfSchedule;

// The hub's club tab: the role's club, league, division rank, record and season target, its coach
// and a line-up of the club's best configured player at each position with the role in its own,
// and five games of the regular season around today. Collected afresh on every showing.
class ClubUI : public UIFramework::APanelController<> {
public:
    // Rating and player id by position.
    using BestPlayers = OrderedMap<Sim::Position, std::pair<float, int>>;
    using ScheduleDict = std::map<int, DTOs::ClubScheduleItemDto>;
    static constexpr int ShownGames = 5;

    Platform::UI::ScrollRect* scrollView = nullptr;
    Platform::UI::Image* clubIconImage = nullptr;
    Platform::UI::Text* clubNameText = nullptr;
    Platform::UI::Text* leagueText = nullptr;
    Platform::UI::Text* divisionNameText = nullptr;
    Platform::UI::Text* divisionRankText = nullptr;
    Platform::UI::Text* gBNumText = nullptr;
    Platform::UI::Text* winLoseText = nullptr;
    Platform::UI::Text* leagueTargetText = nullptr;
    Platform::GameObject* leagueTargetCompleteImg = nullptr;
    Platform::UI::Text* coachNameText = nullptr;
    std::vector<ClubLineupItem*> clubLineupItemList;
    Platform::GameObject* schedulePanel = nullptr;
    std::vector<ClubScheduleItem*> clubScheduleItemList;
    Platform::GameObject* myScheduleLayout = nullptr;
    Platform::GameObject* emptySchedulePanel = nullptr;
    Platform::UI::Button* leagueRankButton = nullptr;
    Platform::UI::Button* teamDetailButton = nullptr;
    Platform::UI::Button* moreScheduleButton = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void InitDto();
    void RefreshTeamInfo();
    void RefreshLineup();
    void RefreshSchedule();

    static BestPlayers GetBestPlayersByPosition(ConfTeamEnum team);
    static void InsertMyPlayerToLineup(BestPlayers& players);
    static ScheduleDict BuildScheduleDict(const ConfRows<ConfSchedule>& rows, ConfMatchEnum league,
                                          int division, int clubId, const Date& startDate);
    // False when the role has no regular season of its league and division running.
    static bool UpdateFinishedMatches(ScheduleDict& dict, ConfMatchEnum league, int division, int clubId);
    static std::vector<DTOs::ClubScheduleItemDto> SelectRecentMatches(std::vector<DTOs::ClubScheduleItemDto> all,
                                                                      const Date& today);

    void OnClickLeagueRankButton();
    void OnClickTeamDetailButton();
    void OnClickMoreScheduleButton();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    static void InitClubBaseInfo(DTOs::ClubUIDto& dto);
    static void InitLineupData(DTOs::ClubUIDto& dto, std::size_t rows);
    // Whether a regular season of the role's league and division runs.
    static bool InitScheduleData(DTOs::ClubUIDto& dto);
    // The text's line object, shown or hidden.
    static void ShowLine(Platform::UI::Text& text, bool shown);
    void Tap(std::string_view button);

    bool seasonRunning_ = false;
    Event<>::Handle rank_{}, detail_{}, more_{};
};

}  // namespace Pellagon
