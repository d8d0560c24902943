#pragma once

#include "foundation/config/enums/ConfClubPlayerBonusEnum.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

#include <string_view>
#include <vector>

namespace Pellagon {

// One club player bonus on the training tab: its name, eight pips (green the club's points,
// yellow the player's) and the buttons that move one free point onto it or back.
class TalentAddPointItem : public Platform::Component {
public:
    enum class LightType { EMPTY = 0, GREEN_LIGHT = 1, YELLOW_LIGHT = 2 };

    static constexpr int MaxPoints = 8;
    // The children of a pip.
    static constexpr std::string_view GreenChild = "green";
    static constexpr std::string_view YellowChild = "yellow";
    static constexpr std::string_view WhiteFlashChild = "whiteFlash";
    static constexpr std::string_view FakeYellowChild = "fakeYellow";

    Platform::UI::Button* subtractBtn = nullptr;
    Platform::UI::Button* subtractGaryBtn = nullptr;
    Platform::UI::Button* addBtn = nullptr;
    Platform::UI::Text* talentName = nullptr;
    Platform::UI::Button* addGaryBtn = nullptr;
    Platform::GameObject* points = nullptr;
    std::vector<Platform::GameObject*> pointItems;  // the pips under points, in order
    int greenPoint = 0;
    int yellowPoint = 0;
    int trainId = 0;
    Platform::Sequence whiteFlashSeq;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(ConfClubPlayerBonusEnum id);
    void InitLight(int green, int yellow);
    void SetLight(Platform::GameObject& pip, LightType type);
    void RefreshBtns(int green, int yellow);
    // The form other rows' changes call: the row's own change has already been drawn.
    void RefreshBtns(ConfClubPlayerBonusEnum changed);
    void PlayAllWhiteFlashAnim();
    void PlayYellowLightAnim(Platform::GameObject& pip, bool isShow);

    void OnClickAddBtn();
    void OnClickSubtractBtn();
    void OnClickAddGaryBtn();
    void OnClickSubtractGaryBtn();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Move(int step, int pip, bool isShow);
    ConfClubPlayerBonusEnum Bonus() const { return static_cast<ConfClubPlayerBonusEnum>(trainId); }

    Event<>::Handle sub_{}, subGray_{}, add_{}, addGray_{};
    Event<>::Handle point_{};
};

}  // namespace Pellagon
