#pragma once

#include "foundation/core/Singleton.h"
#include "state/EmailData.h"

#include <nlohmann/json_fwd.hpp>

#include <string_view>
#include <unordered_map>
#include <vector>

namespace Pellagon {

// The mails of the last mail list, for the mailbox: unread first, then the newest. Nothing is
// saved. Main thread only.
class EmailManager : public Singleton<EmailManager> {
public:
    // Refills the kept mails from the list's elements; an element that cannot be read is logged and
    // skipped, and a repeated id stays in the answer while the first mail of that id is kept.
    std::vector<EmailData> PaserEmailDatas(const nlohmann::json& list);
    std::vector<EmailData> GetEmailDatas() const;
    bool HasEmailUnread() const;
    void ChangeEmailState(int id, int state);

    // The items of a mail's reward text that can be granted: resources and goods of a configured
    // id with a positive count. Every other entry is logged, naming the mail, and skipped.
    static std::vector<ItemData> MailRewards(int mailId, std::string_view rewardText);
    static void SortEmails(std::vector<EmailData>& mails);

private:
    friend class Singleton<EmailManager>;
    EmailManager() = default;

    std::unordered_map<int, EmailData> emailDataDic;
};

}  // namespace Pellagon
