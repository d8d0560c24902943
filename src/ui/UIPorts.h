#pragma once

#include "foundation/config/NamedEnum.h"
#include "foundation/core/Port.h"

#include <functional>
#include <string_view>

// The doors of the UI layer to the layers above it, filled by the executable's wiring and in tests
// by the doubles of tests/fakes.
namespace Pellagon {

// The placement of a rewarded video; its member name is the placement text of the ad reports.
PELLAGON_NAMED_ENUM(VideoAdPlacement, (Unknow, 0), (CREATE_ROLE_SLOT), (TRAIN_SPECIAL), (RECOVER_STATUS),
                    (RECOVER_ENERGY), (RECOVER_INJURY), (TRAIN_DOUBLE), (MATCH_CD), (OPEN_SHOP_FREE_BALL_BOX),
                    (RECOVER_FATIGUE), (DAY7_FREE_REWARD))

// The services' rewarded videos.
class IRewardAds {
public:
    virtual ~IRewardAds() = default;
    // Shows the placement's video; the reward runs on the main thread once the video has been
    // watched to its reward, and not at all when none can be shown.
    virtual void ShowRewardAd(VideoAdPlacement placement, std::function<void()> reward) = 0;
};

// The pop-up chain after a round: a window of the chain that closes asks for the next step.
class IPopChain {
public:
    virtual ~IPopChain() = default;
    virtual void NextPop() = 0;
};

namespace UIPorts {

inline constexpr std::string_view Layer = "ui";

inline Port<IRewardAds> RewardAds{Layer, "RewardAds"};
inline Port<IPopChain> PopChain{Layer, "PopChain"};

}  // namespace UIPorts
}  // namespace Pellagon
