#pragma once

#include <string_view>

// Fixed texts of the HTTP transport. None names the address, which may carry a secret.
namespace Pellagon::Platform::Net::NetTexts {

inline constexpr std::string_view MalformedUrl = "the address is not a valid URL";
inline constexpr std::string_view RefusedScheme = "only https:// addresses are allowed";
inline constexpr std::string_view RefusedHost = "only 127.0.0.1 may be reached here";
inline constexpr std::string_view ReplyTooLarge = "the reply is larger than {} bytes";
inline constexpr std::string_view BadStatus = "HTTP status {}";
inline constexpr std::string_view TransferSetupFailed = "the transfer could not be set up";
inline constexpr std::string_view Loopback = "127.0.0.1";
inline constexpr std::string_view Https = "https";
inline constexpr std::string_view Http = "http";
inline constexpr const char* AllowedProtocols = "http,https";

}  // namespace Pellagon::Platform::Net::NetTexts
