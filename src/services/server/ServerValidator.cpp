/*
 * Sends the game server's commands as signed text and passes the data object of each reply to a
 * handler. The public calls build their fields with UserCommand or DeviceCommand; Send then
 * settles whether there is a channel and whether its address is acceptable, and SendCommand signs,
 * posts and unpacks. Handlers report a bad reply by throwing, which SendCommand turns into a log
 * line and the failure callback. The channel is read from the settings once, and the time of the
 * last mail request is shared by CheckEmail and GetEmailList.
 */
#include "services/server/ServerValidator.h"

#include "career/GameLogic.h"
#include "foundation/config/AppSettings.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/core/RoundGate.h"
#include "foundation/util/hollin/CodecUtils.h"
#include "platform/Device.h"
#include "platform/EngineLog.h"
#include "services/ServicesTexts.h"
#include "services/http/HttpService.h"
#include "services/server/EmailManager.h"
#include "state/FastLink.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Pellagon {
namespace {

using Json = nlohmann::json;
namespace Key = ServicesTexts::CommandKey;
namespace Reply = ServicesTexts::ReplyKey;

// Used only to compare keys; the text that is sent keeps its own case.
std::string LowerAscii(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

std::string ValueText(const ServerValidator::Value& value) {
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    return std::get<std::string>(value);
}

// The id is taken from the fields themselves, so the log names the command really sent. Fields
// without a whole-number id throw straight to the caller, before anything is posted.
CommandMessageID CommandId(const ServerValidator::Fields& data) {
    for (const auto& [key, value] : data)
        if (key == Key::MsgId && std::holds_alternative<int>(value))
            return static_cast<CommandMessageID>(std::get<int>(value));
    throw std::invalid_argument(fmt::format(ServicesTexts::CommandNoField, Key::MsgId, "a whole number"));
}

bool IsMailCommand(CommandMessageID id) { return id == CommandMessageID::MailList || id == CommandMessageID::MailRead; }

// A mail command's failure is an error: the mailbox shows it. The checks only leave an info line.
void LogFailure(CommandMessageID id, std::string_view why) {
    const std::string line = fmt::format(ServicesTexts::LogCommandFailed, EnumToString(id), why);
    if (IsMailCommand(id))
        BaseDebug::LogError(line);
    else
        Platform::EngineLog::Info(line);
}

void RunFailure(const ServerValidator::Failure& failCallback) {
    if (!failCallback)
        return;
    // Callers' failure code runs inside transport or gate callbacks, so an exception is logged
    // here and goes no further.
    try {
        failCallback();
    } catch (const std::exception& error) {
        BaseDebug::LogException(error);
    }
}

const Json& Required(const Json& data, std::string_view key, bool (Json::*isKind)() const noexcept,
                     std::string_view kind) {
    // The reference returned points into data and is valid only as long as the reply is.
    auto found = data.find(key);
    if (found == data.end() || !((*found).*isKind)())
        throw std::runtime_error(fmt::format(ServicesTexts::CommandNoField, key, kind));
    return *found;
}

int IntOf(const Json& data, std::string_view key) {
    return Required(data, key, &Json::is_number_integer, "a whole number").get<int>();
}

std::string TextOf(const Json& data, std::string_view key) {
    return Required(data, key, &Json::is_string, "a text").get<std::string>();
}

const Json& AtPath(const Json& data, std::string_view path, bool (Json::*isKind)() const noexcept,
                   std::string_view kind) {
    // The path is a JSON pointer, so it can reach nested values, where Required looks only at the
    // object's own members. Testing contains first turns a missing step into the same error text
    // as a wrong type.
    const Json::json_pointer pointer{std::string(path)};
    if (!data.contains(pointer) || !(data.at(pointer).*isKind)())
        throw std::runtime_error(fmt::format(ServicesTexts::CommandNoField, path, kind));
    return data.at(pointer);
}

// A mail command's result code; anything but 0 is a failure.
void RequireSuccess(const Json& data) {
    const int code = IntOf(data, Reply::Code);
    if (code != 0)
        throw std::runtime_error(fmt::format(ServicesTexts::CommandCode, code));
}

// A successful mail list's elements.
const Json& MailList(const Json& data) {
    // The code is checked first, so a refused command is reported by its code and not as a missing
    // list.
    RequireSuccess(data);
    return AtPath(data, Reply::MailListPath, &Json::is_array, "a list");
}

// For the log only: a missing or mistyped code gives a placeholder instead of throwing.
std::string CodeText(const Json& data) {
    auto code = data.find(Reply::Code);
    return code != data.end() && code->is_number_integer() ? std::to_string(code->get<std::int64_t>())
                                                           : std::string(ServicesTexts::NoCode);
}

}  // namespace

std::string ServerValidator::CommandText(const Fields& data) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const auto& [key, value] : data)
        pairs.emplace_back(key, ValueText(value));
    // Keys are ordered without regard to case: "B" and "a" come out as a, B, where plain byte
    // order would put B first. The sort is stable, so keys that differ only in case stay in the
    // order given. The signature is taken over this text, so changing the order changes the
    // signature too.
    std::stable_sort(pairs.begin(), pairs.end(),
                     [](const auto& a, const auto& b) { return LowerAscii(a.first) < LowerAscii(b.first); });
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty())
            text.append(ServicesTexts::CommandSeparator);
        text.append(fmt::format(fmt::runtime(ServicesTexts::CommandPairFormat), key, value));
    }
    return text;
}

