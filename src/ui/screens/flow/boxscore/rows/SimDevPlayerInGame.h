#pragma once

#include <string>

#include "foundation/config/enums/Position.h"
#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// One field marker of the step-by-step view: the player at its position, his rating and the
// position he started at; the designated hitter's dot differs.
class SimDevPlayerInGame : public Platform::Component {
public:
    Platform::UI::Text* playerNameText = nullptr;
    Platform::UI::Image* dotImg = nullptr;
    Platform::UI::Text* posText = nullptr;
    Platform::UI::Text* ovrText = nullptr;
    Platform::UI::Text* orignalPosText = nullptr;
    std::string dotSprite;    // the first of the dot's two sprites
    std::string dhDotSprite;  // the second, for the designated hitter
    int position = -1;  // the Sim::Position value the marker stands for

    static void DeclareFields(Platform::FieldList& fields);

    Sim::Position GetPos() const { return static_cast<Sim::Position>(position); }
    void SetData(const std::string& name, int rating, Sim::Position pos, Sim::Position originalPos);
};

}  // namespace Pellagon
