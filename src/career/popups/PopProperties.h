#pragma once

#include <memory>
#include <vector>

#include "career/PlayoffPlayerUIDto.h"
#include "career/results/AllStarResult.h"
#include "career/results/CoachEvalResult.h"
#include "career/results/DraftResult.h"
#include "career/results/HomeRunResult.h"
#include "career/results/HonorResult.h"
#include "career/results/NationalInviteResult.h"
#include "career/results/OpeningDayResult.h"
#include "career/results/SeasonPersonResult.h"
#include "competitions/BattleResult.h"
#include "competitions/SeasonSummaryResult.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/AwardPlayer.h"
#include "state/Date.h"
#include "state/HOFPlayer.h"
#include "state/TeamRankData.h"
#include "state/dtos/CLBPlayoffSpiderUIDto.h"
#include "state/dtos/MPBPlayoffSpiderUIDto.h"
#include "state/dtos/MiPBPlayoffSpiderUIDto.h"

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

class ClutchBallUIProperties : public BattlePopProperties {
    using BattlePopProperties::BattlePopProperties;
};
class WBCResultUIProperties : public BattlePopProperties {
    using BattlePopProperties::BattlePopProperties;
};
class CBCResultUIProperties : public BattlePopProperties {
    using BattlePopProperties::BattlePopProperties;
};
class LRegularRoundResultUIProperties : public BattlePopProperties {
    using BattlePopProperties::BattlePopProperties;
};
class LPlayoffRoundResultUIProperties : public BattlePopProperties {
    using BattlePopProperties::BattlePopProperties;
};
class LRegularRoundRankUIProperties : public BattlePopProperties {
    using BattlePopProperties::BattlePopProperties;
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

class LRegularEndCLBUIProperties : public PopProperties {
public:
    Date date;
    std::vector<TeamRankData> playOffList;
    LRegularEndCLBUIProperties(Date date, std::vector<TeamRankData> playOffList)
        : date(date), playOffList(std::move(playOffList)) {}
};

class LRegularEndMiPBUIProperties : public PopProperties {
public:
    enum class UIType { First = 0, Second = 1 };  // the half season's end, or the whole season's
    Date date;
    std::vector<TeamRankData> sortedRankList;
    UIType uiType = UIType::First;
    LRegularEndMiPBUIProperties(Date date, std::vector<TeamRankData> sortedRankList, UIType uiType)
        : date(date), sortedRankList(std::move(sortedRankList)), uiType(uiType) {}
};

class LRegularEndMPBUIProperties : public PopProperties {
public:
    Date date;
    std::vector<TeamRankData> teamRankDataList;
    LRegularEndMPBUIProperties(Date date, std::vector<TeamRankData> teamRankDataList)
        : date(date), teamRankDataList(std::move(teamRankDataList)) {}
};

class SeasonEndTeamUIProperties : public PopProperties {
public:
    std::shared_ptr<SeasonSummaryResult> result;
    explicit SeasonEndTeamUIProperties(std::shared_ptr<SeasonSummaryResult> result) : result(std::move(result)) {}
};

class SeasonEndPersonalUIProperties : public PopProperties {
public:
    std::shared_ptr<SeasonPersonResult> result;
    explicit SeasonEndPersonalUIProperties(std::shared_ptr<SeasonPersonResult> result) : result(std::move(result)) {}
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

class MvpUIProperties : public PopProperties {
public:
    ConfMatchEnum matchId{};
    std::vector<AwardPlayer> mvpList;
    MvpUIProperties(ConfMatchEnum matchId, std::vector<AwardPlayer> mvpList)
        : matchId(matchId), mvpList(std::move(mvpList)) {}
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

// The All-Star rosters (2004) or game (2008).
class AllStarPopProperties : public PopProperties {
public:
    std::shared_ptr<AllStarResult> result;
    explicit AllStarPopProperties(std::shared_ptr<AllStarResult> result) : result(std::move(result)) {}
};
class AllStarPlayerUIProperties : public AllStarPopProperties {
    using AllStarPopProperties::AllStarPopProperties;
};
class AllStarUIProperties : public AllStarPopProperties {
    using AllStarPopProperties::AllStarPopProperties;
};

class HomeRunUIProperties : public PopProperties {
public:
    std::shared_ptr<HomeRunResult> homeRunResult;
    explicit HomeRunUIProperties(std::shared_ptr<HomeRunResult> homeRunResult)
        : homeRunResult(std::move(homeRunResult)) {}
};

class HOFUIProperties : public PopProperties {
public:
    std::vector<HOFPlayer> hOFPlayers;
    explicit HOFUIProperties(std::vector<HOFPlayer> hOFPlayers) : hOFPlayers(std::move(hOFPlayers)) {}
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

class HonorGetUIProperties : public PopProperties {
public:
    std::shared_ptr<HonorResult> result;
    explicit HonorGetUIProperties(std::shared_ptr<HonorResult> result) : result(std::move(result)) {}
};

enum class ClubTargetUITypeEnum { Start = 0, End = 1 };

class ClubTargetUIProperties : public PopProperties {
public:
    ClubTargetUITypeEnum type = ClubTargetUITypeEnum::Start;
    explicit ClubTargetUIProperties(ClubTargetUITypeEnum type) : type(type) {}
};

class CoachEvalUIProperties : public PopProperties {
public:
    std::shared_ptr<CoachEvalResult> result;
    explicit CoachEvalUIProperties(std::shared_ptr<CoachEvalResult> result) : result(std::move(result)) {}
};

class RandomChooseUIProperties : public PopProperties {
public:
    std::shared_ptr<RandEvtMessage> msg;
    explicit RandomChooseUIProperties(std::shared_ptr<RandEvtMessage> msg) : msg(std::move(msg)) {}
};

class NationalInviteUIProperties : public PopProperties {
public:
    std::shared_ptr<NationalInviteResult> result;
    explicit NationalInviteUIProperties(std::shared_ptr<NationalInviteResult> result) : result(std::move(result)) {}
};

}  // namespace Pellagon
