/*
 * Turns the words after the program's name into a CareerOptions, or throws a UsageError that names
 * the flag and the values it takes. Parse walks the words once, splits flag from value and hands
 * the value's text to a small reader, which answers nullopt for text it refuses. The first bad
 * word ends the parse, so the caller gets a whole set of options or none.
 */
#include "CareerOptions.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <string>

#include "DriverTexts.h"

namespace Pellagon::CareerRun {
namespace {

// from_chars stops at the first foreign character and reports overflow, so the end check refuses
// "12x" and the error check refuses "4294967296" for a 32-bit seed.
template <class T>
std::optional<T> WholeNumber(std::string_view text, T low, T high) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return std::nullopt;
    return value;
}

std::optional<PlayerDuty> DutyNamed(std::string_view text) {
    if (text == "pitcher")
        return PlayerDuty::PITCHER;
    if (text == "batter")
        return PlayerDuty::BATTER;
    return std::nullopt;
}

std::optional<ConfMatchEnum> LeagueNamed(std::string_view text) {
    for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MiPB, ConfMatchEnum::MPB})
        if (text == EnumToString(league))
            return league;
    return std::nullopt;
}

// Being noreturn, it lets Parse dereference the optional right after its check.
[[noreturn]] void Fail(std::string message) { throw UsageError(std::move(message)); }

}  // namespace

CareerOptions CareerOptions::Parse(std::span<const std::string_view> args) {
    CareerOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view flag = arg;
        std::optional<std::string_view> value;
        // Splits at the first '=': "--data-dir=a=b" gives the value "a=b", and "--seed=" gives an
        // empty value, not the next word.
        if (auto equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            flag = arg.substr(0, equals);
            value = arg.substr(equals + 1);
        }
        if (flag != "--seed" && flag != "--duty" && flag != "--league" && flag != "--seeds" && flag != "--data-dir")
            Fail(fmt::format(DriverTexts::UnknownOption, arg));
        if (!value) {
            if (i + 1 >= args.size())
                Fail(fmt::format(DriverTexts::MissingValue, flag));
            // Steps past the value, so that the loop does not read it as a flag.
            value = args[++i];
        }
        if (flag == "--seed") {
            auto seed = WholeNumber<std::uint32_t>(*value, 0, std::numeric_limits<std::uint32_t>::max());
            if (!seed)
                Fail(fmt::format(DriverTexts::BadSeed, *value));
            options.seed = *seed;
        } else if (flag == "--seeds") {
            auto seeds = WholeNumber<int>(*value, 1, 100000);
            if (!seeds)
                Fail(fmt::format(DriverTexts::BadSeeds, *value));
            options.seeds = *seeds;
        } else if (flag == "--duty") {
            options.duty = DutyNamed(*value);
            if (!options.duty)
                Fail(fmt::format(DriverTexts::BadDuty, *value));
        } else if (flag == "--league") {
            auto league = LeagueNamed(*value);
            if (!league)
                Fail(fmt::format(DriverTexts::BadLeague, *value));
            options.league = *league;
        } else {
            if (value->empty())
                Fail(std::string(DriverTexts::BadDataDir));
            options.dataDir = std::filesystem::path(*value);
        }
    }
    return options;
}

}  // namespace Pellagon::CareerRun
