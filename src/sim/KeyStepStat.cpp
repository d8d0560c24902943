/*
 * Records the key moments of a game and turns them into readable text. StepFactory creates each
 * step with the situation before the play, numbers it and keeps it; the simulation then adds what
 * the play brought through the setters. StepDetailDesc fills the configured description from those
 * values, so it should be called once the setters have run.
 */
#include "sim/KeyStepStat.h"

#include <algorithm>

#include "sim/SimConfig.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {
namespace {

namespace S = SimTexts::Step;

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    // The search goes on behind the inserted value, so a value that contains its own placeholder
    // cannot cause an endless loop. The placeholder itself must not be empty.
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

std::string NameOf(const PlayerPtr& player) {
    return player && !player->Name.empty() ? player->Name : std::string(S::FallbackName);
}

}  // namespace

KeyStepStat::KeyStepStat(PlayerPtr pitcher, PlayerPtr batter, int inning, InningHalf inningHalf, KeyStepType type,
                         int strikes, int balls, int outCount, const std::array<int, 3>& bases)
    : inningNum(inning), half(inningHalf), stepType(type), strikeCount(strikes), ballCount(balls),
      outCountBeforeThisStep(outCount), basesBeforeThisStep(bases), Pitcher(std::move(pitcher)),
      Batter(std::move(batter)) {}

void KeyStepStat::SetScoredRunner(PlayerPtr runner, int scoredFromBase) {
    ScoredRunner = std::move(runner);
    ScoredFromBase = scoredFromBase;
}

void KeyStepStat::SetSub(PlayerPtr offPitcher, PlayerPtr newPitcher) {
    OffPitcher = std::move(offPitcher);
    NewPitcher = std::move(newPitcher);
}

void KeyStepStat::SetDoublePlay(PlayerPtr batter, PlayerPtr dpRunner) {
    DoublePlayer1 = std::move(batter);
    // Without a second player the field keeps its former value, and its placeholder is then not
    // replaced.
    if (dpRunner)
        DoublePlayer2 = std::move(dpRunner);
}

const ConfPlayStep* KeyStepStat::Conf() const {
    // The lookup runs once per step; a row that was not found is remembered too, as an empty
    // pointer inside the filled conf.
    if (!conf)
        conf = SimConfig::GetConfPlayStepById(stepType);
    return conf->get();
}

std::optional<std::string> KeyStepStat::StepName() const {
    const ConfPlayStep* row = Conf();
    if (row == nullptr)
        return std::nullopt;
    return ConfigBase::Translate(row->Name);
}

std::string KeyStepStat::StepDetailDesc() const {
    const ConfPlayStep* row = Conf();
    // Without a configured row the name of the step type serves as the text.
    if (row == nullptr)
        return EnumToString(stepType);
    std::string text = ConfigBase::Translate(row->Desc);
    ReplaceAll(text, S::PitcherPlaceholder, NameOf(Pitcher));
    ReplaceAll(text, S::BatterPlaceholder, NameOf(Batter));
    ReplaceAll(text, S::OutsPlaceholder, std::to_string(outCountAfterThisStep));
    // From here on a placeholder is replaced only if its data was set; otherwise it stays in the
    // text, so a description should use just those its step type fills.
    if (ScoredRunner)
        ReplaceAll(text, S::RunnerPlaceholder, NameOf(ScoredRunner));
    if (ScoredFromBase > 0)
        ReplaceAll(text, S::FromBasePlaceholder, std::to_string(ScoredFromBase));
    if (OffPitcher && NewPitcher) {
        ReplaceAll(text, S::OffPlaceholder, NameOf(OffPitcher));
        ReplaceAll(text, S::OnPlaceholder, NameOf(NewPitcher));
    }
    if (DoublePlayer1)
        ReplaceAll(text, S::DoublePlayer1Placeholder, NameOf(DoublePlayer1));
    if (DoublePlayer2)
        ReplaceAll(text, S::DoublePlayer2Placeholder, NameOf(DoublePlayer2));
    if (Stealers) {
        // A caught runner is stored with base -1, for which BaseEmoji returns the default text
        // instead of a base symbol.
        std::string list(S::Default);
        for (const auto& [runner, base] : *Stealers)
            list += NameOf(runner) + std::string(S::StealerReached) + BaseEmoji(base) + std::string(S::StealerSeparator);
        // The loop puts a separator after each runner; commas left at the end are cut here.
        while (!list.empty() && list.back() == ',')
            list.pop_back();
        ReplaceAll(text, S::StealersPlaceholder, list);
    }
    return text;
}

std::string KeyStepStat::BaseEmoji(int baseNum) {
    if (baseNum >= 1 && baseNum <= 4)
        return std::string(S::BaseSymbols[static_cast<std::size_t>(baseNum - 1)]);
    return std::string(S::Default);
}

KeyStepStat& StepFactory::CreateStep(KeyStepType stepType, int inning, bool isTopInning, PlayerPtr pitcher,
                                     PlayerPtr batter, int strikeCount, int ballCount, int outCount,
                                     const std::array<int, 3>& bases) {
    // A full chunk is never enlarged; a new one is begun instead. This keeps the returned
    // references valid while later steps are added, and callers do hold them through a play.
    if (chunks.empty() || chunks.back().size() == chunks.back().capacity())
        chunks.emplace_back().reserve(ChunkSize);
    KeyStepStat& step = chunks.back().emplace_back(std::move(pitcher), std::move(batter), inning,
                                                   isTopInning ? InningHalf::Top : InningHalf::Bottom, stepType,
                                                   strikeCount, ballCount, outCount, bases);
    step.SetIndex(stepIndex++);
    return step;
}

// Groups steps by inning in order of first appearance, both halves together. The pointers lead
// into the factory's chunks, so the factory must outlive the result.
std::vector<std::pair<int, std::vector<const KeyStepStat*>>> StepFactory::GetStepsByInning() const {
    std::vector<std::pair<int, std::vector<const KeyStepStat*>>> byInning;
    for (const auto& chunk : chunks) {
        for (const auto& step : chunk) {
            auto it = std::find_if(byInning.begin(), byInning.end(),
                                   [&](const auto& entry) { return entry.first == step.inningNum; });
            if (it == byInning.end()) {
                byInning.emplace_back(step.inningNum, std::vector<const KeyStepStat*>{});
                // Set again because emplace_back may have moved the entries, leaving the old
                // iterator invalid.
                it = byInning.end() - 1;
            }
            it->second.push_back(&step);
        }
    }
    return byInning;
}

}  // namespace Pellagon::Sim
