#pragma once

#include "foundation/core/BaseDebug.h"
#include "foundation/util/Color.h"
#include "foundation/util/OrderedMap.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/UtilTexts.h"
#include "platform/Random.h"
#include "platform/ui/Geometry.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Pellagon::Platform::UI {
class RectTransform;
struct CanvasCamera;
struct Sprite;
}  // namespace Pellagon::Platform::UI

namespace Pellagon {

// The static toolbox every layer calls: clamps, parsers of small list texts, time-left texts,
// safe formatting, ordinals, colours and random helpers. No shared state; each shuffle makes its
// own generator, so any thread may call them.
class Utility {
public:
    // Numbers.
    static double KeepInRange(double target, double min, double max);
    static float KeepInRange(float target, float min, float max);
    // With crossed bounds logs a warning; min still wins for a target below it.
    static int KeepInRange(int target, int min, int max);
    // Raised to min, then lowered to max: max wins when the bounds cross.
    static double LimitRange(double min, double max, double value);
    static int LimitRange(int min, int max, int value);
    static double Lerp(double from, double to, double t);
    static float Lerp(float from, float to, float t);
    static bool IsApproximately(float a, float b);
    static bool IsApproximatelyZero(float value);
    // 0 and a warning when the text is not a number.
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
    // The whole text as a number, surrounding white space and a leading '+' allowed.
    static std::optional<int> TryParseInt(std::string_view text);
    static std::optional<std::int64_t> TryParseLong(std::string_view text);
    // A displayed count read back (grouping removed); 0 for anything that does not parse.
    static std::int64_t ToFormattedLong(std::string_view text);

    // The screen's shape: 0 for a 16:9 portrait screen, 1 for 21:9, not clamped.
    static float GetScreenLerpT();
    static float GetScreenLerpT(float screenWidth, float screenHeight);

    // Text parsers; empty entries are kept when splitting.
    // Integer triples; a bad part logs an error and ends the list there.
    static std::vector<std::array<int, 3>> SplitToItems(std::string_view value, std::string_view spliter1,
                                                        std::string_view spliter2);
    // Groups of valueCount integers; throws on a short group or a non-number.
    static std::vector<std::vector<int>> PaserGroupValues(std::string_view text, int valueCount);
    // Key and value pairs; a later key overwrites. Throws on a bad group.
    static OrderedMap<int, int> PaserDictionaryValues(std::string_view text);
    // Key and value pairs; a repeated key adds its value. Throws on an empty or bad part.
    static OrderedMap<int, int> GetKeyValuePairs(std::string_view value, std::string_view spliter1,
                                                 std::string_view spliter2);
    static std::vector<int> SplitToInt(std::string_view text, std::string_view sep);
    // Comma-separated integers; blank parts skipped, bad ones logged and skipped.
    static std::vector<int> getIntListFormString(std::string_view text);

    // Time texts, seconds in.
    static std::string FormatLeftTime(std::int64_t seconds);
    static std::string FormatLeftTimePlace(std::int64_t seconds);
    static std::string ShortFormatLeftTime(std::int64_t seconds);
    static std::array<std::string, 3> FormatLeftTimeWithList(std::int64_t seconds);
    static std::string Zerofill(std::int64_t number);
    static std::string TimeToHMS(std::int64_t seconds, bool dotSeparator);
    // Week of the local date, weeks from Monday, week 1 holding 1 January.
    static int GetWeekOfYear();
    // Weekday of the local date, Monday 0 to Sunday 6.
    static int GetDayOfWeek();

    // Positional formats ({0}, {1:02}) through fmt. An empty text gives ""; the text is formatted
    // even without arguments ("{{" becomes "{"); a format failure gives the text unchanged. Never logs.
    template <class... Args>
    static std::string FormatStr(std::string_view text, const Args&... args) {
        return Format(text, MakeArgs(args...), sizeof...(Args), Mode::Quiet);
    }
    // A blank format gives ""; no arguments give the format unchanged; a format failure logs an
    // error naming the format and the argument count and gives the format unchanged.
    template <class... Args>
    static std::string SafeFormat(std::string_view format, const Args&... args) {
        return Format(format, MakeArgs(args...), sizeof...(Args), Mode::Logged);
    }
    // As SafeFormat with the arguments known only at run time.
    static std::string SafeFormatList(std::string_view format, const std::vector<std::string>& args);
    // As SafeFormat, but a format failure gives "" and logs nothing.
    template <class... Args>
    static std::string SafeFormatNoWarn(std::string_view format, const Args&... args) {
        return Format(format, MakeArgs(args...), sizeof...(Args), Mode::EmptyOnFailure);
    }

