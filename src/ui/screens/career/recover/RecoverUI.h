#pragma once

#include <optional>

#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "platform/Color.h"
#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/recover/RecoverUIProperties.h"
#include "ui/shell/dialogs/IPopUI.h"
#include "ui/shell/frame/APanelController.h"

namespace Pellagon {

class OwnPanel;

// The recovery screen: one page each for energy, status, an injury and fatigue, each offering
// diamonds, a rewarded video, both or neither. A payment and each video's grant save what they
// change and hide the screen; only closing steps the round's pop-up chain.
class RecoverUI : public UIFramework::APanelController<RecoverUIProperties>, public IPopUI {
public:
    static constexpr int BadStatusPrice = 50;
    static constexpr int NormalStatusPrice = 20;
    static constexpr int FatigueLabelPrice = 30;
    static constexpr Platform::Color Affordable{27 / 255.f, 61 / 255.f, 109 / 255.f, 1};
    static constexpr Platform::Color Unaffordable{183 / 255.f, 3 / 255.f, 38 / 255.f, 1};

    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Button* costBtn = nullptr;
    Platform::UI::Text* titleLabel = nullptr;
    Platform::UI::Text* descLabel = nullptr;
    Platform::UI::Text* diamondCostLabel = nullptr;
    Platform::UI::Button* adBtn = nullptr;
    OwnPanel* ownPanel = nullptr;
    Platform::GameObject* energyPanel = nullptr;
    Platform::GameObject* statusPanel = nullptr;
    Platform::GameObject* goodStatusLight = nullptr;
    Platform::GameObject* normalStatusLight = nullptr;
    Platform::GameObject* badStatusLight = nullptr;
    Platform::GameObject* injuryPanel = nullptr;
    Platform::GameObject* fatiguePanel = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    IPopUI* popUIChecker() { return this; }
    // The price as plain decimal text, dark blue when the balance covers it, else red.
    void SetCostValue(int needDiamond);

    void OnClickCloseBtn();
    void OnClickCostBtn();
    void OnClickAdBtn();
    void AdRecoverEnergy();
    void AdRecoverStatus();
    void AdRecoverInjury();
    void AdRecoverFatigue();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    RecoverUIType Page() const { return properties ? properties->Type : RecoverUIType::None; }
    // The page shown, or an error naming the page and the step that met it.
    bool KnownPage(const char* step) const;
    void FillStatusPage();
    // The diamond price of the page as the role stands now; none on a page without a payment.
    std::optional<int> PriceNow() const;
    void Tap(std::string_view button);
    // Hides the screen and tells the hub what changed.
    void AfterGrant();
    // Sets the role's messages of the kind handled, every one or only those still waiting; how
    // many it set.
    static int SettleMessages(ConfMainMsgTypeEnum type, bool waitingOnly);

    Event<>::Handle close_{}, cost_{}, ad_{};
};

}  // namespace Pellagon
