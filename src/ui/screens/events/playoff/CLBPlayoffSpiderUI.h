#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/events/playoff/PlayoffSpiderView.h"

namespace Pellagon {

// The lowest league's playoff bracket: seven columns that scroll sideways over a background layer
// moving with them, the losers' pairs, the final and its champion. Each showing opens on the role's
// club (or the latest column) and animates what changed since the last game day; when the final's
// score changes it pulses first and the cup shakes last.
class CLBPlayoffSpiderUI : public ChainPanel<CLBPlayoffSpiderUIProperties> {
public:
    Platform::UI::Button* nextBtn = nullptr;
    Platform::UI::ScrollRect* scrollViewBg = nullptr;
    Platform::UI::ScrollRect* scrollViewItem = nullptr;
    PlayoffSpiderView::Rows r1Items;
    PlayoffSpiderView::Rows r2Items;
    PlayoffSpiderView::Rows r3Items;
    PlayoffSpiderView::Rows r4Items;
    PlayoffSpiderView::Rows loser1Items;
    PlayoffSpiderView::Rows loser2Items;
    PlayoffSpiderView::Rows r6Items;
    MiPBPlayoffSpiderUIPlayerItem* finalItem = nullptr;
    Platform::GameObject* normalTitlePanel = nullptr;
    Platform::UI::Text* titleYearText = nullptr;
    Platform::GameObject* finalsTitlePanel = nullptr;
    Platform::UI::Text* finalsYearText = nullptr;
    Platform::UI::Text* onlyShowReadyText = nullptr;
    Platform::Sequence seq;
    Platform::UI::Image* rewardCupImage = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    // Plays the showing's animation again.
    void PlayAnim();
    void SyncScroll();
    const DTOs::CLBPlayoffSpiderUIDto& Shown() const { return shown_; }

protected:
    void OnRecord(const CLBPlayoffSpiderUIProperties& shown) override;
    bool OnNoRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { seq.Kill(); }

private:
    void ShowBracket(const DTOs::CLBPlayoffSpiderUIDto& dto, bool isReadyShow);
    void SetDataToItem();
    void SetTitleLogo(bool isReadyShow);
    void SetBestPosition();
    void ScrollToMidLine(const std::vector<PlayoffSpiderView::Column>& columns);
    std::vector<PlayoffSpiderView::Column> GetRoundDataListList() const;
    std::vector<PlayoffSpiderView::Rows> GetRoundItemListList() const;
    Platform::UI::Vec2 ContentPoint(PlayoffSpiderView::Slot slot) const;
    std::vector<Platform::UI::RectTransform*> FinalPulse() const;
    void OnClickNextBtn();

    DTOs::CLBPlayoffSpiderUIDto shown_;
    Event<>::Handle nextClick_{};
    Event<Platform::UI::Vec2>::Handle scrolled_{};
};

}  // namespace Pellagon