    // Without the white space at either end.
    static std::string_view Trimmed(std::string_view text);
    static std::string ToFirstUpper(std::string_view text);
    static std::string ToFirstLower(std::string_view text);
    static std::string ToTH(int rank, bool upperCase);
    static std::string ToExcelColumn(int n);
    static std::string ToPercent(float value);
    static std::string ToFloatStr1(float value);
    static std::string ChangeThousandsSeparator(std::int64_t number);

    // Colours. HexToColor throws std::invalid_argument on a text that is not hex digit pairs.
    static Color HexToColor(std::string_view text);
    static std::string ColorToHex(const Color& color);
    // An HTML colour text; opaque white and a warning when it does not parse.
    static Color ToColor(std::string_view text);
    static std::string ToColorString(const Color& color);

    // Points between screen pixels, world units and a rectangle's own space, through the canvas's
    // camera. The canvas is one plane, so a screen point always lands on it; results have z 0.
    using Point = Platform::UI::Vec3;
    static Point ConvertScreenPositionToWorldPosition(const Platform::UI::RectTransform& rect, Point screen,
                                                      const Platform::UI::CanvasCamera& camera);
    static Point ConvertWorldPositionToScreenPosition(Point world, const Platform::UI::CanvasCamera& camera);
    static Point ConvertScreenPositionToLocalPosition(const Platform::UI::RectTransform& rect, Point screen,
                                                      const Platform::UI::CanvasCamera& camera);
    static Point ConvertLocalPositionToScreenPosition(const Platform::UI::RectTransform& rect, Point local,
                                                      const Platform::UI::CanvasCamera& camera);
    static Point ConvertLocalPositionToWorldPosition(const Platform::UI::RectTransform& transform, Point local);
    // A point of one rectangle's space in another's, through world space.
    static Point ConvertLocalPosition(const Platform::UI::RectTransform& transform, Point local,
                                      const Platform::UI::RectTransform& target);

    // The first sprite of that name, or none.
    static const Platform::UI::Sprite* GetItemSprite(std::span<const Platform::UI::Sprite* const> sprites,
                                                     std::string_view name);

    static bool CheckInternet();

    // Random.
    static int GetRandomInt(int min, int max);  // both ends included
    static bool GetRandomBool();
    static float GetRandomFloat(float min, float max);  // both ends included
    static bool CheckHitRate(int rate);
    // count distinct numbers of min..max in random order; an error and [] when too few exist.
    static std::vector<int> GetRandomNumbers(int min, int max, int count);

    // In place, Fisher-Yates from the back, with a new time-seeded generator.
    template <class List>
    static void Shuffle(List& list) {
        auto generator = Platform::Random::NewGenerator();
        for (auto n = list.size(); n > 1;) {
            auto k = std::uniform_int_distribution<decltype(n)>(0, n - 1)(generator);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    template <class List>
    static void ShuffleList(List& list) {
        Shuffle(list);
    }

    // Moves the element at from to to; false and a warning when either index is outside the list.
    template <class T>
    static bool MoveElement(std::vector<T>& list, int from, int to) {
        int count = static_cast<int>(list.size());
        if (from < 0 || from >= count || to < 0 || to >= count) {
            BaseDebug::LogWarning(fmt::format("{}{}{}{}{}{}", UtilTexts::MoveElementCount, count,
                                              UtilTexts::MoveElementFrom, from, UtilTexts::MoveElementTo, to));
            return false;
        }
        T moved = std::move(list[from]);
        list.erase(list.begin() + from);
        list.insert(list.begin() + to, std::move(moved));
        return true;
    }

private:
    enum class Mode { Quiet, Logged, EmptyOnFailure };
    using ArgStore = fmt::dynamic_format_arg_store<fmt::format_context>;

    template <class... Args>
    static ArgStore MakeArgs(const Args&... args) {
        ArgStore store;
        (store.push_back(args), ...);
        return store;
    }
    static std::string Format(std::string_view format, const ArgStore& args, std::size_t count, Mode mode);
};

}  // namespace Pellagon
