#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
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

// Counts the screens' reports and online calls; an update, a region refusal or the developer
// permission is answered at once when the test sets one. Mail is kept as the test sets it; the
// list and the read answer with it, or fail when the test says so.
class FakeScreenServices : public IScreenServices {
public:
    int enterButtonShown = 0, logins = 0, createReports = 0, updateChecks = 0, regionChecks = 0, reviewRequests = 0, reviewOffers = 0;
    int offeredUpdate = 0;  // above 0: the update type the server offers
    bool refusedRegion = false;
    std::optional<bool> developer;  // nullopt: the server gives no answer
    int permissionChecks = 0;
    std::vector<EmailData> mails;
    std::vector<ItemData> readRewards;
    bool mailFails = false;
    std::vector<int> readMails;

    void LogShowEnterButton() override { ++enterButtonShown; }
    void LogLogin() override { ++logins; }
    void LogCreateRole() override { ++createReports; }
    void CheckGameUpdate(std::function<void(int, std::string, std::string)> onUpdate) override {
        ++updateChecks;
        if (offeredUpdate > 0)
            onUpdate(offeredUpdate, "update", "https://example.org/app");
    }
    void CheckRegion(std::function<void()> onRegion) override {
        ++regionChecks;
        if (refusedRegion)
            onRegion();
    }
    void OpenGm(std::function<void(bool)> callback) override {
        ++permissionChecks;
        if (developer)
            callback(*developer);
    }
    void CheckEmail(std::function<void(bool)> callback) override { callback(HasEmailUnread()); }
    void GetEmailList(std::function<void(std::vector<EmailData>)> onList, std::function<void()> onFail) override {
        if (mailFails)
            onFail();
        else
            onList(GetEmailDatas());
    }
    void ReadEmail(int mailId, std::function<void(std::vector<ItemData>)> onRead, std::function<void()> onFail) override {
        readMails.push_back(mailId);
        if (mailFails)
            onFail();
        else
            onRead(readRewards);
    }
    std::vector<EmailData> GetEmailDatas() override { return mails; }
    bool HasEmailUnread() override {
        return std::any_of(mails.begin(), mails.end(), [](const EmailData& mail) { return mail.state == 0; });
    }
    void ChangeEmailState(int mailId, int state) override {
        for (EmailData& mail : mails)
            if (mail.id == mailId)
                mail.state = state;
    }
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
    struct Clutch {
        int awayScore, homeScore, duty;
        bool isWin;
    };
    std::vector<Clutch> clutches;  // each own duel reported
    void LogClutch(int awayScore, int homeScore, int duty, bool isWin) override {
        clutches.push_back({awayScore, homeScore, duty, isWin});
    }
    std::vector<int> contractGoals;  // each claimed goal reported
    std::vector<int> abilityLevelDuties;  // each ability-level report, by duty
    void LogContract(int goalId) override { contractGoals.push_back(goalId); }
    std::vector<std::array<std::int64_t, 6>> coachSigns;  // each hire reported, its six values
    void LogSignCoach(int age, int matchId, int level, int type, int moneyCost, std::int64_t moneyLeft) override {
        coachSigns.push_back({age, matchId, level, type, moneyCost, moneyLeft});
    }
    void LogAbilityLevel(int duty) override { abilityLevelDuties.push_back(duty); }
    struct Achiev {
        int id, players, year;
    };
    std::vector<Achiev> achievements;  // each claimed achievement reported
    void LogAchiev(int achvId, int playerCount, int year) override { achievements.push_back({achvId, playerCount, year}); }
};

}  // namespace Pellagon::Testing
