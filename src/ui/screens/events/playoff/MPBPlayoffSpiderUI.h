#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/events/playoff/rows/MPBPlayoffSpiderUIGroupItem.h"

namespace Pellagon {

// The top league's playoff bracket: the AL half on the left, the NL half on the right and the
// final between them. Until the final draws near, a showing opens on the half away from the
// role's club, animates it, scrolls to the other half and animates that; then it opens on the
// middle and animates everything at once. Its next button is usable throughout.
class MPBPlayoffSpiderUI : public ChainPanel<MPBPlayoffSpiderUIProperties> {
public:
    using Groups = std::vector<MPBPlayoffSpiderUIGroupItem*>;

    Platform::UI::Button* nextBtn = nullptr;
    Platform::UI::ScrollRect* scrollView = nullptr;
    Groups l1groups;
    Groups l2groups;
    Groups l3groups;
    Groups r1groups;
    Groups r2groups;
    Groups r3groups;
    Groups m1groups;
    Platform::UI::Image* midScoreBgImage = nullptr;
    Platform::UI::Text* titleYearText = nullptr;
    Platform::UI::Text* onlyShowReadyText = nullptr;
    float leftPosX = 0;
    float midPosX = 0;
    float rightPosX = 0;
    float midPosY = 0;
    bool needScrollToMid = false;
    bool isMeInRight = false;
    Platform::UI::CanvasGroup* scrollViewCanvasGroup = nullptr;
    Platform::Sequence seq;

    static constexpr float HalfScrollFor = 1;

    static void DeclareFields(Platform::FieldList& fields);

    // Plays the showing's animation again.
    void PlayAnim();
    static bool IsMeInGroupList(const DTOs::MPBPlayoffSpiderUIDto::Groups& groups);
    void ScrollToPos(float x, float y);
    void ScrollToPos(Platform::Vector2 pos) { ScrollToPos(pos.x, pos.y); }
    // The content point the view was last scrolled to.
    Platform::Vector2 ScrolledTo() const { return scrolledTo_; }
    const DTOs::MPBPlayoffSpiderUIDto& Shown() const { return shown_; }

protected:
    void OnRecord(const MPBPlayoffSpiderUIProperties& shown) override;
    bool OnNoRecord() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { seq.Kill(); }

private:
    void ShowBracket(const DTOs::MPBPlayoffSpiderUIDto& dto, bool isReadyShow);
    void SetDataToItem();
    void SetTitleLogo(bool isReadyShow);
    void SetBestPosition();
    Platform::Tweener DoScroll(Platform::Vector2 start, Platform::Vector2 end, float duration);
    void PlayAnimMid();
    void PlayAnimLeftToRight();
    void PlayAnimRightToLeft();
    // One half after the other, with the scroll between them; the bracket ignores touches meanwhile.
    void PlayAnimHalves(const Groups& first, float firstX, const Groups& second, float secondX);
    void SetAnimInit();
    void PlayAnimList(const Groups& groups);
    Groups AllGroups() const;
    void OnClickNextBtn();

    DTOs::MPBPlayoffSpiderUIDto shown_;
    Platform::Vector2 scrolledTo_{};
    Event<>::Handle nextClick_{};
};

}  // namespace Pellagon
