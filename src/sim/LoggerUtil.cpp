/*
 * Turns raw simulation values (base numbers, player ids, directions, runner lists) into the
 * phrases that play-by-play lines are put together from. The functions hold no state: the wording
 * comes from SimTexts::Log and the names from the player table. The three direction functions
 * classify their text through GroupOf, and the pop-up version hands what it has no phrase for to
 * the infield version. Input that cannot be worded gives a fallback phrase instead of stopping the
 * line. FormatRunnersText is the largest piece and builds on the name and base helpers.
 */
#include "sim/LoggerUtil.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/PositionExtensions.h"
#include "sim/SimConfig.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {
namespace {

namespace L = SimTexts::Log;

enum class DirectionGroup { Side, Middle, FarLeft, FarRight, Unknown };

// Matching is exact. A foul variant falls into the same group as its fair direction, so both get
// the same phrase. Left and right share a group because the phrases for them insert the direction
// word itself.
DirectionGroup GroupOf(std::string_view direction) {
    if (direction == "left" || direction == "right")
        return DirectionGroup::Side;
    if (direction == "middle")
        return DirectionGroup::Middle;
    if (direction == "farLeft" || direction == "farLeftFoul")
        return DirectionGroup::FarLeft;
    if (direction == "farRight" || direction == "farRightFoul")
        return DirectionGroup::FarRight;
    return DirectionGroup::Unknown;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += separator;
        out += parts[i];
    }
    return out;
}

}  // namespace

std::string LoggerUtil::GetOrdinal(std::optional<int> n) {
    if (!n)
        return std::string(L::Default);
    int mod100 = *n % 100;
    int mod10 = *n % 10;
    std::string_view suffix = L::SuffixGeneral;
    // 11, 12 and 13 take the general suffix although they end in 1, 2 and 3. For 112 the remainder
    // by 100 is 12, so the last digit is not looked at; for 22 it is 22 and the last digit 2 picks
    // the second suffix.
    if (mod100 < 11 || mod100 > 13) {
        if (mod10 == 1)
            suffix = L::SuffixFirst;
        else if (mod10 == 2)
            suffix = L::SuffixSecond;
        else if (mod10 == 3)
            suffix = L::SuffixThird;
    }
    return std::to_string(*n) + std::string(suffix);
}

std::string LoggerUtil::GetBaseName(int base) {
    // Base 4 is home; other numbers are worded as ordinals without a range check.
    return base == 4 ? std::string(L::HomePlate) : GetOrdinal(base);
}

// The result is a view of either the shared text or the caller's own characters, so it must not
// outlive the argument.
std::string_view LoggerUtil::GetSpeedName(std::string_view speed) {
    return speed == SimTexts::FlyDistances[2] ? L::Default : speed;
}

std::string_view LoggerUtil::GetDistanceName(std::string_view distance) {
    return distance == SimTexts::FlyDistances[2] ? L::Default : distance;
}

std::string LoggerUtil::GetPlayerName(std::optional<int> pid) {
    // A missing id and an id that has no row, or a row with an empty name, get different texts.
    if (!pid)
        return std::string(L::NoPlayer);
    const ConfPlayer* row = SimConfig::FindPlayer(*pid);
    if (row == nullptr || row->Name.empty())
        return std::string(L::UnknownPlayer);
    return row->Name;
}

std::string LoggerUtil::GetDirectionInfield(std::string_view direction) {
    switch (GroupOf(direction)) {
    case DirectionGroup::Side: return fmt::format("{}{}{}", L::InfieldSideLead, direction, L::InfieldSideTail);
    case DirectionGroup::Middle: return std::string(L::InfieldMiddle);
    case DirectionGroup::FarLeft: return std::string(L::InfieldFarLeft);
    case DirectionGroup::FarRight: return std::string(L::InfieldFarRight);
    case DirectionGroup::Unknown: break;
    }
    // Reached only through Unknown, since the other groups return inside the switch.
    BaseDebug::LogError(fmt::format("{}{}{}", L::BadInfieldDirectionLead, direction, L::BadInfieldDirectionTail));
    return std::string(L::DirectionFallback);
}

