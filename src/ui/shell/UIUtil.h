#pragma once

#include "state/ItemData.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// What every screen calls for localised texts, confirmations, tips, tooltips and rewards. Reward
// lists wait in one queue and open the reward window one at a time, in the order granted.
class UIUtil {
public:
    using Action = std::function<void()>;

    // The key's text in the language in use (the key itself when it has none; "" for a blank key).
    static std::string Local(std::string_view key);

    // A message with a confirm and a close button; it never continues the pop-up chain.
    static void ShowConfirm(std::string content);
    static void ShowSecondaryConfirm(std::string title, std::string content, std::string confirmText,
                                     std::string cancelText, Action confirmAction = {}, Action cancelAction = {});
    // With the standard title and captions.
    static void ShowSecondaryConfirm(std::string content, Action confirmAction = {}, Action cancelAction = {});

    // Shows a short toast and records it in the crash report's trail.
    static void ShowTip(std::string_view text);
    static void ShowGoodsTip(const std::optional<ItemData>& itemData);
    // A blank title or content is logged and replaced by a fallback text.
    static void ShowHelpTip(std::string title, std::string content);

    static void ShowRewards(std::vector<ItemData> items);
    static void ShowRewards(std::string_view rewards);
    static void ShowRewards(const ItemData& item);
    // Drops every waiting list and forgets the open reward window (everything is being closed).
    static void ClearAllRewardInQueue();

private:
    static void TryShowNextReward();

    static inline std::deque<std::vector<ItemData>> showRewardQueue;
    static inline bool isObtainItemsUIShow = false;
};

}  // namespace Pellagon
