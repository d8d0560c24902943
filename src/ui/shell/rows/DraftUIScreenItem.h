#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/DraftPlayer.h"
#include "ui/shell/list/MyListViewItemBase.h"
#include "ui/shell/rows/IPosItem.h"

namespace Pellagon {

// One line of the draft board; its selection mark pops in for a player who has been picked.
class DraftUIScreenItem : public MyListViewItemBase<Data::DraftPlayer> {
public:
    Platform::UI::Image* othersBgImage = nullptr;
    Platform::UI::Image* selfBgImage = nullptr;
    Platform::UI::Text* numText = nullptr;
    Platform::UI::Image* teamIconImage = nullptr;
    Platform::UI::Text* othersNameText = nullptr;
    Platform::UI::Text* selfNameText = nullptr;
    IPosItem* posItem = nullptr;
    Platform::UI::Image* selectImage = nullptr;
    Data::DraftPlayer Data;
    Platform::Sequence selectSeq;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int index, const Data::DraftPlayer& player) override;
    void SetNoSelect();
    void PlaySelect();
};

}  // namespace Pellagon