std::string ServerValidator::SignedBody(const Fields& data, std::string_view signKey) {
    const std::string text = CommandText(data);
    // The key is appended only for the digest and does not appear in the body. The digest covers
    // the text before SignStart, not SignStart itself.
    const std::string signature = Hollin::CodecUtils::Hex(Hollin::CodecUtils::Md5(text + std::string(signKey)));
    return text + std::string(ServicesTexts::SignStart) + signature;
}

void ServerValidator::SendCommand(const Fields& data, Handler handler, Failure failCallback, std::string_view url) {
    const CommandMessageID id = CommandId(data);
    const std::optional<Channel>& channel = ServerChannel();
    // The key comes from the channel even though the address is a parameter, so no command can be
    // signed without one.
    if (!channel)
        return Refuse(id, ServicesTexts::CommandOff, std::move(failCallback));
    const std::string name = EnumToString(id);
    CrashLogManager::Instance().LogSendCommond(name);
    const std::string body = SignedBody(data, channel->key);
    CrashLogManager::Instance().LogSendCommondDetail(name, fmt::format(ServicesTexts::CommandSentDetail, body.size()));
    // The callback captures the id and the two callbacks but not this validator, so the answer
    // does not depend on its state.
    HttpService::Instance().AsyncPost(
        url, ServicesTexts::LogContentType, std::string_view(body),
        [id, handler = std::move(handler), failCallback = std::move(failCallback)](
            bool result, const std::string& response, const std::string&) {
            const std::string name = EnumToString(id);
            CrashLogManager::Instance().LogCommondBack(name);
            if (!result) {
                LogFailure(id, ServicesTexts::CommandNoAnswer);
                return RunFailure(failCallback);
            }
            // With exceptions turned off, text that is not JSON parses to a discarded value. That
            // is not an object, so it falls into the unusable branch below.
            Json reply = Json::parse(response, nullptr, false);
            const bool usable = reply.is_object() && reply.contains(Reply::Data) && reply[Reply::Data].is_object();
            // Only the result code and the reply's size are recorded, not its content.
            CrashLogManager::Instance().LogCommondBackDetail(
                name, fmt::format(ServicesTexts::CommandBackDetail, usable ? CodeText(reply[Reply::Data]) : ServicesTexts::NoCode,
                                  response.size()));
            if (!usable) {
                // Never the parser's message: it quotes the reply.
                LogFailure(id, reply.is_object() ? ServicesTexts::CommandNoData : ServicesTexts::CommandNotJson);
                return RunFailure(failCallback);
            }
            // Whatever the handler throws counts as a failed command. That includes exceptions
            // from the caller's success callback, which runs inside the handler, so a caller can
            // see its failure callback after its success callback has begun.
            try {
                handler(reply[Reply::Data]);
            } catch (const std::exception& error) {
                LogFailure(id, error.what());
                RunFailure(failCallback);
            }
        },
        timeoutSeconds_);
}

