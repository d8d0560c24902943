#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "career/PlayoffPlayerUIDto.h"
#include "career/HomeRunUIDto.h"
#include "career/popups/GameScore.h"
#include "career/results/AllStarResult.h"
#include "career/results/CoachEvalResult.h"
#include "career/results/DraftResult.h"
#include "career/results/HomeRunResult.h"
#include "career/results/HonorResult.h"
#include "career/results/NationalInviteResult.h"
#include "career/results/OpeningDayResult.h"
#include "career/results/SeasonPersonResult.h"
#include "competitions/BattleResult.h"
#include "competitions/CBCMatch.h"
#include "competitions/WBCMatch.h"
#include "competitions/SeasonSummaryResult.h"
#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/PlayerDuty.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/AwardPlayer.h"
#include "state/Date.h"
#include "state/HOFPlayer.h"
#include "state/TeamRankData.h"
#include "state/dtos/CLBPlayoffSpiderUIDto.h"
#include "state/dtos/MPBPlayoffSpiderUIDto.h"
#include "state/dtos/MiPBPlayoffSpiderUIDto.h"
#include "state/dtos/AllStarUIDto.h"
#include "state/dtos/AllStartPlayerUIDto.h"
#include "state/dtos/CBCResultUIDto.h"
#include "state/dtos/MatchInfoDTO.h"
#include "state/dtos/WBCGroupDataDto.h"
#include "state/dtos/SeasonEndPersonalUIDto.h"

namespace Pellagon {

class PlayoffMatch;
class RandEvtMessage;

// The input of one showing of a screen of the chain after a round. A result the record is built
// from is nullptr when the developer panel forced its type.
class PopProperties {
public:
    virtual ~PopProperties() = default;
};

// A screen built from the round's game of one schedule.
class BattlePopProperties : public PopProperties {
public:
    std::shared_ptr<BattleResult> result;
    explicit BattlePopProperties(std::shared_ptr<BattleResult> result) : result(std::move(result)) {}
};

// The level game of the role's side that the clutch duel settles: its score, built once from the
// result (marked played for the box score that follows), and read again after the duel.
class ClutchBallUIProperties : public BattlePopProperties, public GameScore {
public:
    int MatchStage = 0;
    int MatchId = 0;

    explicit ClutchBallUIProperties(std::shared_ptr<BattleResult> result);

    // Without the pair of the role's side, an error naming side and schedule; the fields keep
    // what they held.
    void SetData(const BattleResult& battle);
    void UpdateData() { SetData(*result); }
    // False when the day's record had no pairing with the role's side: a 0:0 game with no duel.
    bool Paired() const { return AwayTeam != ConfTeamEnum::NONE && HomeTeam != ConfTeamEnum::NONE; }
};
// The whole running WBC, read from the tournament when built; the battle result is kept only.
class WBCResultUIProperties : public BattlePopProperties {
public:
    using Side = DTOs::WBCGroupDataDto;
    std::vector<std::vector<Side>> line1Data;  // one list per group
    std::vector<std::vector<Side>> line2Data;  // always the two knockout blocks, empty until drawn
    std::vector<std::vector<Side>> line3Data;  // the semi-finals, once drawn
    std::vector<std::vector<Side>> line4Data;  // the final, once drawn
    std::optional<Side> line5Data;             // the champion

    // From the playing WBC; without one, logged and left empty.
    explicit WBCResultUIProperties(std::shared_ptr<BattleResult> result);
    WBCResultUIProperties(std::shared_ptr<BattleResult> result, const WBCMatch& match);

private:
    void Build(const WBCMatch& match);
};

// The running CBC, read from the tournament when built; the battle result is kept only.
class CBCResultUIProperties : public BattlePopProperties {
public:
    DTOs::CBCResultUIDto Data;

    // From the playing CBC; without one, logged and left empty.
    explicit CBCResultUIProperties(std::shared_ptr<BattleResult> result);
    // From that tournament, for that year and that side of the role.
    CBCResultUIProperties(std::shared_ptr<BattleResult> result, const CBCMatch& match, int year, ConfTeamEnum userSide);

private:
    void Build(const CBCMatch& match, int year, ConfTeamEnum userSide);
};

// A league's playoff bracket; isReadyShow false when it comes after a playoff match day.
class PlayoffSpiderProperties : public PopProperties {
public:
    bool isReadyShow = false;
    explicit PlayoffSpiderProperties(bool isReadyShow) : isReadyShow(isReadyShow) {}
};
// The lowest league's bracket with its view data, made when the record is.
class CLBPlayoffSpiderUIProperties : public PlayoffSpiderProperties {
public:
    DTOs::CLBPlayoffSpiderUIDto cLBPlayoffSpiderUIDto;

    // The preview (round 1 before any game), or the running playoff; without one, an error and
    // the empty bracket.
    explicit CLBPlayoffSpiderUIProperties(bool isReadyShow);
    // Ready view data, as the developer panel gives it.
    explicit CLBPlayoffSpiderUIProperties(DTOs::CLBPlayoffSpiderUIDto dto)
        : PlayoffSpiderProperties(false), cLBPlayoffSpiderUIDto(std::move(dto)) {}

