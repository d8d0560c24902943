#pragma once

#include <functional>
#include <vector>

#include "ui/UIPorts.h"

// Doubles of the UI layer's ports.
namespace Pellagon::Testing {

// Notes each video asked for and keeps its reward, for the test to grant.
class FakeRewardAds : public IRewardAds {
public:
    std::vector<VideoAdPlacement> requests;
    std::vector<std::function<void()>> rewards;

    void ShowRewardAd(VideoAdPlacement placement, std::function<void()> reward) override {
        requests.push_back(placement);
        rewards.push_back(std::move(reward));
    }
};

// Counts the pop-up chain's steps that closing windows ask for, and tells a test of each.
class FakePopChain : public IPopChain {
public:
    int steps = 0;
    std::function<void()> onStep;
    void NextPop() override {
        ++steps;
        if (onStep)
            onStep();
    }
};

}  // namespace Pellagon::Testing
