// The play-by-play of a few hundred seeded games, read line by line as a player reads it: no
// identifier, no doubled word, every sentence closed, the out phrase following the ball and its
// fielder, no runner put where another stands, and three outs in every completed half-inning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "SimFixtures.h"
#include "support/SeedRandom.h"
#include "sim/GameSim.h"
#include "sim/LoggerUtil.h"
#include "sim/PositionExtensions.h"

namespace Pellagon::Sim {
namespace {

namespace L = SimTexts::Log;
using R = HitResultLog::Result;

// Splits on spaces, lowercases and drops the marks ".", "!" and ",", so "First, first" gives the
// same word twice. A hyphenated word such as "left-center" stays whole.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    // The added space ends the last word, which would otherwise never be pushed.
    for (char c : std::string(text) + " ") {
        if (c == ' ') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else if (c != '.' && c != '!' && c != ',') {
            // tolower is undefined for a negative char, so each byte goes through unsigned char
            // first.
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    return words;
}

// "lines" and "line" are one word said twice.
std::string Stem(std::string word) {
    // Words of three letters or fewer keep their "s", so "is" stays "is" while "lines" becomes
    // "line".
    if (word.size() > 3 && word.back() == 's')
        word.pop_back();
    return word;
}

// Every phrase a batted ball's direction can take, longest first.
std::vector<std::string> DirectionPhrases() {
    std::vector<std::string> phrases;
    for (std::string_view direction : {"farLeftFoul", "farRightFoul", "farLeft", "left", "middle", "right", "farRight"}) {
        phrases.push_back(LoggerUtil::GetDirectionInfield(direction));
        phrases.push_back(LoggerUtil::GetDirectionPopUp(direction));
        phrases.push_back(LoggerUtil::GetDirectionOutfield(direction));
        // Naming the center fielder can change the phrase: "left" hit to him reads "to
        // left-center".
        phrases.push_back(LoggerUtil::GetDirectionOutfield(direction, static_cast<int>(Position::CF)));
    }
    // A search takes the first phrase that fits the end of the line, so a longer phrase has to
    // come before a shorter one that is its tail.
    std::sort(phrases.begin(), phrases.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return phrases;
}

// Which fielder an outfield phrase leaves to take the ball.
struct OutfieldPhrase {
    std::string phrase;
    Position fielder;
};
std::vector<OutfieldPhrase> OutfieldPhrases() {
    const auto cf = static_cast<int>(Position::CF);
    return {{LoggerUtil::GetDirectionOutfield("left"), Position::LF},
            {LoggerUtil::GetDirectionOutfield("right"), Position::RF},
            {LoggerUtil::GetDirectionOutfield("middle"), Position::CF},
            {LoggerUtil::GetDirectionOutfield("left", cf), Position::CF},
            {LoggerUtil::GetDirectionOutfield("right", cf), Position::CF},
            {LoggerUtil::GetDirectionOutfield("farLeft"), Position::LF},
            {LoggerUtil::GetDirectionOutfield("farRight"), Position::RF}};
}

bool EndsWith(std::string_view text, std::string_view tail) {
    // The size test comes first because the unsigned subtraction would wrap on a text shorter than
    // its tail, and substr would throw.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Reads one game's records in order and notes every fault a player would see.
class GameReader {
public:
    explicit GameReader(std::vector<std::string>& faults) : faults(faults) {}

    // Renders the record once into `line`, which the checks and Fault then share. Records must
    // come in game order, since the out count and the ball in play carry over from one call to the
    // next.
    void Read(const LogBase& record) {
        // A statistic has no line to read, and it leaves `line` and the rest of the state as they
        // were.
        if (std::holds_alternative<EventStat>(record))
            return;
        line = LogText(record);
        // Only the record that opens a half-inning is a heading, which may end without a full
        // stop.
        CheckLine(std::holds_alternative<SideLog>(record) && std::get<SideLog>(record).type == SideLogType::SideStart);
        if (const auto* side = std::get_if<SideLog>(&record))
            ReadSide(*side);
        else if (const auto* ball = std::get_if<PALog>(&record))
            ReadBattedBall(*ball);
        else if (const auto* play = std::get_if<HitResultLog>(&record))
            ReadPlay(*play);
        else if (const auto* strikeout = std::get_if<StrikeOutLog>(&record))
            ReadOuts(strikeout->outs, 1);
        else if (const auto* steal = std::get_if<StealLog>(&record); steal && steal->type == StealLogType::StealEnd)
            ReadOuts(steal->outs, steal->isOut.value_or(false) ? 1 : 0);
    }

private:
    void Fault(std::string_view what) { faults.push_back(fmt::format("{}: \"{}\"", what, line)); }

    void CheckLine(bool heading) {
        if (line.empty())
            Fault("empty line");
        if (line.find('_') != std::string::npos)
            Fault("identifier");
        if (line.find("  ") != std::string::npos || line.front() == ' ' || line.back() == ' ')
            Fault("stray space");
        if (!heading && line.back() != '.' && line.back() != '!')
            Fault("sentence not closed");
        const std::vector<std::string> words = Words(line);
        for (std::size_t i = 1; i < words.size(); ++i)
            if (words[i] == words[i - 1])
                Fault("doubled word");
        // The identifiers are in lower case because Words has already lowered the line, so
        // "farLeftFoul" in a line is looked up as "farleftfoul".
        static const std::set<std::string> identifiers{"none",        "popup",        "homerun",   "farleft",
                                                       "farright",    "farleftfoul",  "farrightfoul", "outofplay"};
        for (const std::string& word : words)
            if (identifiers.contains(word))
                Fault("identifier");
    }

    void ReadSide(const SideLog& side) {
        if (side.type == SideLogType::SideOver && outs != SimConstants::NUM_OUTS_PER_INNING)
            Fault(fmt::format("half-inning over with {} outs", outs));
        // Any side record starts the count afresh, and a ball hit before it can't be matched with
        // a play after it.
        outs = 0;
        ball.reset();
    }

    // Remembers the ball and its line for the play that follows, then checks the wording between
    // the batter's name and the direction.
    void ReadBattedBall(const PALog& record) {
        if (record.type == PALogType::PlateAppearance)
            return;
        ball = record;
        ballLine = line;
        // The verb and the ball, before where it goes, are each said once.
        static const std::vector<std::string> phrases = DirectionPhrases();
        auto phrase = std::find_if(phrases.begin(), phrases.end(), [&](const std::string& p) {
            return EndsWith(line, " " + p + std::string(L::BattedBallClose));
        });
        if (phrase == phrases.end()) {
            Fault("batted ball without its direction");
            return;
        }
        const std::string name = LoggerUtil::GetPlayerName(record.playerId);
        // Cuts off the name, which may itself repeat a word, and the direction with its
        // one-character close. With the name "P1", "P1 lines a soft drive to left-center." has 37
        // characters, so 37 - 14 - 1 - 2 = 20 remain: " lines a soft drive ".
        std::string head = line.substr(name.size(), line.size() - phrase->size() - 1 - name.size());
        std::set<std::string> stems;
        for (const std::string& word : Words(head))
            if (word != "a" && !stems.insert(Stem(word)).second)
                Fault("the ball said twice");
    }

    void ReadPlay(const HitResultLog& play) {
        // The first defender of the play must be the fielder the ball was hit to, and a play
        // without defenders needs a ball without a fielder. On a mismatch the method returns
        // before its outs are counted, so later records of the half-inning may show count faults
        // as well.
        if (!ball || ball->fielder != (play.posDefense.empty() ? std::optional<int>() : play.posDefense[0])) {
            Fault("play without the ball that made it");
            return;
        }
        // These three results put the batter out, and he is not counted among the runners. A
        // double play from no outs is thus 1 for the batter and 1 for a runner, and the record
        // must say 2.
        const bool batterOut = play.result == R::FlyOut || play.result == R::ThrowOut || play.result == R::DoublePlay;
        int runnersOut = 0;
        for (const Runner& runner : play.runners)
            runnersOut += runner.Out ? 1 : 0;
        const int before = outs;
        ReadOuts(play.outs, (batterOut ? 1 : 0) + runnersOut);
        if (play.result == R::DoublePlay && outs - before < 2)
            Fault("double play without two outs");

        // A fly out is checked against its ball; the other outs and a fielder's choice need a
        // ground ball. Hits and errors may come from any kind of ball.
        if (play.result == R::FlyOut)
            CheckCaughtOut(play);
        else if (batterOut || play.result == R::FieldersChoice)
            if (ball->type != PALogType::Ground)
                Fault("ground-ball play on a ball in the air");
        CheckRunnersApart(play);
        // One ball makes one play, so a second play needs a new batted ball before it.
        ball.reset();
    }

    void CheckCaughtOut(const HitResultLog& play) {
        const auto fielder = static_cast<Position>(play.posDefense[0]);
        // A line drive is judged by its type alone; otherwise the first entry of FlyDistances
        // makes a pop out and any other distance a fly out.
        std::string_view text = ball->type == PALogType::Line                               ? L::LineOut
                                : ball->distance == SimTexts::FlyDistances.front()          ? L::PopOut
                                                                                            : L::FlyOut;
        // Searching backwards from position 0 tests only the start of the line, because text about
        // the runners may follow the out phrase.
        if (line.rfind(fmt::format(fmt::runtime(text), PositionExtensions::GetShortName(fielder)), 0) != 0)
            Fault("out phrase against the ball");
        for (const OutfieldPhrase& phrase : OutfieldPhrases())
            if (EndsWith(ballLine, " " + phrase.phrase + std::string(L::BattedBallClose)) && phrase.fielder != fielder)
                Fault(fmt::format("caught by {} after \"{}\"", PositionExtensions::GetShortName(fielder), ballLine));
    }

    // Runners and the batter end on different bases, and a runner said to score did.
    void CheckRunnersApart(const HitResultLog& play) {
        // Once the third out is made, the remaining runners' bases and runs are not checked.
        const bool sideRetired = play.outs == SimConstants::NUM_OUTS_PER_INNING;
        std::set<int> taken;
        const bool batterOn = play.result == R::Hit || play.result == R::Error || play.result == R::FieldersChoice;
        // The batter's base is taken first. After a single it is 1, so a runner still listed at 1
        // is a fault while one at 2 is not; a home run takes no base.
        if (batterOn && play.numBases < 4)
            taken.insert(*play.numBases);
        for (const Runner& runner : play.runners) {
            if (runner.Out || sideRetired)
                continue;
            if (runner.To == 4 && !runner.scored.value_or(false))
                Fault("runner said to score who did not");
            // Base 4 is home, where several runners may arrive on one play, so only the lower
            // bases must differ.
            if (runner.To < 4 && !taken.insert(runner.To).second)
                Fault("two runners on one base");
        }
    }

    // Adds the outs this play made and compares the total with the one on the record. With one
    // out, a strikeout must record 2; a play without outs must repeat the old total. A missing
    // total never matches and is shown as -1.
    void ReadOuts(std::optional<int> recorded, int made) {
        outs += made;
        if (recorded != outs)
            Fault(fmt::format("{} outs recorded, {} counted", recorded.value_or(-1), outs));
        if (outs > SimConstants::NUM_OUTS_PER_INNING)
            Fault("more outs than the inning has");
    }

    // Belongs to the caller and must outlive the reader.
    std::vector<std::string>& faults;
    std::string line;
    std::string ballLine;
    // Holds a value from a batted ball until its play or the next side record.
    std::optional<PALog> ball;
    int outs = 0;
};

TEST(PlayByPlayReadingTest, SeededGamesReadAsABroadcast) {
    // Loads the player table with the fixture clubs before the first game asks for a club, since a
    // club's list is cached at its first query.
    Testing::ShippedPlayers();
    Testing::ScopedRole role;
    const std::vector<std::pair<ConfTeamEnum, ConfTeamEnum>> pairings{
        {ConfTeamEnum::NYY, ConfTeamEnum::BOS}, {ConfTeamEnum::LAD, ConfTeamEnum::HOU},
        {ConfTeamEnum::A_ABQ, ConfTeamEnum::A_BUF}, {ConfTeamEnum::N_ALA, ConfTeamEnum::N_ARK}};
    std::vector<std::string> faults;
    std::size_t lines = 0;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        // The remainder runs through the four pairings in turn, 75 games each over 300 seeds.
        const auto& [away, home] = pairings[seed % pairings.size()];
        Testing::SeedRandom(seed);
        GameSim game(seed + 2);
        game.InitData(ConfMatchEnum::MPB, away, home, nullptr, std::nullopt, false, true, false);
        game.Run();
        std::vector<std::string> gameFaults;
        // A new reader for each game starts with no outs and no ball in play.
        GameReader reader(gameFaults);
        for (const LogBase& record : game.GetAllLogs()) {
            reader.Read(record);
            lines += std::holds_alternative<EventStat>(record) ? 0 : 1;
        }
        for (const std::string& fault : gameFaults)
            faults.push_back(fmt::format("seed {}: {}", seed, fault));
    }
    Testing::SeedRandom(std::nullopt);
    // Games that logged nothing would show no faults, so more than 60,000 lines, an average above
    // 200 a game, must have been read.
    EXPECT_GT(lines, 300u * 200u);
    // At most twenty faults are printed, though the count covers them all.
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults, the first: "
                                << fmt::format("{}", fmt::join(faults.begin(),
                                                               faults.begin() + std::min<std::ptrdiff_t>(20, std::ssize(faults)),
                                                               "\n"));
}

}  // namespace
}  // namespace Pellagon::Sim
