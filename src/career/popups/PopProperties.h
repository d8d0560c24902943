#pragma once

#include <memory>
#include <optional>
#include <vector>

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
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/AwardPlayer.h"
#include "state/Date.h"
#include "state/HOFPlayer.h"
#include "state/TeamRankData.h"
#include "state/dtos/CBCResultUIDto.h"
#include "state/dtos/WBCGroupDataDto.h"

namespace Pellagon {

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
class LRegularResultUIProperties : public BattlePopProperties {
    using BattlePopProperties::BattlePopProperties;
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
class CLBPlayoffSpiderUIProperties : public PlayoffSpiderProperties {
    using PlayoffSpiderProperties::PlayoffSpiderProperties;
};
class MiPBPlayoffSpiderUIProperties : public PlayoffSpiderProperties {
    using PlayoffSpiderProperties::PlayoffSpiderProperties;
};
class MPBPlayoffSpiderUIProperties : public PlayoffSpiderProperties {
    using PlayoffSpiderProperties::PlayoffSpiderProperties;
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

class PlayoffPlayerUIProperties : public PopProperties {};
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

// The call-up letter for one tournament.
class NationalInviteUIProperties : public PopProperties {
public:
    ConfMatchEnum MatchId{};  // 0 when built from no result
    explicit NationalInviteUIProperties(const std::shared_ptr<NationalInviteResult>& result)
        : MatchId(result ? result->MatchId() : ConfMatchEnum{}) {}
    explicit NationalInviteUIProperties(ConfMatchEnum matchId) : MatchId(matchId) {}
};

}  // namespace Pellagon
