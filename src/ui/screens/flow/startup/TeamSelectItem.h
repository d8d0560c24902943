#pragma once

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/records/ConfTeam.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

#include <string_view>

namespace Pellagon {

// A starting club of a new role: its logo and name, a frame that pulses while it is chosen.
class TeamSelectItem : public Platform::Component {
public:
    Platform::UI::Image* teamIcon = nullptr;
    Platform::UI::Text* teamName = nullptr;
    Platform::UI::Image* selectFrame = nullptr;
    Platform::UI::Toggle* toggle = nullptr;
    ConfTeam confTeam;

    static void DeclareFields(Platform::FieldList& fields);

    // False, with an error naming the code, when no club has that code: the row is left as it was.
    bool SetData(std::string_view teamCode);
    void SetSelect(bool selected, bool isInit);
    void PlayShowAnim(float delay);
    ConfTeamEnum Club() const { return static_cast<ConfTeamEnum>(confTeam.Id); }

private:
    void PlaySelectAnim(bool lit);

    Platform::Sequence sequence;
    Platform::Sequence selectSeq;
};

}  // namespace Pellagon
