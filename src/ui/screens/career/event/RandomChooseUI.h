#pragma once

#include "career/popups/PopProperties.h"
#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "platform/Event.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/ChainPanel.h"

#include <array>
#include <vector>

namespace Pellagon {

// A random event of the career: its title, text and icon, and one button per choice. A choice is
// the only way out: it rewrites the message into its outcome, grants the duty's rewards, settles
// the message and moves the chain on. Opened by the chain after a round and from the hub's message.
class RandomChooseUI : public ChainPanel<RandomChooseUIProperties> {
public:
    Platform::UI::Text* titleTxt = nullptr;
    Platform::UI::Image* iconImg = nullptr;
    Platform::UI::Text* contentTxt = nullptr;
    Platform::GameObject* choose2Panel = nullptr;
    Platform::UI::Button* choose2A = nullptr;
    Platform::UI::Button* choose2B = nullptr;
    Platform::GameObject* choose3Panel = nullptr;
    Platform::UI::Button* choose3A = nullptr;
    Platform::UI::Button* choose3B = nullptr;
    Platform::UI::Button* choose3C = nullptr;

    static void DeclareFields(Platform::FieldList& fields);
    IPopUI* popUIChecker() { return this; }

    // Writes the text into the first text among the button's children.
    static void SetChooseBtnText(Platform::UI::Button& button, const std::string& text);
    // The choice a button stands for; -1 for a button of no choice.
    int ChoiceIndex(const Platform::UI::Button& button) const;
    void OnClickChooseBtn(Platform::UI::Button& button);
    void OnChoose(const ConfRandomEventChoose& choice);

protected:
    void OnRecord(const RandomChooseUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    std::array<Platform::UI::Button*, 5> Buttons() const {
        return {choose2A, choose2B, choose3A, choose3B, choose3C};
    }
    void ShowChoices();
    // Without a row or choices to offer: the message is settled as it stands.
    void SettleWithoutChoice();
    // The message handled, kept among the role's messages, saved, and the hub told.
    void Settle();

    std::vector<ConfRow<ConfRandomEventChoose>> choices_;
    std::array<Event<>::Handle, 5> clicks_{};
};

}  // namespace Pellagon
