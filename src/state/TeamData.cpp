/*
 * Accumulates a club's results at three scopes: season counters, values of the current schedule,
 * and maps keyed by schedule or playoff round. ResetCurrentRoundData selects the current schedule,
 * and the shoot-out methods look players up under that id, so it must run, and AddPlayer must file
 * the lines under the same id, before shoot-out events arrive. Playoff wins and losses go through
 * SeriesOf, which needs InitPlayoffRound first. Series are held by shared pointer, so a win added
 * here also shows in lines linked by Clone or Update.
 */
#include "state/TeamData.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "state/StateTexts.h"

namespace Pellagon {

float TeamData::Pct() const {
    if (gamePlayed == 0)
        return 0;
    // Both counts are cast first because integer division would drop the fraction: 3 wins in 4
    // games give 0.75, not 0.
    return static_cast<float>(gamePlayedWin) / static_cast<float>(gamePlayed);
}

void TeamData::ClearHalfSeasonData() { gamePlayed = gamePlayedWin = gamePlayedLose = 0; }

void TeamData::ResetCurrentRoundData(int scheduleId) {
    // The stored id starts at -1, so the first call with any other id clears the values.
    if (scheduleId == lastDoBattleScheduleId)
        return;
    lastDoBattleScheduleId = scheduleId;
    CurrentRoundScore = H = R = E = ExtraInningScore = ExtraInningAtt = 0;
    _inningNineScoreList.clear();
}

void TeamData::AddPlayer(int scheduleId, std::shared_ptr<PlayerData> player) {
    // The id is read before the call below because argument evaluation order is unspecified there,
    // and the pointer might already be moved from. The player must not be null.
    int playerId = player->playerId;
    _playerDict[scheduleId].Set(playerId, std::move(player));
}

void TeamData::SetHRE(int hits, int runs, int errors) {
    H = hits;
    R = runs;
    E = errors;
}

void TeamData::AddGamePlayed(bool isWin) {
    ++gamePlayed;
    // The conditional picks the counter itself, so one of the two rises with the total: 5 wins and
    // 3 losses in 8 games become 6 and 3 in 9.
    ++(isWin ? gamePlayedWin : gamePlayedLose);
}

void TeamData::SetScheduleUnit(int scheduleId, int score, float teamOvr) {
    // A new object is made each time, so a unit shared with another line through Update is not
    // altered by a later result here.
    _scheduleUnitDict.Set(scheduleId, std::make_shared<ScheduleUnit>(ScheduleUnit{score, teamOvr}));
}

void TeamData::SetInningScores(std::vector<int> inningNineScores, int extraAtt, int extraScore) {
    _inningNineScoreList = std::move(inningNineScores);
    // These are assignments, so shoot-out amounts that AddShootoutTeamStat added earlier are
    // overwritten.
    ExtraInningAtt = extraAtt;
    ExtraInningScore = extraScore;
}

void TeamData::InitPlayoffRound(int round) {
    // A repeated call keeps the existing series and the wins and losses it holds.
    if (!_playoffRoundDict.Find(round))
        _playoffRoundDict.Set(round, std::make_shared<PlayoffRound>(round));
}

PlayoffRound& TeamData::SeriesOf(int round) {
    std::shared_ptr<PlayoffRound>* series = _playoffRoundDict.Find(round);
    if (!series)
        throw std::out_of_range(fmt::format(StateTexts::PlayoffRoundMissing, EnumToString(TeamCode()), round));
    // The first dereference yields the stored shared pointer, the second the series itself.
    return **series;
}

void TeamData::AddPlayoffWin(int round) { SeriesOf(round).AddWins(1); }

void TeamData::AddPlayoffLose(int round) { SeriesOf(round).AddLoses(1); }

void TeamData::Update(const std::shared_ptr<TeamData>& other) {
    if (!other)
        return;
    // For schedules known to both lines this line's result stays: with 1 and 2 here and 2 and 3 in
    // the other, only 3 is taken over.
    for (const auto& [scheduleId, unit] : other->_scheduleUnitDict)
        if (!_scheduleUnitDict.Find(scheduleId))
            _scheduleUnitDict.Set(scheduleId, unit);
    // Series are replaced without a check, unlike the results above; rounds the other line lacks
    // stay as they are.
    for (const auto& [round, series] : other->_playoffRoundDict)
        _playoffRoundDict.Set(round, series);
}

void TeamData::AddShootoutTeamStat(int score) {
    // A score counts as one hit however many runs it brings. Scores of 2 and then 0 add 1 to H, 2
    // to R and ExtraInningScore, and 2 to ExtraInningAtt.
    if (score >= 1)
        ++H;
    R += score;
    ExtraInningScore += score;
    ++ExtraInningAtt;
}

void TeamData::AddShootoutPitcherIP(int pId) {
    // Without a line for the player the event is dropped and nothing is logged; the other
    // shoot-out player methods do the same.
    if (auto player = GetPlayer(lastDoBattleScheduleId, pId))
        player->AddShootoutPitcherIp();
}

void TeamData::AddShootoutBatterRun(int pId) {
    if (auto player = GetPlayer(lastDoBattleScheduleId, pId))
        player->AddShootoutBatterRun();
}

void TeamData::AddShootoutBatterHomeRun(int pId) {
    if (auto player = GetPlayer(lastDoBattleScheduleId, pId))
        player->AddShootoutBatterHomeRun();
}

void TeamData::AddShootoutPitcherHitted(int pId) {
    if (auto player = GetPlayer(lastDoBattleScheduleId, pId))
        player->AddShootoutOnePitcherHitted();
}

void TeamData::AddShootoutPitcherRunned(int pId, int runCount) {
    auto player = GetPlayer(lastDoBattleScheduleId, pId);
    // The player's method takes no count, so it is called once per run: 3 runs make 3 calls, while
    // 0, a negative count or a missing player makes none.
    for (int run = 0; player && run < runCount; ++run)
        player->AddShootoutPitcherRunned();
}

void TeamData::AddShootoutBatterHit(int pId) {
    if (auto player = GetPlayer(lastDoBattleScheduleId, pId))
        player->AddShootoutOneHit();
}

std::shared_ptr<PlayerData> TeamData::GetPlayer(int scheduleId, int playerId) const {
    const PlayerMap* players = _playerDict.Find(scheduleId);
    if (!players)
        return nullptr;
    const std::shared_ptr<PlayerData>* player = players->Find(playerId);
    return player ? *player : nullptr;
}

std::shared_ptr<PlayerData> TeamData::GetUserPlayer(int playerId) const {
    for (const auto& [scheduleId, players] : _playerDict)
        if (const std::shared_ptr<PlayerData>* player = players.Find(playerId))
            return *player;
    return nullptr;
}

std::shared_ptr<PlayoffRound> TeamData::GetPlayoffRound(int round) const {
    const std::shared_ptr<PlayoffRound>* series = _playoffRoundDict.Find(round);
    if (series)
        return *series;
    BaseDebug::LogError(fmt::format(StateTexts::PlayoffRoundMissing, EnumToString(TeamCode()), round));
    return nullptr;
}

PlayoffRoundState TeamData::GetPlayoffRoundState(int round) const {
    auto series = GetPlayoffRound(round);
    return series ? series->State : PlayoffRoundState::NONE;
}

bool TeamData::IsPlayoffRoundEnd(int round) const {
    // Asks the map directly instead of GetPlayoffRound, so a round without a series gives false
    // and logs no error.
    const std::shared_ptr<PlayoffRound>* series = _playoffRoundDict.Find(round);
    return series && (*series)->State != PlayoffRoundState::PLAYING;
}

std::optional<int> TeamData::GetPlayoffWins(int round) const {
    const std::shared_ptr<PlayoffRound>* series = _playoffRoundDict.Find(round);
    // An empty optional keeps a missing series apart from a series with 0 wins.
    if (!series)
        return std::nullopt;
    return (*series)->Wins;
}

bool TeamData::IsPlayoffEliminated() const {
    for (const auto& [round, series] : _playoffRoundDict)
        if (series->State == PlayoffRoundState::LOSE)
            return true;
    return false;
}

int TeamData::GetInningNineScore(int inningIndex) const {
    // With 9 innings the valid indexes are 0 to 8. An empty list rejects every index and reports
    // -1 as the last one.
    if (inningIndex < 0 || inningIndex >= GetInningNineCount())
        throw std::out_of_range(fmt::format(StateTexts::InningIndexOutOfRange, EnumToString(TeamCode()), inningIndex,
                                            GetInningNineCount() - 1));
    return _inningNineScoreList[static_cast<std::size_t>(inningIndex)];
}

std::vector<std::shared_ptr<PlayerData>> TeamData::GetPlayers(int scheduleId, const Date& date) const {
    std::vector<std::shared_ptr<PlayerData>> lines;
    if (const PlayerMap* players = _playerDict.Find(scheduleId))
        for (const auto& [id, player] : *players)
            if (player->LastMatchDate == date)
                lines.push_back(player);
    return lines;
}

std::shared_ptr<ScheduleUnit> TeamData::GetScheduleUnit(int scheduleId) const {
    const std::shared_ptr<ScheduleUnit>* unit = _scheduleUnitDict.Find(scheduleId);
    return unit ? *unit : nullptr;
}

std::shared_ptr<TeamData> TeamData::Clone() const {
    auto copy = std::make_shared<TeamData>(teamCode);
    copy->CurrentRoundScore = CurrentRoundScore;
    copy->gamePlayed = gamePlayed;
    copy->gamePlayedWin = gamePlayedWin;
    copy->gamePlayedLose = gamePlayedLose;
    // Copies the pointers, not the series. The copy's lastDoBattleScheduleId stays at -1, so its
    // first reset for another id clears the copied CurrentRoundScore.
    copy->_playoffRoundDict = _playoffRoundDict;
    return copy;
}

}  // namespace Pellagon
