#pragma once

#include <deque>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/shell/anim/screens/HonorGetUIAnim.h"

namespace Pellagon {

// A newly won honour: its trophy and name come in with the show animation. Each close shows the
// next honour of the queue; an empty queue hides the screen and moves the chain on once.
class HonorGetUI : public ChainPanel<HonorGetUIProperties> {
public:
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Text* content = nullptr;
    HonorGetUIAnim* anim = nullptr;
    Platform::UI::Image* trophyIcon = nullptr;
    std::deque<ConfHonorEnum> hornorGetIds;

    static void DeclareFields(Platform::FieldList& fields);

    void PopHonor();

protected:
    void OnRecord(const HonorGetUIProperties&) override { left_ = false; }
    void AfterActive() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OnClickCloseBtn();

    bool left_ = false;
    Event<>::Handle closeClick_{};
};

}  // namespace Pellagon
