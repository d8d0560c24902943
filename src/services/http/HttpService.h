#pragma once

#include "foundation/core/SceneSingleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// The app's small asynchronous HTTP utility over the services' transport. Every form returns at
// once; its callback runs later on the main thread, exactly once, in the order the transfers
// finish: (true, body, error) on a 2xx status, else (false, "", what went wrong). A failed POST is
// also a warning, or a debug line when it repeats the last failure's address and error. Headers
// are "name: value" entries; an entry without a colon fails the request before anything is sent.
// Main thread only.
class HttpService : public SceneSingleton<HttpService> {
public:
    using HttpResponseCallback = std::function<void(bool result, const std::string& response, const std::string& error)>;
    using Headers = std::vector<std::string>;
    using Bytes = std::span<const std::uint8_t>;

    // The time-out of the game's own channels, in seconds.
    static constexpr int kChannelTimeoutSeconds = 15;

    void AsyncGet(std::string_view url, HttpResponseCallback callback, int timeout);
    void AsyncGet(std::string_view url, const Headers& headers, HttpResponseCallback callback, int timeout);

    void AsyncPost(std::string_view url, std::string_view data, HttpResponseCallback callback, int timeout);
    void AsyncPost(std::string_view url, Bytes data, HttpResponseCallback callback, int timeout);
    void AsyncPost(std::string_view url, std::string_view contentType, std::string_view data,
                   HttpResponseCallback callback, int timeout);
    void AsyncPost(std::string_view url, std::string_view contentType, Bytes data, HttpResponseCallback callback,
                   int timeout);
    void AsyncPost(std::string_view url, const Headers& headers, std::string_view data, HttpResponseCallback callback,
                   int timeout);
    void AsyncPost(std::string_view url, const Headers& headers, Bytes data, HttpResponseCallback callback,
                   int timeout);
    void AsyncPost(std::string_view url, std::string_view contentType, const Headers& headers, std::string_view data,
                   HttpResponseCallback callback, int timeout);
    void AsyncPost(std::string_view url, std::string_view contentType, const Headers& headers, Bytes data,
                   HttpResponseCallback callback, int timeout);

private:
    struct Failure {
        std::string url;
        std::string error;
        bool operator==(const Failure&) const = default;
    };

    void AsyncGetInner(std::string_view url, const Headers& headers, HttpResponseCallback callback, int timeout);
    void AsyncPostInner(std::string_view url, std::optional<std::string_view> contentType, const Headers& headers,
                        std::string body, HttpResponseCallback callback, int timeout);
    // An answer that finds the service gone (its scene object destroyed) is dropped.
    std::weak_ptr<HttpService> Self();
    void WarnPostFailed(Failure failure);

    std::optional<Failure> lastPostFailure_;
};

}  // namespace Pellagon
