/*
 * Declares an announcement that keeps a copy of its pick and the sequence of its own flight. The
 * expected order is SetData, then DoFly; ClearAnim works on the same sequence.
 */
#pragma once

#include <functional>

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/DraftPlayer.h"
#include "ui/shell/rows/IPosItem.h"

namespace Pellagon {

// The announcement of one draft pick: number, club, name and badge, flying across the board.
class DraftUIFlyItem : public Platform::Component {
public:
    Platform::UI::RectTransform* draftUIFlyItem = nullptr;  // the moving panel
    Platform::UI::Image* iconBgImage = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* numText = nullptr;
    Platform::UI::Text* nameText = nullptr;
    // May stay null; SetData then skips the badge.
    IPosItem* posItem = nullptr;
    Platform::Color mineColor = Platform::Color::White();
    Platform::Color othersColor = Platform::Color::White();
    // Kept because DoFly needs IsUser after SetData has returned.
    Data::DraftPlayer Data;
    // Shared by DoFly and ClearAnim; replacing it from outside would leave ClearAnim without the
    // running flight.
    Platform::Sequence flySeq;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const Data::DraftPlayer& player);
    void DoFly(std::function<void(DraftUIFlyItem&)> endCallback);
    void ClearAnim();
};

}  // namespace Pellagon
