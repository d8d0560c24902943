#pragma once

#include "platform/Event.h"
#include "platform/FieldList.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/guide/GuideComponent.h"

#include <string>

namespace Pellagon {

// The next-button step on the hub's main tab: the navigation darkens, the next button shows above
// the overlay with a circle and a hand pointing at it, and pressing it (which keeps its own
// action) finishes the step and undoes all of that. The component's object is the overlay's
// root, hidden until the step plays.
class MainUIGuide : public GuideComponent {
public:
    static constexpr float HandRaise = 150;

    Platform::UI::Image* darkImage = nullptr;  // the overlay
    Platform::GameObject* buttonRoot = nullptr;  // above the overlay
    Platform::GameObject* handPos = nullptr;
    Platform::GameObject* nextPanel = nullptr;  // the button's normal parent
    Platform::UI::Button* nextBtn = nullptr;
    Platform::UI::Image* guideCircleImage = nullptr;  // optional
    Platform::UI::Image* handImage = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    GuideType guideType() const override { return GuideType::GuideNextButton; }
    void PlayGuideStep() override;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { sequence_.Kill(); }

private:
    // Names the fields the layout left unset; empty when all are there.
    std::string MissingFields() const;
    void LiftButton();
    void StartSequence();
    void OnClickNextBtn();

    Platform::Sequence sequence_;
    Event<>::Handle click_{};
    bool listening_ = false;
    int buttonSibling_ = 0;
};

}  // namespace Pellagon
