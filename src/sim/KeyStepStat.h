#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/records/ConfPlayStep.h"
#include "sim/KeyStepType.h"
#include "sim/PlayerGameSim.h"

namespace Pellagon::Sim {

// A moment of the game a player would want to see, with the situation before it, the players
// involved and the name and description from the play-step table.
class KeyStepStat {
public:
    using Stealer = std::pair<PlayerPtr, int>;  // the runner and the base he reached, -1 when caught

    KeyStepStat(PlayerPtr pitcher, PlayerPtr batter, int inning, InningHalf half, KeyStepType stepType,
                int strikeCount, int ballCount, int outCount, const std::array<int, 3>& bases);

    int inningNum = 0;
    InningHalf half = InningHalf::None;
    KeyStepType stepType{};
    int strikeCount = 0;
    int ballCount = 0;
    int outCountBeforeThisStep = 0;
    int outCountAfterThisStep = 0;
    std::array<int, 3> basesBeforeThisStep{};  // 1 where a runner stood, per base
    PlayerPtr Pitcher, Batter;
    PlayerPtr ScoredRunner;
    int ScoredFromBase = 0;
    PlayerPtr OffPitcher, NewPitcher;
    int index = 0;
    PlayerPtr DoublePlayer1, DoublePlayer2;
    std::optional<std::vector<Stealer>> Stealers;

    void SetScoredRunner(PlayerPtr runner, int scoredFromBase);
    void SetOutsAfterStep(int outs) { outCountAfterThisStep = outs; }
    void SetSub(PlayerPtr offPitcher, PlayerPtr newPitcher);
    void SetSteal(std::vector<Stealer> stealers) { Stealers = std::move(stealers); }
    void SetIndex(int i) { index = i; }
    void SetDoublePlay(PlayerPtr batter, PlayerPtr dpRunner);

    // The play-step row's name, absent when the type has no row.
    std::optional<std::string> StepName() const;
    // The row's description with its placeholders filled; without a row, the step type's name.
    std::string StepDetailDesc() const;
    static std::string BaseEmoji(int baseNum);

private:
    const ConfPlayStep* Conf() const;
    mutable std::optional<std::shared_ptr<const ConfPlayStep>> conf;
};

// Makes the key steps of one game in order and groups them by inning.
class StepFactory {
public:
    KeyStepStat& CreateStep(KeyStepType stepType, int inning, bool isTopInning, PlayerPtr pitcher, PlayerPtr batter,
                            int strikeCount, int ballCount, int outCount, const std::array<int, 3>& bases);
    // Inning number to that inning's steps in creation order; innings in the order they first appear.
    std::vector<std::pair<int, std::vector<const KeyStepStat*>>> GetStepsByInning() const;

private:
    // Steps in chunks that never grow past what they reserved, so a step stays in place as later
    // ones are added (a copied chunk reserves no more than it holds); a game makes a few dozen.
    static constexpr std::size_t ChunkSize = 64;
    std::vector<std::vector<KeyStepStat>> chunks;
    int stepIndex = 0;
};

}  // namespace Pellagon::Sim