    static DTOs::CLBPlayoffSpiderUIDto CreateOnlyReadyShow();
    static DTOs::CLBPlayoffSpiderUIDto CreateFromMatch(const PlayoffMatch& playoff);
};
// The middle league's bracket with its view data, made when the record is.
class MiPBPlayoffSpiderUIProperties : public PlayoffSpiderProperties {
public:
    DTOs::MiPBPlayoffSpiderUIDto miPBPlayoffSpiderUIDto;

    // The preview (round 1 before any game), or the running playoff; without one, an error and
    // the empty bracket.
    explicit MiPBPlayoffSpiderUIProperties(bool isReadyShow);
    // Ready view data, as the developer panel gives it.
    explicit MiPBPlayoffSpiderUIProperties(DTOs::MiPBPlayoffSpiderUIDto dto)
        : PlayoffSpiderProperties(false), miPBPlayoffSpiderUIDto(std::move(dto)) {}

    static DTOs::MiPBPlayoffSpiderUIDto CreateOnlyReadyShow();
    static DTOs::MiPBPlayoffSpiderUIDto CreateFromMatch(const PlayoffMatch& playoff);
};
// The top league's bracket with its view data, made when the record is.
class MPBPlayoffSpiderUIProperties : public PlayoffSpiderProperties {
public:
    DTOs::MPBPlayoffSpiderUIDto mPBPlayoffSpiderUIDto;

    // The preview (rounds 1 and 2 before any game), or the running playoff; without one, an
    // error and the empty bracket.
    explicit MPBPlayoffSpiderUIProperties(bool isReadyShow);
    // Ready view data, as the developer panel gives it.
    explicit MPBPlayoffSpiderUIProperties(DTOs::MPBPlayoffSpiderUIDto dto)
        : PlayoffSpiderProperties(false), mPBPlayoffSpiderUIDto(std::move(dto)) {}

    static DTOs::MPBPlayoffSpiderUIDto CreateOnlyReadyShow();
    static DTOs::MPBPlayoffSpiderUIDto CreateFromMatch(const PlayoffMatch& playoff);
};

class OpeningDayUIProperties : public PopProperties {
public:
    std::shared_ptr<OpeningDayResult> result;
    explicit OpeningDayUIProperties(std::shared_ptr<OpeningDayResult> result) : result(std::move(result)) {}
};

// The league's season end: its champion and the season's award winners, types 5 and 6 first.
class SeasonEndTeamUIProperties : public PopProperties {
public:
    ConfMatchEnum League{};
    std::string Year;
    std::shared_ptr<TeamData> ChampionTeamData;  // nullptr without a result or a champion
    std::vector<AwardPlayer> AwardPlayerList;

    // The role's league and today's year; without a result no champion and no awards.
    explicit SeasonEndTeamUIProperties(const std::shared_ptr<SeasonSummaryResult>& result);
    SeasonEndTeamUIProperties(ConfMatchEnum league, std::string year, std::shared_ptr<TeamData> champion,
                              std::vector<AwardPlayer> awards);

    // Stable: the Vardel title first, the Quarrin title second, every other in the given order.
    static std::vector<AwardPlayer> SortAwards(std::vector<AwardPlayer> awards);
};

// The role's season: its line by duty, its best game and how its abilities grew.
class SeasonEndPersonalUIProperties : public PopProperties {
public:
    DTOs::SeasonEndPersonalUIDto Data;

    // Read from the role's records of today's year; a result of a forced type is not needed.
    explicit SeasonEndPersonalUIProperties(const std::shared_ptr<SeasonPersonResult>& result);
    explicit SeasonEndPersonalUIProperties(DTOs::SeasonEndPersonalUIDto data) : Data(std::move(data)) {}
};

// The clubs of the coming playoff of the role's league, read when the record is made.
class PlayoffPlayerUIProperties : public PopProperties {
public:
    DTOs::PlayoffPlayerUIDto playoffPlayerUIDto;
    PlayoffPlayerUIProperties() { playoffPlayerUIDto.SetData(); }
};
class OpeningDayRewardUIProperties : public PopProperties {};
class DraftSignUIProperties : public PopProperties {};
class MPBInviteUIProperties : public PopProperties {};

// The league's season MVP ballot, in its order, and its winner.
class MvpUIProperties : public PopProperties {
public:
    Pellagon::ConfMatchEnum ConfMatchEnum{};
    std::vector<AwardPlayer> AwardPlayerList;
    std::optional<AwardPlayer> WinAwardPlayer;  // the first entry flagged the winner
    PlayerDuty WinnerDuty = PlayerDuty::UNKNOWN;
    Pellagon::ConfHonorEnum ConfHonorEnum = Pellagon::ConfHonorEnum::SEASON_MVP;

    MvpUIProperties(Pellagon::ConfMatchEnum matchId, std::vector<AwardPlayer> mvpList);

