#pragma once

#include "foundation/core/Singleton.h"
#include "services/IReviewWindow.h"

#include <memory>

namespace Pellagon {

// The store-review prompt after a promotion: the review-rate window opens until the player has
// answered it once or closed it twice (the game manager's review counter), and a player who likes
// the game is handed to the store's review. Main thread only.
class RatingPromptManager : public Singleton<RatingPromptManager> {
public:
    void SetReviewWindow(std::shared_ptr<IReviewWindow> window);

    // Opens the window unless the counter says it was dealt with, or it shows already.
    void TrigShopReview();
    // Starts the store's review; whether it starts or not, its own key is set to 0.
    void ShopReviewDevice();

private:
    friend class Singleton<RatingPromptManager>;
    RatingPromptManager() = default;

    std::shared_ptr<IReviewWindow> window_;
};

// Starts the store's review flow as a routine on the game manager. Main thread only.
class StoreReviewManager : public Singleton<StoreReviewManager> {
public:
    // Throws std::logic_error while no engine runs.
    void OpenStoreReview();

private:
    friend class Singleton<StoreReviewManager>;
    StoreReviewManager() = default;
};

}  // namespace Pellagon