std::string LoggerUtil::GetDirectionOutfield(std::string_view direction, std::optional<int> fielder) {
    switch (GroupOf(direction)) {
    case DirectionGroup::Side:
        // An absent fielder compares unequal to the center fielder, so it gets the ordinary side
        // wording.
        return fmt::format("{}{}{}", L::OutfieldSideLead, direction,
                           fielder == static_cast<int>(Position::CF) ? L::OutfieldGapTail : L::OutfieldSideTail);
    case DirectionGroup::Middle: return std::string(L::OutfieldMiddle);
    case DirectionGroup::FarLeft: return std::string(L::OutfieldFarLeft);
    case DirectionGroup::FarRight: return std::string(L::OutfieldFarRight);
    case DirectionGroup::Unknown: break;
    }
    BaseDebug::LogError(std::string(L::BadOutfieldDirection));
    return std::string(L::DirectionFallback);
}

std::string LoggerUtil::GetDirectionPopUp(std::string_view direction) {
    switch (GroupOf(direction)) {
    case DirectionGroup::Middle: return std::string(L::PopUpMiddle);
    case DirectionGroup::FarLeft: return std::string(L::PopUpFarLeft);
    case DirectionGroup::FarRight: return std::string(L::PopUpFarRight);
    // Left and right have no pop-up wording and use the infield phrase. An unknown direction goes
    // the same way, so its error is logged there.
    case DirectionGroup::Side:
    case DirectionGroup::Unknown: break;
    }
    return GetDirectionInfield(direction);
}

std::string LoggerUtil::GetFielderName(Position pos) {
    if (auto name = PositionExtensions::FindShortName(pos))
        return std::string(*name);
    BaseDebug::LogWarning(fmt::format(L::NoFielderName, static_cast<int>(pos), L::UnknownFielder));
    return std::string(L::UnknownFielder);
}

std::string LoggerUtil::FormatRunnersText(const Runners& runners, bool ignoreStationary,
                                          bool sideRetired) {
    std::vector<const Runner*> kept;
    for (const Runner& runner : runners)
        if (!ignoreStationary || runner.From != runner.To)
            kept.push_back(&runner);
    // Runners are told in the reverse of their order in the list, and this holds for the scorers'
    // names too.
    std::reverse(kept.begin(), kept.end());

    std::vector<std::string> phrases;
    std::vector<std::string> scorers;
    std::size_t stationary = 0;
    for (const Runner* runner : kept) {
        std::string name = GetPlayerName(runner->Pid);
        // Outs are checked first because they are told even when the side is retired; the other
        // runners are then dropped.
        if (runner->Out) {
            phrases.push_back(name + std::string(L::RunnerOut) + GetBaseName(runner->To) + std::string(L::RunnerClose));
        } else if (sideRetired) {
            continue;
        } else if (runner->From == runner->To) {
            ++stationary;
            phrases.push_back(name + std::string(L::RunnerStays) + GetBaseName(runner->To) +
                              std::string(L::RunnerClose));
        } else if (runner->To == 4) {
            scorers.push_back(name);
        } else {
            phrases.push_back(name + std::string(L::RunnerAdvances) + GetBaseName(runner->To) +
                              std::string(L::RunnerClose));
        }
    }

    // Two or more runners who all hold collapse into one phrase, while a single one keeps his own.
    // One out, score or advance among them makes the counts differ and keeps the separate phrases.
    if (stationary > 1 && stationary == kept.size()) {
        phrases = {std::string(L::AllRunnersHold)};
    } else if (scorers.size() == 1) {
        phrases.insert(phrases.begin(), scorers[0] + std::string(L::RunnerScores));
    } else if (scorers.size() > 1) {
        // Scorers share one phrase placed ahead of the others. With A, B and C the head is A and
        // B, joined by the separator, and C follows the conjunction; with two scorers the head is
        // a single name.
        std::vector<std::string> head(scorers.begin(), scorers.end() - 1);
        phrases.insert(phrases.begin(), Join(head, L::ListSeparator) + std::string(L::Conjunction) + scorers.back() +
                                            std::string(L::RunnersScore));
    }
    return Join(phrases, L::LineSeparator);
}

}  // namespace Pellagon::Sim
