/*
 * Builds a simulated player from a configured record or from the role's own ability, and scores
 * his game. Both routes set the position and the ratings, which the OVR lookup and the MVP score
 * later rely on together with the counters in stat.
 */
#include "sim/PlayerGameSim.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "foundation/config/records/ConfPlayer.h"
#include "foundation/core/BaseDebug.h"
#include "sim/SimHelper.h"
#include "sim/SimPorts.h"
#include "sim/SimTexts.h"
#include "state/BattleAbility.h"

namespace Pellagon::Sim {

PlayerGameSim::PlayerGameSim(int dummyId) : Pid(dummyId), Name(SimTexts::PlaceholderName) {}

PlayerGameSim::PlayerGameSim(const ConfPlayer& confPlayer, int /*index*/, int myPid) { InitFromConf(confPlayer, myPid); }

PlayerGameSim::PlayerGameSim(const BattleAbility& myAbility)
    : Pid(myAbility.Pid), Name(myAbility.Name), Age(myAbility.Age), IsUserPlayer(true) {
    SetPos(myAbility.Position);
    ratings.InitFromBattleAbility(myAbility);
    // Only this constructor reads the role's fatigue; players built the other ways keep 0.
    fatigue_ = SimPorts::Role.Get()->Fatigue();
}

PlayerGameSim::PlayerGameSim(const ConfPlayer& confPlayer, const PlayerRating& rating)
    : Pid(confPlayer.Id), Name(confPlayer.Name), Age(confPlayer.Age), ratings(rating) {
    SetPos(SimHelper::Str2Pos(confPlayer.Pos));
}

void PlayerGameSim::InitFromConf(const ConfPlayer& confPlayer, int myPid) {
    Pid = confPlayer.Id;
    Name = confPlayer.Name;
    Age = confPlayer.Age;
    SetPos(SimHelper::Str2Pos(confPlayer.Pos));
    // Counters and ratings start afresh, but game state such as the clutch result or the pitching
    // flag is left as it was.
    stat = SimStat{};
    ratings = PlayerRating{};
    ratings.InitFromConfPlayer(confPlayer, confPlayer.Id == myPid);
}

void PlayerGameSim::StartPitch(ScoreVs scoreVs) {
    startPitchScoreVs_ = scoreVs;
    inPitching_ = true;
}

void PlayerGameSim::EndPitch(ScoreVs scoreVs) {
    inPitching_ = false;
    endPitchScoreVs_ = scoreVs;
}

int PlayerGameSim::Ovr() const {
    // Tested first because OvrAt throws when the position has no entry.
    if (!ratings.ContainsKey(_pos)) {
        BaseDebug::LogWarning(fmt::format(SimTexts::NoOvrForPlayer, Name, EnumToString(_pos)));
        return 0;
    }
    return ratings.OvrAt(_pos);
}

bool PlayerGameSim::IsShutout(float inningsPitched) const {
    return inningsPitched >= 9 && stat.Item(TeamStatEnum::rPit) == 0 && _playingPosition == Position::P;
}

float PlayerGameSim::CalMvpScore(int teamScore) {
    float c = static_cast<float>(stat._GetMvpScore());
    if (IsShutout(static_cast<float>(stat.GetPitcherInningsPitched())))
        c += 50;
    // An unset result adds nothing; a set one adds 50 when true and 20 when false.
    if (_doClutchWin)
        c += *_doClutchWin ? 50.0f : 20.0f;
    // The floor of 20 also keeps a negative sum out of pow, which would give NaN for a fractional
    // exponent. With teamScore 100 and c 100, s is 100 and the score about 6.3.
    float s = std::max(20.0f, 0.2f * static_cast<float>(teamScore) + 0.8f * c);
    _mvpScore = std::clamp(std::pow(s, 0.4f), 5.0f, 9.9f);
    return _mvpScore;
}

}  // namespace Pellagon::Sim
