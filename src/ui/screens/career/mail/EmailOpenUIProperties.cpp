/*
 * Builds what the mail panel shows from one mail, giving each reward the mail's state.
 */
#include "ui/screens/career/mail/EmailOpenUIProperties.h"

#include "foundation/util/Utility.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "ui/screens/career/mail/MailScreenTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

EmailOpenUIProperties::EmailOpenUIProperties(const EmailData& mail) : id(mail.id), title(mail.title), state(mail.state) {
    const auto summary = FastLink::RoleMiniData();
    // Only the greeting goes through the formatter; the mail's own text is appended afterwards, so
    // braces in it stay as written.
    content = Utility::SafeFormat(UIUtil::Local(MailScreenTexts::GreetingKey), summary ? summary->name.value_or("") : std::string()) +
              mail.content;
    for (const ItemData& item : mail.itemDatas)
        itemDatas.push_back({item, mail.state});
}

}  // namespace Pellagon
