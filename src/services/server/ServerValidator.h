#pragma once

#include "foundation/config/NamedEnum.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/TimeBase.h"
#include "services/http/HttpService.h"
#include "state/EmailData.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Pellagon {

PELLAGON_NAMED_ENUM(CommandMessageID, (GameUpdate, 1), (VersionCheck, 2), (IsRestrictedRegion, 100), (MailList, 102),
                    (MailRead, 103))

// The client of the game server: each command's fields are joined in key order, signed with the
// shared key and posted; the reply's data object goes to the command's handler. The endpoint and
// the key are settings: without them the channel is off. A mail command always ends in exactly one
// answer; the update, permission and region checks answer only what the server granted, and the
// permission and region only over HTTPS. Main thread only.
class ServerValidator : public Singleton<ServerValidator> {
public:
    using Value = std::variant<int, std::string>;
    using Fields = std::vector<std::pair<std::string, Value>>;
    using Handler = std::function<void(const nlohmann::json& data)>;
    using Failure = std::function<void()>;

    static constexpr int CHECK_TIME_GAP = 300;

    // Posts the signed command to url. handler gets the reply's data object; failCallback (may be
    // empty) runs instead, after one line naming the command, when no usable answer comes: a
    // failed transfer, a reply that is not a JSON object with its data object, or a handler that
    // throws.
    void SendCommand(const Fields& data, Handler handler, Failure failCallback, std::string_view url);

    // onUpdate runs only for an offered update (level above 0).
    void CheckGameUpdate(std::function<void(int level, std::string content, std::string link)> onUpdate);
    void OpenGm(std::function<void(bool granted)> callback);
    // onRestricted runs only when the server flags the device's region.
    void CheckRegion(std::function<void()> onRestricted);
    // Whether there is unread mail; no answer while the last list is less than CHECK_TIME_GAP
    // seconds old and no kept mail is unread, nor when no role is loaded when the reply comes.
    void CheckEmail(std::function<void(bool)> checkCallback);
    void GetEmailList(std::function<void(std::vector<EmailData>)> successCallback, Failure failCallback);
    void ReadEmail(int mailId, std::function<void(std::vector<ItemData>)> successCallback, Failure failCallback);

    // The fields of the update, permission and region checks: the id, the device's user id, the
    // app version and the platform.
    static Fields DeviceCommand(CommandMessageID id);
    // The fields as key=value pairs in the order of their lower-case keys.
    static std::string CommandText(const Fields& data);
    // The command text, the signature's opening text and the signature.
    static std::string SignedBody(const Fields& data, std::string_view signKey);

    // Tests: a shorter time-out.
    void SetTimeout(int seconds) { timeoutSeconds_ = seconds; }

private:
    friend class Singleton<ServerValidator>;
    ServerValidator() = default;

    struct Channel {
        std::string url;
        std::string key;
    };

    const std::optional<Channel>& ServerChannel();
    static Fields UserCommand(CommandMessageID id);
    // Sends to the endpoint of the settings; a command that needs a verified peer goes only over HTTPS.
    void Send(const Fields& data, Handler handler, Failure failCallback, bool needsVerifiedPeer = false);
    // The command's failure, on a later frame, as a reply would come.
    static void Refuse(CommandMessageID id, std::string_view why, Failure failCallback);

    bool channelRead_ = false;
    std::optional<Channel> channel_;
    std::optional<DateTime> lastCheckEmailTime;  // none before the first list
    int timeoutSeconds_ = HttpService::kChannelTimeoutSeconds;
};

}  // namespace Pellagon
