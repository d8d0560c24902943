/*
 * Turns a click into a rewarded video and runs the stored reward when the ad service calls back.
 * InitCallback must come first, as it adds the click handler.
 */
#include "ui/shell/widgets/VideoBtn.h"

#include "foundation/core/BaseDebug.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

namespace Pellagon {

VideoBtn& VideoBtn::InitCallback(VideoAdPlacement placement, std::function<void()> reward, std::function<bool()> check) {
    handlers_.push_back(onClick.Add([this] { OnClickVideo(); }));
    videoId = placement;
    rewardCallback = std::move(reward);
    checkFunc = std::move(check);
    return *this;
}

void VideoBtn::RemoveListener() {
    if (handlers_.empty())
        return;
    // The newest handler goes first; after two InitCallback calls one still remains, using the
    // latest reward.
    onClick.Remove(handlers_.back());
    handlers_.pop_back();
}

void VideoBtn::OnReward() {
    if (rewardCallback)
        rewardCallback();
}

void VideoBtn::OnClickVideo() {
    if (checkFunc && !checkFunc())
        return;
    auto ads = UIPorts::RewardAds.TryGet();
    if (!ads) {
        BaseDebug::LogWarning(fmt::format(ShellTexts::VideoWithoutAds, EnumToString(videoId)));
        return;
    }
    std::weak_ptr<Component> self = weak_from_this();
    ads->ShowRewardAd(videoId, [self, this] {
        // The button may be gone when the video ends, so this is tested before the member call.
        if (!self.expired())
            OnReward();
    });
}

}  // namespace Pellagon
