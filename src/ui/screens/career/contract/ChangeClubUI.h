#pragma once

#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ContractData.h"
#include "ui/shell/frame/APanelController.h"

#include <memory>
#include <string_view>

namespace Pellagon {

// The request to leave the club or to be paid more: drafted anew on every showing and stored only
// when published. When none can be made, the manager says why and only the content text changes.
class ChangeClubUI : public UIFramework::APanelController<> {
public:
    Platform::UI::Image* roleImage = nullptr;
    Platform::UI::Button* closeBtn = nullptr;
    Platform::UI::Button* publishBtn = nullptr;
    Platform::UI::Text* titleTxt = nullptr;
    Platform::UI::Text* contentText = nullptr;
    Platform::UI::Text* buttonText = nullptr;
    std::shared_ptr<Data::ContractData> willContract;

    static void DeclareFields(Platform::FieldList& fields);

protected:
    void OnPropertiesSet() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void Tap(std::string_view button);
    void OnClickPublish();
    void OnClickClose();

    Event<>::Handle close_{};
    Event<>::Handle publish_{};
};

}  // namespace Pellagon
