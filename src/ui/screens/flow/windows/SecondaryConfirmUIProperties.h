/*
 * Carries a question from the code that asks it to the window that shows it: its texts, two
 * callbacks and three flags. The constructors fill the lot in one go, while a default-constructed
 * record starts with empty texts and actions and with its flags off.
 */
#pragma once

#include "ui/shell/frame/ScreenProperties.h"

#include <functional>
#include <string>

namespace Pellagon {

// A two-button question: its texts, the caller's actions and whether the pop-up chain goes on
// and the money and diamond bar shows.
class SecondaryConfirmUIProperties : public UIFramework::WindowProperties {
public:
    using Action = std::function<void()>;

    std::string title;
    std::string content;
    std::string confirmText;
    std::string cancelText;
    // Empty in a default-constructed record; calling an empty std::function throws
    // std::bad_function_call, so test it before the call.
    Action confirmAction;
    Action cancelAction;
    bool NeedCheckNextPop = false;
    bool needMoney = false;
    bool needDiamond = false;

    SecondaryConfirmUIProperties() = default;
    SecondaryConfirmUIProperties(std::string title, std::string content, std::string confirmText,
                                 std::string cancelText, Action confirmAction, Action cancelAction,
                                 bool needCheckNextPop, bool needMoney, bool needDiamond);
    // The standard confirm and cancel captions.
    SecondaryConfirmUIProperties(std::string title, std::string content, Action confirmAction, Action cancelAction,
                                 bool needCheckNextPop, bool needMoney, bool needDiamond);
    // The standard title and captions.
    SecondaryConfirmUIProperties(std::string content, Action confirmAction, Action cancelAction,
                                 bool needCheckNextPop, bool needMoney, bool needDiamond);

    template <class R>
    static void DeclareFields(UIFramework::RecordFields<R>& fields) {
        WindowProperties::DeclareFields(fields);
        // The two actions are left out of this list, so code that goes by the registered names
        // meets only the texts and flags, besides the base fields. The key is separate from the
        // member name: renaming a member leaves its key as it was.
        fields.Add("title", &SecondaryConfirmUIProperties::title)
            .Add("content", &SecondaryConfirmUIProperties::content)
            .Add("confirmText", &SecondaryConfirmUIProperties::confirmText)
            .Add("cancelText", &SecondaryConfirmUIProperties::cancelText)
            .Add("NeedCheckNextPop", &SecondaryConfirmUIProperties::NeedCheckNextPop)
            .Add("needMoney", &SecondaryConfirmUIProperties::needMoney)
            .Add("needDiamond", &SecondaryConfirmUIProperties::needDiamond);
    }
};

}  // namespace Pellagon