const std::optional<ServerValidator::Channel>& ServerValidator::ServerChannel() {
    if (channelRead_)
        return channel_;
    // Set before reading, so a missing channel is remembered as well: the error line appears once,
    // and settings changed later are not picked up.
    channelRead_ = true;
    std::optional<std::string> url = AppSettings::Endpoint(ServicesTexts::GameServerEndpointMember);
    std::optional<std::string> key = AppSettings::Text(ServicesTexts::GameServerKeyMember);
    if (key && key->empty())
        BaseDebug::LogError(fmt::format(ServicesTexts::LogServerNoKey, ServicesTexts::GameServerKeyMember));
    if (url && key && !key->empty())
        channel_ = Channel{std::move(*url), std::move(*key)};
    return channel_;
}

ServerValidator::Fields ServerValidator::UserCommand(CommandMessageID id) {
    // The id has to be stored as a number, because CommandId searches for a whole-number value
    // under this key.
    return {{std::string(Key::MsgId), EnumValue(id)}, {std::string(Key::Uuid), GameLogic::GameMgr().GetUuid()}};
}

ServerValidator::Fields ServerValidator::DeviceCommand(CommandMessageID id) {
    Fields fields = UserCommand(id);
    fields.emplace_back(std::string(Key::Version), Platform::Device::AppVersion());
    // Every platform other than Android is sent under the one other name.
    const bool android = Platform::Device::PlatformName() == ServicesTexts::AndroidPlatformName;
    fields.emplace_back(std::string(Key::Platform),
                        std::string(android ? ServicesTexts::PlatformAndroid : ServicesTexts::PlatformOther));
    return fields;
}

void ServerValidator::Send(const Fields& data, Handler handler, Failure failCallback, bool needsVerifiedPeer) {
    const std::optional<Channel>& channel = ServerChannel();
    if (!channel)
        return Refuse(CommandId(data), ServicesTexts::CommandOff, std::move(failCallback));
    // Commands whose answer unlocks or restricts something ask for this: an address that does not
    // start with the https scheme is refused before anything is sent.
    if (needsVerifiedPeer && !channel->url.starts_with(ServicesTexts::HttpsScheme))
        return Refuse(CommandId(data), ServicesTexts::CommandNotVerified, std::move(failCallback));
    SendCommand(data, std::move(handler), std::move(failCallback), channel->url);
}

void ServerValidator::Refuse(CommandMessageID id, std::string_view why, Failure failCallback) {
    // Posted so that the failure callback runs after the call has returned, as it does for a real
    // failure. `why` is held as a view, so it must refer to text that lasts, such as the
    // ServicesTexts constants. A refusal is an info line even for mail commands, unlike
    // LogFailure's errors.
    RoundGate::Post([id, why, failCallback = std::move(failCallback)] {
        Platform::EngineLog::Info(fmt::format(ServicesTexts::LogCommandFailed, EnumToString(id), why));
        RunFailure(failCallback);
    });
}

void ServerValidator::CheckGameUpdate(std::function<void(int, std::string, std::string)> onUpdate) {
    Send(DeviceCommand(CommandMessageID::GameUpdate), [onUpdate = std::move(onUpdate)](const Json& data) {
        // At level 0 or below the content and the link are not read, so a reply without them is
        // fine when there is no update. A failed check leaves only its log line, as no failure
        // callback is given.
        const int level = IntOf(data, Reply::UpdateLevel);
        if (level <= 0 || !onUpdate)
            return;
        onUpdate(level, TextOf(data, Reply::Content), TextOf(data, Reply::Link));
    }, {});
}

