#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/shell/anim/screens/TrainUIAnim.h"

namespace Pellagon {

// A personal-coach slot of the training tab: the hired coach of its type with its bonus and
// weekly cost, or the empty look; any tap opens the coach choice of the type.
class PersonalTrainItem : public Platform::Component, public IPersonalTrainRowAnim {
public:
    static constexpr float LayoutDelay = 0.2f;

    Platform::UI::Image* trainBg = nullptr;
    Platform::UI::Button* trainBgButton = nullptr;
    Platform::GameObject* costNode = nullptr;
    Platform::UI::Text* costValue = nullptr;
    Platform::GameObject* addIcon = nullptr;
    Platform::UI::Image* trainIcon = nullptr;
    Platform::UI::Text* desc = nullptr;
    Platform::UI::Text* buffValue = nullptr;
    Platform::UI::Text* buff = nullptr;
    Platform::GameObject* buffNode = nullptr;
    Platform::GameObject* emptyDesc = nullptr;
    Platform::UI::Text* emptyBuff = nullptr;
    int type = 0;  // PersonalCoachType
    Platform::UI::Button* personalTrainItem = nullptr;
    Platform::UI::Button* noTrainBg = nullptr;
    Platform::UI::CanvasGroup* views = nullptr;
    Platform::Sequence showSeq;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData();
    void OnClickAddTrainBtn();
    void DelayUpdateLayout();
    void PlayShowAnim(float delayTime) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Sequence layoutCall_;
    Event<>::Handle bg_{}, item_{}, empty_{}, learn_{};
};

}  // namespace Pellagon
