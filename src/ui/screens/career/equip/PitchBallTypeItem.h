#pragma once

#include <string>
#include <vector>

#include "foundation/config/enums/ConfPitchBallEnum.h"
#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon::Platform {

// A template's list of colours: ["#rrggbb", ...].
template <>
struct FieldCodec<std::vector<Color>> : PlainFieldCodec<std::vector<Color>> {
    static std::string Read(const nlohmann::json& json, std::vector<Color>& value, std::vector<PendingReference>&,
                            const std::string&);
};

}  // namespace Pellagon::Platform

namespace Pellagon {

// One pitch type of the strip: its code on a background coloured by the ball's level (white for a
// role that throws no pitches), following every level change while enabled.
class PitchBallTypeItem : public Platform::Component {
public:
    static constexpr int LevelsPerColour = 5;

    Platform::UI::Image* bgImage = nullptr;
    Platform::UI::Text* nameText = nullptr;
    std::vector<Platform::Color> colorList;
    int confPitchBallEnum = 1;  // a ConfPitchBallEnum value

    static void DeclareFields(Platform::FieldList& fields);

    ConfPitchBallEnum PitchType() const { return static_cast<ConfPitchBallEnum>(confPitchBallEnum); }
    void SetData(ConfPitchBallEnum type);
    void RefreshInfo();

    void OnEnable() override;
    void OnDisable() override;

private:
    Event<>::Handle levelChange_{};
    bool listening_ = false;
};

}  // namespace Pellagon
