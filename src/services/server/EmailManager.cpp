/*
 * Turns the server's mail list into EmailData and keeps it by id for the mailbox. Each element is
 * read strictly: a missing or mistyped field throws, and PaserEmailDatas catches that per element
 * so one bad mail does not cost the others. Reward texts are read more leniently, entry by entry,
 * so a mail survives a bad reward. Lists handed out are sorted copies, so a later ChangeEmailState
 * shows up only in a new GetEmailDatas.
 */
#include "services/server/EmailManager.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/TimeUtils.h"
#include "foundation/util/Utility.h"
#include "services/ServicesTexts.h"
#include "state/StateTexts.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Pellagon {
namespace {

using Json = nlohmann::json;

// Keeps empty pieces: "a,,b" split at "," gives "a", "" and "b", and an empty text gives one empty
// piece. The separator must not be empty, or the position would never advance. The pieces are
// views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(separator, at);
        // When nothing more is found, npos - at is still longer than what is left, and substr cuts
        // it to the end.
        parts.push_back(text.substr(at, found - at));
        if (found == std::string_view::npos)
            return parts;
        at = found + separator.size();
    }
}

// isKind is a pointer to one of the JSON type tests, so one function serves every field type. The
// reference returned points into the element.
const Json& Field(const Json& element, std::string_view key, bool (Json::*isKind)() const noexcept,
                  std::string_view kind) {
    auto found = element.find(key);
    if (found == element.end() || !((*found).*isKind)())
        throw std::runtime_error(fmt::format(ServicesTexts::CommandNoField, key, kind));
    return *found;
}

int IntField(const Json& element, std::string_view key) {
    const Json& value = Field(element, key, &Json::is_number_integer, "a whole number");
    // The range is tested on the 64-bit value before narrowing: 2147483648 is a whole number in
    // JSON but is refused here instead of wrapping to a negative id.
    if (value.get<std::int64_t>() < INT32_MIN || value.get<std::int64_t>() > INT32_MAX)
        throw std::runtime_error(fmt::format(ServicesTexts::CommandNoField, key, "a whole number"));
    return value.get<int>();
}

std::string TextField(const Json& element, std::string_view key) {
    return Field(element, key, &Json::is_string, "a text").get<std::string>();
}

DateTime TimeField(const Json& element, std::string_view key) {
    return TimeUtils::ToDateTime(Field(element, key, &Json::is_number_integer, "a whole number").get<std::int64_t>());
}

EmailData ReadMail(const Json& element) {
    if (!element.is_object())
        throw std::runtime_error(ServicesTexts::CommandNotJson.data());
    EmailData mail;
    mail.id = IntField(element, ServicesTexts::MailKey::Id);
    mail.title = TextField(element, ServicesTexts::MailKey::Title);
    mail.content = TextField(element, ServicesTexts::ReplyKey::Content);
    mail.state = IntField(element, ServicesTexts::MailKey::State);
    mail.itemDatas = EmailManager::MailRewards(mail.id, TextField(element, ServicesTexts::ReplyKey::Reward));
    mail.sendDate = TimeField(element, ServicesTexts::MailKey::SendTime);
    mail.expirationDate = TimeField(element, ServicesTexts::MailKey::ExpireTime);
    return mail;
}

bool IsConfigured(ConfResTypeEnum type, int id) {
    const ConfigManger& config = ConfigManger::Instance();
    // Every type other than RESOUCE is looked up as goods, so the caller must have ruled out other
    // kinds first, as MailReward does.
    if (type == ConfResTypeEnum::RESOUCE)
        return config.GetConfResourceById(static_cast<ConfResourceEnum>(id)) != nullptr;
    return config.GetConfGoodsById(static_cast<ConfGoodsEnum>(id)) != nullptr;
}

