#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

#include <functional>

namespace Pellagon {

// The part the three choice rows of role creation share: a button and a highlight that lights with
// a short fade and grow-back, and goes out at once.
class CreateChoiceItem : public Platform::Component {
public:
    Platform::UI::Button* button = nullptr;
    Platform::UI::Image* selecBox = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetLight(bool light);
    void PlayShowLightAnim();
    void HideLight();
    bool Lit() const { return selecBox != nullptr && selecBox->Object().ActiveSelf(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The row's tap, after the breadcrumb and the sound.
    virtual void OnTapped() = 0;
    // Subscribes to the row's choice event; the handle's owner unsubscribes in Unlisten.
    virtual void Listen() = 0;
    virtual void Unlisten() = 0;

private:
    Platform::Sequence seq;
    Event<>::Handle click_{};
};

}  // namespace Pellagon
