#pragma once

namespace Pellagon {

// The review-rate window as the review prompt needs it, given to it by the wiring.
class IReviewWindow {
public:
    virtual ~IReviewWindow() = default;
    virtual bool IsShown() const = 0;
    // Opens the window without properties.
    virtual void Open() = 0;
};

}  // namespace Pellagon
