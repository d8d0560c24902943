#pragma once

#include "foundation/config/NamedEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/core/Port.h"
#include "state/EmailData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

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

// The screens' reports and online calls: event reports, the game server's checks and mail, and
// the store's review prompt. Replies come on the main thread.
class IScreenServices {
public:
    virtual ~IScreenServices() = default;
    virtual void LogShowEnterButton() = 0;
    virtual void LogLogin() = 0;
    virtual void LogCreateRole() = 0;
    // onUpdate runs only when the server offers an update (type above 0): type, text, store link.
    virtual void CheckGameUpdate(std::function<void(int type, std::string content, std::string link)> onUpdate) = 0;
    // onRegion runs only when the device is in a region the game is not offered in.
    virtual void CheckRegion(std::function<void()> onRegion) = 0;
    // Whether the developer tools may open on this device; no answer when the server cannot say.
    virtual void OpenGm(std::function<void(bool granted)> callback) = 0;
    // The mailbox. The list and the read end in exactly one of their two answers; CheckEmail
    // answers whether there is unread mail, or not at all while the last list is recent.
    virtual void CheckEmail(std::function<void(bool hasUnread)> callback) = 0;
    virtual void GetEmailList(std::function<void(std::vector<EmailData>)> onList, std::function<void()> onFail) = 0;
    // onRead gets the rewards the server grants for the mail; granting them is the caller's.
    virtual void ReadEmail(int mailId, std::function<void(std::vector<ItemData>)> onRead,
                           std::function<void()> onFail) = 0;
    // The mails of the last list, unread first, then the newest.
    virtual std::vector<EmailData> GetEmailDatas() = 0;
    virtual bool HasEmailUnread() = 0;
    virtual void ChangeEmailState(int mailId, int state) = 0;
    // Asks the store to show its review prompt.
    virtual void RequestReview() = 0;
    // Offers the review-rate window after a promotion, unless it was dealt with before.
    virtual void TrigShopReview() = 0;
    // The record of one game of the role's side: its league, the year, whether the role played
    // and whether its side won.
    virtual void LogMatch(ConfMatchEnum league, int year, bool played, bool won) = 0;
    // Reports the role's own clutch duel: the tied score, the role's duty and whether its side won.
    virtual void LogClutch(int awayScore, int homeScore, int duty, bool isWin) = 0;
    // Reports a claimed contract goal.
    virtual void LogContract(int goalId) = 0;
    // Reports a hired personal coach: the role's age, the coach's league, tier, type and week
    // cost, and the money left after paying it.
    virtual void LogSignCoach(int age, int matchId, int level, int type, int moneyCost, std::int64_t moneyLeft) = 0;
    // Reports the role's ability levels with its duty (the season-end summary).
    virtual void LogAbilityLevel(int duty) = 0;
    // Reports a claimed achievement with the roles on the account and the year of the game date.
    virtual void LogAchiev(int achvId, int playerCount, int year) = 0;
};

namespace UIPorts {

inline constexpr std::string_view Layer = "ui";

inline Port<IRewardAds> RewardAds{Layer, "RewardAds"};
inline Port<IPopChain> PopChain{Layer, "PopChain"};
inline Port<IScreenServices> ScreenServices{Layer, "ScreenServices"};

}  // namespace UIPorts
}  // namespace Pellagon
