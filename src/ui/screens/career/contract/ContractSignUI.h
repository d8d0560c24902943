#pragma once

#include "platform/Event.h"
#include "platform/ui/Selectable.h"
#include "ui/screens/career/contract/ContractPaperUI.h"
#include "ui/screens/career/contract/ContractSignUIProperties.h"

namespace Pellagon {

// The paper of an offer: accept or reject while it waits, the rejected mark once turned down.
// Accept and reject hide the paper and tell the list, also when the manager refused; each acts
// once per showing.
class ContractSignUI : public ContractPaperUI<ContractSignUIProperties> {
public:
    Platform::UI::Text* titleDescText = nullptr;
    Platform::UI::Text* goalRefreshTipText = nullptr;
    Platform::UI::Text* contractRejectedText = nullptr;
    Platform::UI::Button* rejectBtn = nullptr;
    Platform::UI::Button* acceptBtn = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    Platform::UI::RectTransform* paperImage0 = nullptr;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData();
    void PlayAnim();

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    // Breadcrumb and click; false for every tap after the first of a showing.
    bool TakeTap(std::string_view button);
    void OnClickAccept();
    void OnClickReject();
    void OnClickClose();

    Event<>::Handle accept_{};
    Event<>::Handle reject_{};
    Event<>::Handle close_{};
    bool acted_ = false;
};

}  // namespace Pellagon
