#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Platform::Sdk {

// The rewarded-video ads SDK as far as the game uses it. This build has none: the stand-in starts
// at once, readies an ad at every load and plays a placeholder video that, after a short wait on
// the frame clock, is rewarded and hidden. With ads off it never reports that it started and every
// load fails at once. Tests script how
// the start, each load and each show go, and read what the stand-in was given. Main thread only;
// the handlers are called on the calling thread, as a real SDK may call them on any.
class AdSdk {
public:
    struct AdInfo {
        double revenue = 0;
        std::string revenuePrecision;
        std::string networkName;
    };
    struct RewardedHandlers {
        std::function<void()> onLoaded;
        std::function<void(std::string error)> onLoadFailed;
        std::function<void()> onDisplayed;
        std::function<void()> onClicked;
        std::function<void(AdInfo ad)> onRevenuePaid;
        std::function<void()> onHidden;
        std::function<void(std::string error)> onDisplayFailed;
        std::function<void()> onReceivedReward;
    };

    static void SubscribeInitialized(std::function<void()> onInitialized);
    static void Initialize();
    static void SetCreativeDebuggerEnabled(bool enabled);
    static void SetVerboseLogging(bool enabled);
    static void SetRewardedHandlers(RewardedHandlers handlers);
    static void LoadRewardedAd(std::string_view adUnitId);
    static bool IsRewardedAdReady(std::string_view adUnitId);
    static void ShowRewardedAd(std::string_view adUnitId);
    static void ShowMediationDebugger();
    static std::string ConfigurationCountryCode();
    static void SetAdsOff(bool off);

    // Seconds of frame time the placeholder video plays.
    static constexpr double PlaceholderSeconds = 1.0;

    // The test seams.
    enum class Start { Succeeds, NeverEnds, Throws };
    enum class Load { Ready, LoadedNotReady, Fails, NeverAnswers };
    enum class Show { Placeholder, Rewarded, RewardedTwice, ClosedEarly, DisplayFails };
    struct Record {
        int initializations = 0;
        bool creativeDebugger = true;
        bool verboseLogging = true;
        std::vector<std::string> loads;  // ad unit ids
        std::vector<std::string> shows;
        int debuggerOpenings = 0;
    };
    static const Record& Recorded();
    // Not started, nothing recorded, ads on, every load readies an ad, every show is the placeholder.
    static void Reset();
    static void ScriptStart(Start start);
    // The next loads and shows in order; past the script, the default.
    static void ScriptLoads(std::vector<Load> loads);
    static void ScriptShows(std::vector<Show> shows);
    static void ScriptCountry(std::string countryCode);
    // The texts of the scripted failures.
    static constexpr std::string_view LoadFailure = "no fill";
    static constexpr std::string_view AdsOffFailure = "ads are off";
    static constexpr std::string_view DisplayFailure = "display failed";
    static constexpr std::string_view StartFailure = "the ads SDK did not start";
};

}  // namespace Pellagon::Platform::Sdk