    // The lowest league's honour for its award, the season MVP's for the others.
    void SetConfHonorEnum();
};

class DraftTeamSelectUIProperties : public PopProperties {
public:
    std::vector<ConfTeamEnum> teamList;
    explicit DraftTeamSelectUIProperties(std::vector<ConfTeamEnum> teamList) : teamList(std::move(teamList)) {}
};

class DraftUIProperties : public PopProperties {
public:
    std::shared_ptr<DraftResult> draftResult;
    explicit DraftUIProperties(std::shared_ptr<DraftResult> draftResult) : draftResult(std::move(draftResult)) {}
};

// The All-Star rosters (2004): the year and both rosters' ids. Without a result (a forced type)
// the rosters are empty.
class AllStarPlayerUIProperties : public PopProperties {
public:
    DTOs::AllStartPlayerUIDto AllStartPlayerUIDto;
    explicit AllStarPlayerUIProperties(DTOs::AllStartPlayerUIDto dto) : AllStartPlayerUIDto(std::move(dto)) {}
    explicit AllStarPlayerUIProperties(const std::shared_ptr<AllStarResult>& result);
};

// The All-Star game (2008) as its screen plays it, built from the result (see AllStarGameView).
class AllStarUIProperties : public PopProperties {
public:
    DTOs::AllStarUIDto Data;
    explicit AllStarUIProperties(DTOs::AllStarUIDto data) : Data(std::move(data)) {}
    explicit AllStarUIProperties(const std::shared_ptr<AllStarResult>& result);
};

// The home-run derby (2011): its rounds and winner.
class HomeRunUIProperties : public PopProperties {
public:
    DTOs::HomeRunUIDto Data;
    explicit HomeRunUIProperties(DTOs::HomeRunUIDto data) : Data(std::move(data)) {}
    explicit HomeRunUIProperties(const std::shared_ptr<HomeRunResult>& result);
};

// The Hall of Fame, newest year first, the role first among this year's inductees.
class HOFUIProperties : public PopProperties {
public:
    explicit HOFUIProperties(std::vector<HOFPlayer> players);

    // The first index of an earlier year: indexes below it are this induction's.
    int OldIndex() const { return oldIndex; }
    const std::vector<HOFPlayer>& HOFPlayerList() const { return hOFPlayerList; }

private:
    int oldIndex = 0;
    std::vector<HOFPlayer> hOFPlayerList;
};

class MatchStartBannerUIProperties : public PopProperties {
public:
    int matchId = 0;
    int stage = 0;
    MatchStartBannerUIProperties(int matchId, int stage) : matchId(matchId), stage(stage) {}
};

class VOTrainSpecialFinishData : public PopProperties {
public:
    int skillId = 0, totalExp = 0, lastLevel = 0, nowLevel = 0;
    VOTrainSpecialFinishData(int skillId, int totalExp, int lastLevel, int nowLevel)
        : skillId(skillId), totalExp(totalExp), lastLevel(lastLevel), nowLevel(nowLevel) {}
};

// The honours to announce; none for a forced type without a result.
class HonorGetUIProperties : public PopProperties {
public:
    std::vector<ConfHonorEnum> hornorGetIds;
    explicit HonorGetUIProperties(const std::shared_ptr<HonorResult>& result) {
        if (result)
            hornorGetIds.push_back(result->HonorId);
    }
    explicit HonorGetUIProperties(std::vector<ConfHonorEnum> ids) : hornorGetIds(std::move(ids)) {}
};

enum class ClubTargetUITypeEnum { Start = 0, End = 1 };

class ClubTargetUIProperties : public PopProperties {
public:
    ClubTargetUITypeEnum clubTargetUITypeEnum = ClubTargetUITypeEnum::Start;
    explicit ClubTargetUIProperties(ClubTargetUITypeEnum type) : clubTargetUITypeEnum(type) {}
};

// The replaced coach and the new one, as ConfTeamCoach ids (0 for none).
class CoachEvalUIProperties : public PopProperties {
public:
    int OldCoachId = 0;
    int NewCoachId = 0;
    explicit CoachEvalUIProperties(const std::shared_ptr<CoachEvalResult>& result)
        : OldCoachId(result ? result->OldCoachId : 0), NewCoachId(result ? result->NewCoachId : 0) {}
    CoachEvalUIProperties(int oldCoachId, int newCoachId) : OldCoachId(oldCoachId), NewCoachId(newCoachId) {}
};

class RandomChooseUIProperties : public PopProperties {
public:
    std::shared_ptr<RandEvtMessage> msg;
    explicit RandomChooseUIProperties(std::shared_ptr<RandEvtMessage> msg) : msg(std::move(msg)) {}
};

// The call-up letter for one tournament.
class NationalInviteUIProperties : public PopProperties {
public:
    ConfMatchEnum MatchId{};  // 0 when built from no result
    explicit NationalInviteUIProperties(const std::shared_ptr<NationalInviteResult>& result)
        : MatchId(result ? result->MatchId() : ConfMatchEnum{}) {}
    explicit NationalInviteUIProperties(ConfMatchEnum matchId) : MatchId(matchId) {}
};

}  // namespace Pellagon
