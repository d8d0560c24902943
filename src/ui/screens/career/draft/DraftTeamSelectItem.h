#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfTeam.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace Pellagon {

// An MiPB club offered to a drafted role: logo, short name, division, and a frame that pulses
// while it is chosen.
class DraftTeamSelectItem : public Platform::Component {
public:
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* teamDivisionText = nullptr;
    Platform::UI::Image* selectImage = nullptr;
    Platform::UI::Toggle* toggle = nullptr;
    ConfTeam confTeam;

    static void DeclareFields(Platform::FieldList& fields);

    // A club without its row is logged by name and leaves the row as it was.
    void SetData(ConfTeamEnum club);
    void SetSelect(bool isSelect, bool isInit);
    void PlayShowAnim(float delay);
    Platform::UI::Toggle& GetToggle() { return *toggle; }

private:
    void PlaySelectAnim(bool isLight);

    Platform::Sequence sequence;
    Platform::Sequence selectSeq;
};

}  // namespace Pellagon
