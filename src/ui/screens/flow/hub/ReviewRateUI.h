#pragma once

#include "platform/ui/Selectable.h"
#include "ui/shell/frame/AWindowController.h"

#include <string_view>

namespace Pellagon {

// Asks whether the player likes the game: a like opens the store's review; a like or a dislike
// ends the prompts, a close lets one more come.
class ReviewRateUI : public UIFramework::AWindowController<> {
public:
    static constexpr int kAnswered = 99;
    static constexpr int kClosed = 1;

    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Button* likeBtn = nullptr;
    Platform::UI::Button* dislikeBtn = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override { answered_ = false; }
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Answer(std::string_view button, int addon, bool review);

    Event<>::Handle close_{}, like_{}, dislike_{};
    bool answered_ = false;  // one answer per showing
};

}  // namespace Pellagon
