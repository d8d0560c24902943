#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

namespace Pellagon {

// The national-team invitation's entrance: backing, figure and button rise or slide in, and the
// invitation is typed out character by character.
class TeamInviteUIAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* enterBtn = nullptr;
    Platform::UI::Text* desc = nullptr;
    Platform::UI::RectTransform* women = nullptr;  // carries an image
    Platform::UI::RectTransform* bg = nullptr;     // carries an image
    float enterBtnPosY = 0;
    float bgPosY = 0;
    float womenPosX = 0;
    std::string descStr;

    TeamInviteUIAnim();
    void PlayShowAnim();

private:
    Platform::Sequence showSeq;
};

}  // namespace Pellagon
