#pragma once

#include <string_view>

// Fixed texts of the mailbox and its mail panel.
namespace Pellagon::MailScreenTexts {

inline constexpr std::string_view EmailUIName = "EmailUI";
inline constexpr std::string_view EmailOpenUIName = "EmailOpenUI";
inline constexpr std::string_view EmailItemName = "EmailItem";
inline constexpr std::string_view CloseBtn = "closeBtn";
inline constexpr std::string_view ReceiveBtn = "receiveBtn";
inline constexpr std::string_view ReceivedBtn = "receivedBtn";
inline constexpr std::string_view ItemBtn = "itemBtn";

// The send date of a row, in UTC.
inline constexpr std::string_view SendDateFormat = "{:%Y-%m-%d %H:%M}";

inline constexpr std::string_view GreetingKey = "mail_greeting";       // {0}: the role's name
inline constexpr std::string_view ExpiryKey = "mail_expiry";           // {0}: whole days
inline constexpr std::string_view ReceivedTipKey = "tip_mail_received";
inline constexpr std::string_view ClaimFailedTipKey = "tip_mail_claim_failed";

inline constexpr std::string_view ListFailed = "EmailUI: the mail list could not be fetched; the mailbox shows no mail";
inline constexpr std::string_view ReadFailed =
    "EmailOpenUI: mail {} could not be claimed; it is unread again and its rewards were not granted";

}  // namespace Pellagon::MailScreenTexts
