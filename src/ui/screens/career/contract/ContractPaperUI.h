/*
 * Gathers the widgets both papers have in common and lends them out as a ContractPaperView, which
 * does the filling and the entry steps. View dereferences the bound pointers and refers to the
 * goal rows collected in Awake, so both must be in place before a derived paper fills or animates.
 * The derived paper builds `seq`; hiding the panel kills it.
 */
#pragma once

#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/contract/ContractPaperView.h"
#include "ui/shell/frame/APanelController.h"

#include <string_view>
#include <vector>

namespace Pellagon {

// The base of the two contract papers: the widgets they share, bound at the same paths of both
// templates (the top sheet, paperImage2, carries the content).
template <class P>
class ContractPaperUI : public UIFramework::APanelController<P> {
public:
    Platform::UI::Image* teamLogo = nullptr;
    Platform::UI::Text* teamNameText = nullptr;
    Platform::UI::Text* playerNameText = nullptr;
    Platform::UI::Text* termText = nullptr;
    Platform::UI::Text* weeklySalaryText = nullptr;
    Platform::UI::Text* signBonusText = nullptr;
    Platform::UI::Text* totalValueText = nullptr;
    // The order found in Awake decides the pairing: row i shows the contract's goal i.
    std::vector<ContractGoalItem*> goals;
    Platform::UI::Image* windowDarkImage = nullptr;
    Platform::UI::RectTransform* paperImage1 = nullptr;
    Platform::UI::RectTransform* paperImage2 = nullptr;
    Platform::UI::RectTransform* paperPanel = nullptr;
    // Its callbacks keep references to the widgets, so it must not outlive them. A derived paper
    // kills the old run before it builds a new one.
    Platform::Sequence seq;

    // A derived paper calls this first and then binds its own widgets; a path that exists in only
    // one template belongs there, as paperImage0 does.
    static void DeclareFields(Platform::FieldList& fields) {
        UIFramework::APanelController<P>::DeclareFields(fields);
        fields.Bind("windowDarkImage", &ContractPaperUI::windowDarkImage)
            .Bind("paperPanel", &ContractPaperUI::paperPanel)
            .Bind("paperPanel/paperImage1", &ContractPaperUI::paperImage1)
            .Bind("paperPanel/paperImage2", &ContractPaperUI::paperImage2)
            .Bind("paperPanel/paperImage2/teamLogo", &ContractPaperUI::teamLogo)
            .Bind("paperPanel/paperImage2/teamNameText", &ContractPaperUI::teamNameText)
            .Bind("paperPanel/paperImage2/playerNameText", &ContractPaperUI::playerNameText)
            .Bind("paperPanel/paperImage2/termText", &ContractPaperUI::termText)
            .Bind("paperPanel/paperImage2/weeklySalaryText", &ContractPaperUI::weeklySalaryText)
            .Bind("paperPanel/paperImage2/signBonusText", &ContractPaperUI::signBonusText)
            .Bind("paperPanel/paperImage2/totalValueText", &ContractPaperUI::totalValueText);
    }

    void Awake() override {
        UIFramework::APanelController<P>::Awake();
        goals = this->Object().template GetComponentsInChildren<ContractGoalItem>(true);
    }

protected:
    // The values follow the field order of ContractPaperView. Six of them are Text references in a
    // row, so two swapped ones would still compile and put figures in the wrong labels. The view
    // only refers to this panel's widgets and goal list, so use it at once rather than keep it.
    ContractPaperView View(std::string_view screen) const {
        return {screen,           *teamLogo,        *teamNameText,   *playerNameText, *termText,
                *weeklySalaryText, *signBonusText, *totalValueText, goals};
    }
    void WhileHiding() override { seq.Kill(); }
};

}  // namespace Pellagon
