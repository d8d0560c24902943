#pragma once

#include "services/IReviewWindow.h"
#include "ui/screens/flow/hub/ReviewRateUI.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

// The review prompt's window is the review-rate screen.
class ReviewRateWindow : public IReviewWindow {
public:
    bool IsShown() const override { return UIController::Instance().IsPanelShow<ReviewRateUI>(); }
    void Open() override { UIController::Instance().OpenWindow<ReviewRateUI>(); }
};

}  // namespace Pellagon
