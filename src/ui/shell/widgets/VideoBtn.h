#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/UIPorts.h"

#include <functional>
#include <vector>

namespace Pellagon {

// A button that plays a rewarded video and then runs its reward.
class VideoBtn : public Platform::UI::Button {
public:
    VideoAdPlacement videoId = VideoAdPlacement::Unknow;
    std::function<bool()> checkFunc;
    std::function<void()> rewardCallback;

    // Adds one more click handler each call; callers pair it with RemoveListener.
    VideoBtn& InitCallback(VideoAdPlacement placement, std::function<void()> reward, std::function<bool()> check = {});
    // Removes one click handler.
    void RemoveListener();
    void OnReward();

private:
    void OnClickVideo();

    std::vector<Event<>::Handle> handlers_;
};

}  // namespace Pellagon
