#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/events/playoff/PlayoffSpiderView.h"

namespace Pellagon {

// The middle league's playoff bracket: three rounds side by side, opened on the role's club (or
// the latest round) and animating what changed since the last game day. Its next button moves
// the chain on without waiting for the animation.
class MiPBPlayoffSpiderUI : public ChainPanel<MiPBPlayoffSpiderUIProperties> {
public:
    Platform::UI::Button* nextBtn = nullptr;
    Platform::UI::ScrollRect* scrollView = nullptr;
    PlayoffSpiderView::Rows r1Items;
    PlayoffSpiderView::Rows r2Items;
    PlayoffSpiderView::Rows r3Items;
    Platform::UI::Text* titleYearText = nullptr;
    Platform::UI::Text* onlyShowReadyText = nullptr;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);

    // Plays the showing's animation again.
    void PlayAnim() { PlayAnimMid(); }
    const DTOs::MiPBPlayoffSpiderUIDto& Shown() const { return shown_; }

protected:
    void OnRecord(const MiPBPlayoffSpiderUIProperties& shown) override;
    bool OnNoRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { seq.Kill(); }

private:
    void ShowBracket(const DTOs::MiPBPlayoffSpiderUIDto& dto, bool isReadyShow);
    void SetDataToItem();
    void SetTitleLogo(bool isReadyShow);
    void SetBestPosition();
    void PlayAnimMid();
    std::vector<PlayoffSpiderView::Column> GetRoundDataListList() const;
    std::vector<const PlayoffSpiderView::Rows*> GetRoundItemListList() const;
    void ScrollToSlots(PlayoffSpiderView::Slot a, PlayoffSpiderView::Slot b);
    void OnClickNextBtn();

    DTOs::MiPBPlayoffSpiderUIDto shown_;
    Event<>::Handle nextClick_{};
};

}  // namespace Pellagon