void ServerValidator::OpenGm(std::function<void(bool)> callback) {
    Send(DeviceCommand(CommandMessageID::VersionCheck), [callback = std::move(callback)](const Json& data) {
        // Only the value 1 grants; any other number calls back with false. When the command fails
        // the callback is not called, so the caller must start from not granted.
        const bool granted = IntOf(data, Reply::Permission) == 1;
        if (callback)
            callback(granted);
    }, {}, true);
}

void ServerValidator::CheckRegion(std::function<void()> onRestricted) {
    Send(DeviceCommand(CommandMessageID::IsRestrictedRegion), [onRestricted = std::move(onRestricted)](const Json& data) {
        // The field is checked before the callback is, so a reply without it is logged even when
        // nobody listens.
        if (Required(data, Reply::Restricted, &Json::is_boolean, "true or false").get<bool>() && onRestricted)
            onRestricted();
    }, {}, true);
}

void ServerValidator::CheckEmail(std::function<void(bool)> checkCallback) {
    // A kept unread mail answers at once, inside this call and without a request.
    if (EmailManager::Instance().HasEmailUnread()) {
        checkCallback(true);
        return;
    }
    const DateTime now = TimeBase::UtcNow();
    if (lastCheckEmailTime) {
        // The cast drops fractions of a second, and a wait of exactly CHECK_TIME_GAP passes.
        // Within the gap the callback is not called at all.
        const auto since = std::chrono::duration_cast<std::chrono::seconds>(now - *lastCheckEmailTime).count();
        if (since < CHECK_TIME_GAP) {
            Platform::EngineLog::Info(fmt::format(ServicesTexts::LogMailGap, since, CHECK_TIME_GAP - since));
            return;
        }
    }
    // Recorded before the send, so a request that fails also starts the gap.
    lastCheckEmailTime = now;
    // The callback is copied, not moved, because the success and the failure closures both need
    // it.
    Send(UserCommand(CommandMessageID::MailList), [checkCallback](const Json& data) {
        if (!FastLink::RoleData())
            return;
        const Json& mails = MailList(data);
        // An empty list is not parsed, so the kept mails stay; GetEmailList parses it and clears
        // them.
        if (!mails.empty())
            EmailManager::Instance().PaserEmailDatas(mails);
        checkCallback(EmailManager::Instance().HasEmailUnread());
    }, [checkCallback] { checkCallback(false); });
}

void ServerValidator::GetEmailList(std::function<void(std::vector<EmailData>)> successCallback, Failure failCallback) {
    // This call ignores the gap but restarts it, so a CheckEmail soon afterwards sends nothing.
    lastCheckEmailTime = TimeBase::UtcNow();
    Send(UserCommand(CommandMessageID::MailList), [successCallback = std::move(successCallback)](const Json& data) {
        successCallback(EmailManager::Instance().PaserEmailDatas(MailList(data)));
    }, std::move(failCallback));
}

void ServerValidator::ReadEmail(int mailId, std::function<void(std::vector<ItemData>)> successCallback,
                                Failure failCallback) {
    Fields fields = UserCommand(CommandMessageID::MailRead);
    fields.emplace_back(std::string(Key::MailId), mailId);
    Send(fields, [mailId, successCallback = std::move(successCallback)](const Json& data) {
        // The role may have gone while the answer was under way. Throwing makes the failure
        // callback run, where CheckEmail returns silently.
        if (!FastLink::RoleData())
            throw std::runtime_error(fmt::format(ServicesTexts::CommandNoRole, mailId));
        RequireSuccess(data);
        // Entries that cannot be granted are dropped by MailRewards, so success may come with an
        // empty list. The kept mail's state is not changed here; that is left to ChangeEmailState.
        successCallback(EmailManager::MailRewards(mailId, AtPath(data, Reply::RewardPath, &Json::is_string, "a text").get<std::string>()));
    }, std::move(failCallback));
}

}  // namespace Pellagon
