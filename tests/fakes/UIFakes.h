#pragma once

#include <functional>
#include <string>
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

// Counts the screens' reports and online calls; an update or a region refusal is answered at once
// when the test sets one.
class FakeScreenServices : public IScreenServices {
public:
    int enterButtonShown = 0, logins = 0, createReports = 0, updateChecks = 0, regionChecks = 0, reviewRequests = 0, reviewOffers = 0;
    int offeredUpdate = 0;  // above 0: the update type the server offers
    bool refusedRegion = false;
    bool developer = false;

    void LogShowEnterButton() override { ++enterButtonShown; }
    void LogLogin() override { ++logins; }
    void LogCreateRole() override { ++createReports; }
    void CheckGameUpdate(std::function<void(int, std::string, std::string)> onUpdate) override {
        ++updateChecks;
        if (offeredUpdate > 0)
            onUpdate(offeredUpdate, "update", "https://example.org/app");
    }
    void CheckChineseIp(std::function<void()> onRegion) override {
        ++regionChecks;
        if (refusedRegion)
            onRegion();
    }
    bool HasDeveloperPermission() override { return developer; }
    void RequestReview() override { ++reviewRequests; }
    void TrigShopReview() override { ++reviewOffers; }
    struct Match {
        ConfMatchEnum league;
        int year;
        bool played, won;
    };
    std::vector<Match> matches;
    void LogMatch(ConfMatchEnum league, int year, bool played, bool won) override {
        matches.push_back({league, year, played, won});
    }
    std::vector<int> contractGoals;  // each claimed goal reported
    void LogContract(int goalId) override { contractGoals.push_back(goalId); }
    struct Achiev {
        int id, players, year;
    };
    std::vector<Achiev> achievements;  // each claimed achievement reported
    void LogAchiev(int achvId, int playerCount, int year) override { achievements.push_back({achvId, playerCount, year}); }
};

}  // namespace Pellagon::Testing
