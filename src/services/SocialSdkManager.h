#pragma once

#include "foundation/core/Singleton.h"

#include <functional>
#include <string>

namespace Pellagon {

// The social network's SDK: started once, game time held while its screens cover the game, the
// app events the game reports (filtered like the analytics ones) and link shares. Keeps no state of
// its own. Main thread only.
class SocialSdkManager : public Singleton<SocialSdkManager> {
public:
    bool isSocialSdkInitedSuccess() const;

    // Starts the SDK; when it runs already, only reports the app's activation.
    void InitSocialSdk();
    // The SDK's start has finished.
    void InitCallback();
    // The SDK's screens cover (false) or uncover (true) the game.
    void OnHideApp(bool isGameShown);
    // The callback runs only for a share neither cancelled nor failed, with or without a post id.
    void ShareLink(const std::string& contentUriStr, const std::string& contentTitle,
                   const std::string& contentDescription, const std::string& photoUriStr,
                   std::function<void()> successCallBack);
    // Shares the game's own link; a successful share shows a thank-you tip.
    void Share();

    void LogEventName(const std::string& eventName);
    void LogStagePass(int passedStages);
    void LogPlayerRetire();
    void LogShowAds(int adCount);
    void LogAdRevenue(double revenue, const std::string& revenuePrecision);

private:
    friend class Singleton<SocialSdkManager>;
    SocialSdkManager() = default;
};

}  // namespace Pellagon
