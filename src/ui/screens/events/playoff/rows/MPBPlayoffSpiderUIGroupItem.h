#pragma once

#include "platform/Scene.h"
#include "platform/ui/Text.h"
#include "state/dtos/MPBPlayoffSpiderUIDto.h"
#include "ui/screens/events/playoff/rows/MPBPlayoffSpiderUIPlayerItem.h"

namespace Pellagon {

// One pair of the top league's bracket: its two slots and, once both clubs have played, the
// series score between them.
class MPBPlayoffSpiderUIGroupItem : public Platform::Component {
public:
    MPBPlayoffSpiderUIPlayerItem* mPBPlayoffSpiderUIPlayerItemLeft = nullptr;
    MPBPlayoffSpiderUIPlayerItem* mPBPlayoffSpiderUIPlayerItemRight = nullptr;
    Platform::UI::Text* scoreText = nullptr;
    DTOs::MPBPlayoffSpiderUIGroupItemDto Data;

    static void DeclareFields(Platform::FieldList& fields);

    // An absent pair leaves the row as it was.
    void SetData(const DTOs::MPBPlayoffSpiderUIGroupItemDto* group);
    void RefreshData();
};

}  // namespace Pellagon
