#pragma once

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/events/national/rows/WBCGroupItem.h"
#include "ui/screens/events/national/rows/WBCVsItem.h"

#include <vector>

namespace Pellagon {

// The running WBC after a round of it: the group tables, the knockouts, the semi-finals, the
// final and the champion, scrolled to the stage played last, whose numbers pulse.
class WBCResultUI : public ChainPanel<WBCResultUIProperties> {
public:
    static constexpr float SoundAfterSeconds = 0.2f;

    Platform::UI::Button* nextBtn = nullptr;
    Platform::UI::Text* yearText = nullptr;
    std::vector<WBCGroupItem*> line1Item;
    std::vector<WBCVsItem*> line2Item;
    std::vector<WBCVsItem*> line3Item;
    WBCVs2CountryItem* line4Item = nullptr;
    Platform::UI::Image* winnerVsImage = nullptr;
    Platform::UI::Image* winnerFlag = nullptr;
    Platform::UI::ScrollRect* scrollViewItem = nullptr;
    Platform::Sequence scoreSeq;

    static void DeclareFields(Platform::FieldList& fields);
    void Awake() override;
    IPopUI* popUIChecker() { return this; }

    // One axis of the scroll: 0 near the start, 1 near the end, else proportional in between.
    static float ScrollAxis(float position, float view, float content);
    void ScrollToBestPosition();
    void PlayScoreChangeAnim();

protected:
    void OnRecord(const WBCResultUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { scoreSeq.Kill(); }

private:
    void SetData(const WBCResultUIProperties& shown);
    void ScrollTo(Platform::UI::Vec3 local);
    Platform::UI::Vec3 PositionOf(const Platform::Component& target) const;
    Platform::UI::Vec3 Midpoint(const Platform::Component& a, const Platform::Component& b) const;
    void OnClickNext();

    std::vector<std::vector<DTOs::WBCGroupDataDto>> groups_;  // sorted by the group blocks
    Event<>::Handle next_{};
};

}  // namespace Pellagon
