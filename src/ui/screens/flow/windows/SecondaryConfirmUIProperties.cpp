/*
 * Builds the record of a two-button question from three argument lists. The six-argument
 * constructor adds a title and hands on to the seven-argument one, which adds both button captions
 * and hands on to the nine-argument one, where the members are filled. The lists differ in length
 * and have no defaults, so the count of arguments alone picks the constructor.
 */
#include "ui/screens/flow/windows/SecondaryConfirmUIProperties.h"

#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

// Strings and actions arrive by value and are moved into the members; inside the parentheses the
// name means the parameter, not the member.
SecondaryConfirmUIProperties::SecondaryConfirmUIProperties(std::string title, std::string content,
                                                           std::string confirmText, std::string cancelText,
                                                           Action confirmAction, Action cancelAction,
                                                           bool needCheckNextPop, bool needMoney, bool needDiamond)
    : title(std::move(title)),
      content(std::move(content)),
      confirmText(std::move(confirmText)),
      cancelText(std::move(cancelText)),
      confirmAction(std::move(confirmAction)),
      cancelAction(std::move(cancelAction)),
      NeedCheckNextPop(needCheckNextPop),
      needMoney(needMoney),
      needDiamond(needDiamond) {}

// The captions are looked up while the record is being built and stored as finished text, so a
// later language change does not reach a record that exists.
SecondaryConfirmUIProperties::SecondaryConfirmUIProperties(std::string title, std::string content,
                                                           Action confirmAction, Action cancelAction,
                                                           bool needCheckNextPop, bool needMoney, bool needDiamond)
    : SecondaryConfirmUIProperties(std::move(title), std::move(content), UIUtil::Local(ShellTexts::KeyConfirmButton),
                                   UIUtil::Local(ShellTexts::KeyCancelButton), std::move(confirmAction),
                                   std::move(cancelAction), needCheckNextPop, needMoney, needDiamond) {}

SecondaryConfirmUIProperties::SecondaryConfirmUIProperties(std::string content, Action confirmAction,
                                                           Action cancelAction, bool needCheckNextPop, bool needMoney,
                                                           bool needDiamond)
    : SecondaryConfirmUIProperties(UIUtil::Local(ShellTexts::KeyConfirmTitle), std::move(content),
                                   std::move(confirmAction), std::move(cancelAction), needCheckNextPop, needMoney,
                                   needDiamond) {}

}  // namespace Pellagon
