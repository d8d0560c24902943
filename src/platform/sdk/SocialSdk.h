#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Pellagon::Platform::Sdk {

// The social network's SDK as far as the game uses it. This build has none: the stand-in starts at
// once (successfully unless a test says otherwise), records what it is given, and answers a share
// with the result a test scripts. Main thread only.
class SocialSdk {
public:
    using Parameter = std::pair<std::string, std::variant<double, std::string>>;
    struct AppEvent {
        std::string name;
        std::optional<double> valueToSum;
        std::vector<Parameter> parameters;
    };
    struct ShareResult {
        bool cancelled = false;
        std::string error;   // empty: no error
        std::string postId;  // may be empty on success
    };
    struct Share {
        std::string contentUrl;
        std::string title;
        std::string description;
        std::string photoUrl;
    };

    static bool IsInitialized();
    // Starts the SDK; onReady runs when the start has finished, onCovered when the SDK's screens
    // cover (false) or uncover (true) the game.
    static void Start(std::function<void()> onReady, std::function<void(bool isGameShown)> onCovered);
    static void ActivateApp();
    static void LogAppEvent(AppEvent event);
    static void ShareLink(Share share, std::function<void(const ShareResult&)> onResult);
    static std::string UserAgent();

    // What the stand-in was given, and its test seams.
    struct Record {
        int starts = 0;
        int activations = 0;
        std::vector<AppEvent> events;
        std::vector<Share> shares;
    };
    static const Record& Recorded();
    static void Reset();  // not started, nothing recorded, starts succeed, shares succeed
    static void ScriptStart(bool succeeds);
    static void ScriptShare(ShareResult result);
    // The SDK's screens cover or uncover the game.
    static void Cover(bool isGameShown);
};

}  // namespace Pellagon::Platform::Sdk
