#pragma once

#include <array>
#include <vector>

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "ui/screens/flow/hub/NavigationUIProperties.h"
#include "ui/screens/flow/hub/PanelIndex.h"
#include "ui/shell/frame/APanelController.h"
#include "ui/shell/widgets/NavigationBtnItem.h"
#include "foundation/util/OrderedMap.h"

namespace Pellagon {

// The hub's bottom bar: five tabs, the selected one wider, with its screen shown above the bar; a
// red dot on the personal tab while contract offers wait, and a dark cover during the guide.
class NavigationUI : public UIFramework::APanelController<NavigationUIProperties> {
public:
    static constexpr float SEL_BTN_WIDTH = 200.0f;
    static constexpr float UNSEL_BTN_WIDTH = 130.0f;
    static constexpr int TabCount = 5;
    static constexpr float LineGap = 2.0f;

    NavigationBtnItem* personalBtn = nullptr;
    NavigationBtnItem* trainBtn = nullptr;
    NavigationBtnItem* mainBtn = nullptr;
    NavigationBtnItem* clubBtn = nullptr;
    NavigationBtnItem* honorBtn = nullptr;
    // The dividers after each of the first four tabs.
    Platform::UI::RectTransform* line0 = nullptr;
    Platform::UI::RectTransform* line1 = nullptr;
    Platform::UI::RectTransform* line2 = nullptr;
    Platform::UI::RectTransform* line3 = nullptr;
    Platform::GameObject* personalBtnRedDot = nullptr;
    Platform::UI::Image* darkImage = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    PanelIndex SelectedPanel() const { return _selPanelIndex; }
    void ChangePanel(PanelIndex index, bool isInit);
    std::array<NavigationBtnItem*, TabCount> Buttons() const { return {personalBtn, trainBtn, mainBtn, clubBtn, honorBtn}; }
    std::array<Platform::UI::RectTransform*, TabCount - 1> Lines() const { return {line0, line1, line2, line3}; }
    void RefreshRedDot();
    void RefreshPersonalRedDot();
    void NeedDarkNav(bool isDark);
    // The tabs' anchored x and the lines' x with `selected` widened, in bar order.
    void CalBtnXPosAndLineXPos(PanelIndex selected, std::vector<float>& btnXs, std::vector<float>& lineXs) const;

    void Awake() override;
    void OnDestroy() override;

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void OpenPanel(PanelIndex index);
    void HidePanel(PanelIndex index);
    void ChangeBtnState(PanelIndex selected, bool needAnim);
    void SetLinePos(const std::vector<float>& lineXs, bool needAnim);

    PanelIndex _selPanelIndex = PanelIndex::Personal;
    OrderedMap<PanelIndex, NavigationBtnItem*> _btnDic;
    std::vector<Event<>::Handle> clicks_;
    Event<>::Handle redDot_{}, contract_{};
    Event<bool>::Handle dark_{};
};

}  // namespace Pellagon