// The item of one entry, or why it cannot be granted.
std::optional<ItemData> MailReward(std::string_view entry, std::string_view& problem) {
    std::vector<std::string_view> parts = Split(entry, StateTexts::RewardPartSeparator);
    std::optional<int> type, id, count;
    // With any other number of parts the three values stay empty and the entry fails as badly
    // formatted. The checks below run in this order because each dereferences or casts what the
    // earlier ones have established.
    if (parts.size() == 3) {
        type = Utility::TryParseInt(parts[0]);
        id = Utility::TryParseInt(parts[1]);
        count = Utility::TryParseInt(parts[2]);
    }
    if (!type || !id || !count)
        problem = ServicesTexts::BadRewardFormat;
    else if (*type != EnumValue(ConfResTypeEnum::RESOUCE) && *type != EnumValue(ConfResTypeEnum::GOODS))
        problem = ServicesTexts::BadRewardKind;
    else if (*count <= 0)
        problem = ServicesTexts::BadRewardCount;
    else if (!IsConfigured(static_cast<ConfResTypeEnum>(*type), *id))
        problem = ServicesTexts::BadRewardId;
    else
        return ItemData(static_cast<ConfResTypeEnum>(*type), *id, *count);
    return std::nullopt;
}

}  // namespace

std::vector<ItemData> EmailManager::MailRewards(int mailId, std::string_view rewardText) {
    std::vector<ItemData> items;
    if (rewardText.empty())
        return items;
    for (std::string_view entry : Split(rewardText, StateTexts::RewardEntrySeparator)) {
        // An empty piece, such as the one after a trailing separator, is passed over without an
        // error line.
        if (entry.empty())
            continue;
        std::string_view problem;
        if (std::optional<ItemData> item = MailReward(entry, problem))
            items.push_back(*item);
        else
            BaseDebug::LogError(fmt::format(ServicesTexts::LogBadMailReward, mailId, entry, problem));
    }
    return items;
}

std::vector<EmailData> EmailManager::PaserEmailDatas(const Json& list) {
    // This check comes before the clear, so an answer that is not a list leaves the kept mails as
    // they were.
    if (!list.is_array())
        throw std::runtime_error(fmt::format(ServicesTexts::CommandNoField, ServicesTexts::ReplyKey::MailListPath, "a list"));
    emailDataDic.clear();
    std::vector<EmailData> mails;
    for (std::size_t index = 0; index < list.size(); ++index) {
        try {
            EmailData mail = ReadMail(list[index]);
            // Added to the answer before the id is tested, which is why a repeated mail is still
            // returned. emplace does not overwrite, and the throw below only leads to the log line
            // in the catch.
            mails.push_back(mail);
            if (!emailDataDic.emplace(mail.id, mail).second)
                throw std::runtime_error(fmt::format(ServicesTexts::BadMailRepeated, mail.id));
        } catch (const std::runtime_error& error) {
            BaseDebug::LogError(fmt::format(ServicesTexts::LogBadMail, index, error.what()));
        }
    }
    SortEmails(mails);
    return mails;
}

std::vector<EmailData> EmailManager::GetEmailDatas() const {
    std::vector<EmailData> mails;
    for (const auto& [id, mail] : emailDataDic)
        mails.push_back(mail);
    SortEmails(mails);
    return mails;
}

bool EmailManager::HasEmailUnread() const {
    // State 0 is what counts as unread.
    return std::any_of(emailDataDic.begin(), emailDataDic.end(), [](const auto& entry) { return entry.second.state == 0; });
}

// An id that is not kept is ignored.
void EmailManager::ChangeEmailState(int id, int state) {
    if (auto found = emailDataDic.find(id); found != emailDataDic.end())
        found->second.state = state;
}

void EmailManager::SortEmails(std::vector<EmailData>& mails) {
    // The lower state comes first, then the later send date. State 1 from day 3, state 0 from day
    // 1 and state 0 from day 2 come out as day 2, day 1, day 3. Equal mails keep their incoming
    // order.
    std::stable_sort(mails.begin(), mails.end(), [](const EmailData& a, const EmailData& b) {
        if (a.state != b.state)
            return a.state < b.state;
        return a.sendDate > b.sendDate;
    });
}

}  // namespace Pellagon
