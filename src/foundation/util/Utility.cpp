/*
 * Turns texts into numbers, lists, maps and colours and back, and adds clamping, point conversion
 * and random draws. Split cuts list texts and Parse reads the pieces; callers differ on a bad
 * piece, some throwing, others logging and giving a default or a shorter list. Time texts mostly
 * break the seconds up with PartsOf and fill formats held in UtilTexts. FormatStr, SafeFormat and
 * SafeFormatNoWarn meet in Format, where a Mode decides what a failed format gives.
 */
#include "foundation/util/Utility.h"

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteLibrary.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>
#include <limits>
#include <numeric>
#include <regex>
#include <stdexcept>

namespace Pellagon {
namespace {

bool IsBlank(std::string_view text) { return Utility::Trimmed(text).empty(); }

// Whole text as a number, surrounding white space and a leading '+' allowed.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Utility::Trimmed(text);
    // from_chars takes a leading '-' but no '+', so one '+' is dropped here. "+5" reads as 5,
    // while "+-5" keeps its '+' and is refused.
    if (text.starts_with('+') && text.size() > 1 && text[1] != '-')
        text.remove_prefix(1);
    Number value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "12a" is refused rather than read as 12. A number out of range
    // sets error and is refused too.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int ParseIntOrThrow(std::string_view text) {
    if (auto value = Parse<int>(text))
        return *value;
    throw std::invalid_argument(fmt::format("not an integer: \"{}\"", text));
}

// Every piece, empty ones kept.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    // An empty separator would match at start without moving it on, and the loop would never end,
    // so the whole text is given as one piece.
    if (separator.empty())
        return {text};
    for (std::size_t start = 0;;) {
        auto at = text.find(separator, start);
        if (at == std::string_view::npos) {
            // The rest after the last separator is a piece too, so an empty text gives one empty
            // piece and "1,2," gives "1", "2" and "". The pieces are views into text, which must
            // outlive them.
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

struct TimeParts {
    std::int64_t d, h, m, s;
};

// Whole days, then the hours, minutes and seconds left over: 93784 gives 1, 2, 3 and 4. Division
// cuts toward zero, so a negative t gives parts that are zero or negative.
TimeParts PartsOf(std::int64_t t) { return {t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60}; }

std::string TwoDigits(std::int64_t n) {
    return n < 10 ? fmt::format("0{}", n) : std::to_string(n);
}

std::string Converted(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    if (!result.empty())
        result[0] = static_cast<char>(convert(static_cast<unsigned char>(result[0])));
    return result;
}

}  // namespace

double Utility::KeepInRange(double target, double min, double max) {
    return target < min ? min : (target > max ? max : target);
}

float Utility::KeepInRange(float target, float min, float max) {
    return target < min ? min : (target > max ? max : target);
}

int Utility::KeepInRange(int target, int min, int max) {
    // The warning does not stop the clamp: with min 10 and max 0, a target of 5 gives 10 and a
    // target of 15 gives 0.
    if (max < min)
        BaseDebug::LogWarning(SafeFormat(UtilTexts::KeepInRangeCrossed, min, max, target));
    if (target < min)
        return min;
    return target < max ? target : max;
}

// With min 10, max 0 and value 5, the value is raised to 10 and then lowered to 0, where
// KeepInRange would give 10.
double Utility::LimitRange(double min, double max, double value) { return std::min(std::max(value, min), max); }

int Utility::LimitRange(int min, int max, int value) { return std::min(std::max(value, min), max); }

// A t outside 0 to 1 gives the nearer end: from 10 to 20, a t of 0.25 gives 12.5 and 1.5 gives 20.
double Utility::Lerp(double from, double to, double t) {
    if (t < 0)
        return from;
    if (t > 1)
        return to;
    return from + (to - from) * t;
}

float Utility::Lerp(float from, float to, float t) {
    if (t < 0)
        return from;
    if (t > 1)
        return to;
    return from + (to - from) * t;
}

bool Utility::IsApproximately(float a, float b) {
    // The tolerance grows with the larger value, so 1000 and 1000.0005 match while 1 and 1.0005 do
    // not. The small fixed floor keeps it above zero, without which two zeros would fail the
    // strict comparison.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

bool Utility::IsApproximatelyZero(float value) { return IsApproximately(value, 0); }

std::string_view Utility::Trimmed(std::string_view text) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<int> Utility::TryParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> Utility::TryParseLong(std::string_view text) { return Parse<std::int64_t>(text); }

int Utility::ToInt(std::string_view text) {
    if (auto value = Parse<int>(text))
        return *value;
    BaseDebug::LogWarning(fmt::format("{}{}", UtilTexts::NotAnInteger, text));
    return 0;
}

float Utility::ToFloat(std::string_view text) {
    if (auto value = Parse<float>(text))
        return *value;
    BaseDebug::LogWarning(fmt::format("{}{}", UtilTexts::NotANumber, text));
    return 0;
}

std::int64_t Utility::ToFormattedLong(std::string_view text) {
    if (IsBlank(text))
        return 0;
    static const std::regex pattern{std::string(UtilTexts::FormattedLongPattern)};
    std::string digits = std::regex_replace(std::string(text), pattern, "");
    return Parse<std::int64_t>(digits).value_or(0);
}

float Utility::GetScreenLerpT() {
    auto screen = Platform::Engine::Current().Screen();
    return GetScreenLerpT(static_cast<float>(screen.width), static_cast<float>(screen.height));
}

float Utility::GetScreenLerpT(float screenWidth, float screenHeight) {
    // 1080 by 2400 gives (2.2222 - 1.7778) / 0.5556, about 0.8. A screen squatter than 16:9 gives
    // a negative value.
    return (screenHeight / screenWidth - 1.7777778f) / 0.55555546f;
}

std::vector<std::array<int, 3>> Utility::SplitToItems(std::string_view value, std::string_view spliter1,
                                                      std::string_view spliter2) {
    std::vector<std::array<int, 3>> items;
    for (std::string_view part : Split(value, spliter1)) {
        auto pieces = Split(part, spliter2);
        // The slots start empty, so a missing piece is treated like a bad number. Pieces after the
        // third are ignored.
        std::array<std::optional<int>, 3> numbers;
        for (std::size_t i = 0; i < 3 && i < pieces.size(); ++i)
            numbers[i] = Parse<int>(pieces[i]);
        if (!numbers[0] || !numbers[1] || !numbers[2]) {
            // The triples read so far are kept. An empty value also lands here, since Split gives
            // it one empty part.
            BaseDebug::LogError(fmt::format("{}{}", UtilTexts::BadItemTriples, value));
            return items;
        }
        items.push_back({*numbers[0], *numbers[1], *numbers[2]});
    }
    return items;
}

std::vector<std::vector<int>> Utility::PaserGroupValues(std::string_view text, int valueCount) {
    std::vector<std::vector<int>> groups;
    if (text.empty())
        return groups;
    for (std::string_view group : Split(text, UtilTexts::GroupSeparator)) {
        // Empty groups are passed over, so a trailing group separator does not throw.
        if (group.empty())
            continue;
        auto pieces = Split(group, UtilTexts::PairSeparator);
        // With fewer pieces than valueCount, the loop below would index past the end. Extra pieces
        // are allowed and ignored.
        if (valueCount < 0 || pieces.size() < static_cast<std::size_t>(valueCount))
            throw std::invalid_argument(
                fmt::format("group \"{}\" of \"{}\" has fewer than {} values", group, text, valueCount));
        std::vector<int> values;
        for (int i = 0; i < valueCount; ++i)
            values.push_back(ParseIntOrThrow(pieces[i]));
        groups.push_back(std::move(values));
    }
    return groups;
}

OrderedMap<int, int> Utility::PaserDictionaryValues(std::string_view text) {
    OrderedMap<int, int> result;
    for (const auto& pair : PaserGroupValues(text, 2))
        result[pair[0]] = pair[1];
    return result;
}

OrderedMap<int, int> Utility::GetKeyValuePairs(std::string_view value, std::string_view spliter1,
                                               std::string_view spliter2) {
    OrderedMap<int, int> result;
    for (std::string_view part : Split(value, spliter1)) {
        auto pieces = Split(part, spliter2);
        // Empty parts are not skipped here as they are in PaserGroupValues, so an empty value or a
        // trailing spliter1 throws.
        if (pieces.size() < 2)
            throw std::invalid_argument(fmt::format("pair \"{}\" of \"{}\" has no value", part, value));
        int key = ParseIntOrThrow(pieces[0]);
        int amount = ParseIntOrThrow(pieces[1]);
        // Looking the key up first lets amounts add up: "1:2;1:3" split by ";" and ":" gives key 1
        // the amount 5.
        if (int* stored = result.Find(key))
            *stored += amount;
        else
            result[key] = amount;
    }
    return result;
}

std::vector<int> Utility::SplitToInt(std::string_view text, std::string_view sep) {
    std::vector<int> numbers;
    for (std::string_view part : Split(text, sep))
        numbers.push_back(ParseIntOrThrow(part));
    return numbers;
}

std::vector<int> Utility::getIntListFormString(std::string_view text) {
    std::vector<int> numbers;
    if (IsBlank(text))
        return numbers;
    for (std::string_view part : Split(text, ",")) {
        if (IsBlank(part))
            continue;
        if (auto value = Parse<int>(part))
            numbers.push_back(*value);
        else
            BaseDebug::LogWarning(fmt::format("{}{}", UtilTexts::BadIntListPart, part));
    }
    return numbers;
}

// The largest unit above zero picks the format, and the smaller units are passed even when zero:
// 3605 gives 1, 0 and 5 to HourFormat.
std::string Utility::FormatLeftTime(std::int64_t seconds) {
    auto [d, h, m, s] = PartsOf(seconds);
    if (d > 0)
        return FormatStr(UtilTexts::DayFormat, d, h, m, s);
    if (h > 0)
        return FormatStr(UtilTexts::HourFormat, h, m, s);
    if (seconds % 3600 >= 60)
        return FormatStr(UtilTexts::MinuteFormat, m, s);
    return FormatStr(UtilTexts::SecondFormat, s);
}

std::string Utility::FormatLeftTimePlace(std::int64_t seconds) {
    auto [d, h, m, s] = PartsOf(seconds);
    if (d > 0)
        return FormatStr(UtilTexts::DayFormat, d, h, m, s);
    return FormatStr(UtilTexts::PlaceFormat, h, m, s);
}

std::string Utility::ShortFormatLeftTime(std::int64_t seconds) {
    auto d = PartsOf(seconds).d;
    if (d > 0)
        return FormatStr(UtilTexts::ShortDayFormat, d);
    return FormatLeftTime(seconds);
}

std::array<std::string, 3> Utility::FormatLeftTimeWithList(std::int64_t seconds) {
    if (seconds < 0) {
        std::string placeholder(UtilTexts::NumberPlaceholder);
        return {placeholder, placeholder, placeholder};
    }
    // Hours run on past 23 because there is no slot for days: 93784 gives 26, 3 and 4 before
    // padding.
    return {Zerofill(seconds / 3600), Zerofill(seconds / 60 % 60), Zerofill(seconds % 60)};
}

std::string Utility::Zerofill(std::int64_t number) {
    if (number < 0)
        return std::string(UtilTexts::NumberPlaceholder);
    if (number < 10)
        return fmt::format("{}{}", UtilTexts::ZerofillPrefix, number);
    return std::to_string(number);
}

// Leading zero units are dropped, but minutes stay once there are hours: 3605 gives hours "1",
// minutes "00" and seconds "05". Hours are neither padded nor turned into days.
std::string Utility::TimeToHMS(std::int64_t seconds, bool dotSeparator) {
    if (seconds < 0)
        return "";
    std::string text;
    std::int64_t hours = seconds / 3600;
    std::int64_t minutes = seconds % 3600 / 60;
    if (hours > 0)
        text += std::to_string(hours) + std::string(dotSeparator ? UtilTexts::PairSeparator : UtilTexts::HourUnit);
    if (hours > 0 || minutes > 0)
        text += TwoDigits(minutes) + std::string(dotSeparator ? UtilTexts::PairSeparator : UtilTexts::MinuteUnit);
    text += TwoDigits(seconds % 60);
    if (!dotSeparator)
        text += UtilTexts::SecondUnit;
    return text;
}

int Utility::GetWeekOfYear() {
    using namespace std::chrono;
    auto today = floor<days>(Platform::Clock::LocalNow());
    year_month_day date{today};
    sys_days newYear{date.year() / January / 1};
    int newYearWeekday = static_cast<int>(weekday{newYear}.iso_encoding()) - 1;  // Monday 0
    int dayOfYear = static_cast<int>((today - newYear).count());
    // Adding the weekday of 1 January lines the count up with Mondays. If that day is a Wednesday
    // (2), the first Sunday gives (4 + 2) / 7 + 1 = 1 and the next Monday (5 + 2) / 7 + 1 = 2. A
    // leap year starting on a Sunday reaches week 54.
    return (dayOfYear + newYearWeekday) / 7 + 1;
}

int Utility::GetDayOfWeek() {
    using namespace std::chrono;
    return static_cast<int>(weekday{floor<days>(Platform::Clock::LocalNow())}.iso_encoding()) - 1;
}

std::string Utility::Format(std::string_view format, const ArgStore& args, std::size_t count, Mode mode) {
    // A text of spaces alone is blank to the safe forms but still goes through fmt in Quiet mode.
    bool empty = mode == Mode::Quiet ? format.empty() : IsBlank(format);
    if (empty)
        return "";
    // FormatStr formats what it is given, even no arguments; the safe forms leave such a text as it is.
    if (count == 0 && mode != Mode::Quiet)
        return std::string(format);
    // vformat throws on a malformed format and on a placeholder with no argument, such as {2} with
    // two arguments.
    try {
        return fmt::vformat(format, args);
    } catch (const std::exception&) {
        if (mode == Mode::EmptyOnFailure)
            return "";
        if (mode == Mode::Logged)
            BaseDebug::LogError(fmt::format("{}{}{}{}", UtilTexts::SafeFormatFailed, format,
                                            UtilTexts::SafeFormatArgCount, count));
        return std::string(format);
    }
}

std::string Utility::SafeFormatList(std::string_view format, const std::vector<std::string>& args) {
    ArgStore store;
    for (const std::string& arg : args)
        store.push_back(std::string_view(arg));
    return Format(format, store, args.size(), Mode::Logged);
}

std::string Utility::ToFirstUpper(std::string_view text) {
    return Converted(Trimmed(text).empty() ? std::string_view{} : text, ::toupper);
}

std::string Utility::ToFirstLower(std::string_view text) {
    return Converted(Trimmed(text).empty() ? std::string_view{} : text, ::tolower);
}

std::string Utility::ToTH(int rank, bool upperCase) {
    if (rank <= 0)
        return std::to_string(rank);
    std::string_view format = rank == 1 ? UtilTexts::Ordinal1
                            : rank == 2 ? UtilTexts::Ordinal2
                            : rank == 3 ? UtilTexts::Ordinal3
                                        : UtilTexts::OrdinalN;
    std::string text = SafeFormat(format, rank);
    if (upperCase)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Utility::ToExcelColumn(int n) {
    std::string letters;
    while (n > 0) {
        // Columns have no zero digit, hence n - 1: 28 gives 'B' from 27 % 26 = 1, then n becomes 1
        // and puts 'A' in front, making "AB". 26 gives "Z", and an n of zero or below gives "".
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
        n = (n - 1) / 26;
    }
    return letters;
}

std::string Utility::ToPercent(float value) {
    return fmt::format(fmt::runtime(UtilTexts::PercentFormat), value * 100.0f);
}

std::string Utility::ToFloatStr1(float value) { return fmt::format(fmt::runtime(UtilTexts::FloatStr1Format), value); }

std::string Utility::ChangeThousandsSeparator(std::int64_t number) {
    std::string digits = std::to_string(number);
    // The sign must not count as a digit, or -123456 would get a separator straight after the
    // minus.
    std::size_t firstDigit = number < 0 ? 1 : 0;
    // Working from the back leaves the earlier positions valid: 1234567 is cut at 4 and then at 1.
    // The index is signed because it can drop below zero.
    for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > static_cast<std::ptrdiff_t>(firstDigit); at -= 3)
        digits.insert(static_cast<std::size_t>(at), 1, UtilTexts::ThousandsSeparator);
    return digits;
}

Color Utility::HexToColor(std::string_view text) {
    std::string hex(text);
    for (std::string_view prefix : {UtilTexts::ColorPrefix, UtilTexts::ColorPrefixAlt})
        if (auto at = hex.find(prefix); at != std::string::npos)
            hex.erase(at, prefix.size());
    if (hex.size() < 6)
        throw std::invalid_argument(fmt::format("HexToColor: \"{}\" has fewer than six hex digits", text));
    auto component = [&](std::size_t at) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(hex.data() + at, hex.data() + at + 2, value, 16);
        // Checking end refuses a pair such as "1G", which would otherwise read as 1.
        if (error != std::errc{} || end != hex.data() + at + 2)
            throw std::invalid_argument(fmt::format("HexToColor: \"{}\" is not a hex colour", text));
        return static_cast<float>(value) / 255.0f;
    };
    // "FF8000" gives 1, about 0.502 and 0. Alpha is read only when exactly eight characters are
    // left and is otherwise 1.
    return {component(0), component(2), component(4), hex.size() == 8 ? component(6) : 1.0f};
}

std::string Utility::ColorToHex(const Color& color) {
    // Clamping first keeps the result within 0 to 255. Rounding rather than cutting off lets a
    // byte read by HexToColor come back unchanged.
    auto byte = [](float c) { return static_cast<int>(std::nearbyint(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    return fmt::format(fmt::runtime(UtilTexts::ColorHexFormat), byte(color.r), byte(color.g), byte(color.b),
                       byte(color.a));
}

Color Utility::ToColor(std::string_view text) {
    if (auto color = Color::ParseHtml(text))
        return *color;
    BaseDebug::LogWarning(fmt::format("{}{}", UtilTexts::BadColor, text));
    return Color::White();
}

std::string Utility::ToColorString(const Color& color) {
    return fmt::format("{}{}", UtilTexts::ColorPrefix, color.ToHtmlRGB());
}

namespace {

// Points carry a z that the canvas plane does not use: Plane drops it on the way in and Flat sets
// it to 0 on the way out.
Utility::Point Flat(Platform::UI::Vec2 p) { return {p.x, p.y, 0}; }
Platform::UI::Vec2 Plane(Utility::Point p) { return {p.x, p.y}; }

}  // namespace

Utility::Point Utility::ConvertScreenPositionToWorldPosition(const Platform::UI::RectTransform&, Point screen,
                                                             const Platform::UI::CanvasCamera& camera) {
    return Flat(camera.ScreenToWorldPoint(Plane(screen)));
}

Utility::Point Utility::ConvertWorldPositionToScreenPosition(Point world, const Platform::UI::CanvasCamera& camera) {
    Point screen = camera.WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
}

Utility::Point Utility::ConvertScreenPositionToLocalPosition(const Platform::UI::RectTransform& rect, Point screen,
                                                             const Platform::UI::CanvasCamera& camera) {
    // The camera step must come first, because the rectangle converts from world points, not from
    // pixels.
    return Flat(rect.WorldToLocalPoint(camera.ScreenToWorldPoint(Plane(screen))));
}

Utility::Point Utility::ConvertLocalPositionToScreenPosition(const Platform::UI::RectTransform& rect, Point local,
                                                             const Platform::UI::CanvasCamera& camera) {
    return ConvertWorldPositionToScreenPosition(ConvertLocalPositionToWorldPosition(rect, local), camera);
}

Utility::Point Utility::ConvertLocalPositionToWorldPosition(const Platform::UI::RectTransform& transform, Point local) {
    return Flat(transform.LocalToWorldPoint(Plane(local)));
}

Utility::Point Utility::ConvertLocalPosition(const Platform::UI::RectTransform& transform, Point local,
                                             const Platform::UI::RectTransform& target) {
    return Flat(target.ConvertPointFrom(transform, Plane(local)));
}

const Platform::UI::Sprite* Utility::GetItemSprite(std::span<const Platform::UI::Sprite* const> sprites,
                                                   std::string_view name) {
    // Null entries are allowed in the list, so the null test must come before the name is read.
    // The result is the list's own pointer, not a copy of the sprite.
    auto found = std::find_if(sprites.begin(), sprites.end(),
                              [name](const Platform::UI::Sprite* sprite) { return sprite != nullptr && sprite->name == name; });
    return found != sprites.end() ? *found : nullptr;
}

bool Utility::CheckInternet() { return Platform::Device::IsNetworkReachable(); }

// One past max is passed on so that max itself can be drawn, which means max must be below the
// largest int.
int Utility::GetRandomInt(int min, int max) { return RandUtil::Range(min, max + 1); }

bool Utility::GetRandomBool() { return GetRandomInt(0, 1) == 0; }

float Utility::GetRandomFloat(float min, float max) { return Platform::Random::Range(min, max); }

bool Utility::CheckHitRate(int rate) { return rate >= Platform::Random::Range(1, 100); }

std::vector<int> Utility::GetRandomNumbers(int min, int max, int count) {
    if (static_cast<long long>(max) - min + 1 < count) {
        Platform::EngineLog::Error(fmt::format("{}{}{}{}{}{}", UtilTexts::RandomNumbersMin, min,
                                               UtilTexts::RandomNumbersMax, max, UtilTexts::RandomNumbersCount,
                                               count));
        return {};
    }
    // Sorting by random keys shuffles the range: if 1, 2 and 3 draw the keys 9, 4 and 7, the order
    // is 2, 3, 1 and a count of 2 gives 2 and 3. The whole range is built even for a small count,
    // so a wide one costs memory and time.
    auto generator = Platform::Random::NewGenerator();
    std::vector<std::pair<std::uint32_t, int>> drawn;
    // A long long counter lets the loop end when max is the largest int.
    for (long long n = min; n <= max; ++n)
        drawn.emplace_back(generator() >> 1, static_cast<int>(n));
    std::stable_sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> numbers;
    for (int i = 0; i < count && i < static_cast<int>(drawn.size()); ++i)
        numbers.push_back(drawn[i].second);
    return numbers;
}

}  // namespace Pellagon
