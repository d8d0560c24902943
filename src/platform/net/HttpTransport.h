#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Pellagon::Platform::Net {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;  // name and value, sent in this order
    std::string body;                                          // a POST's raw upload
    long timeoutSeconds = 0;
};

struct HttpReply {
    bool ok = false;    // the transfer completed with a 2xx status
    long status = 0;    // 0 when no answer came
    std::string body;   // only when ok
    std::string error;  // what went wrong; empty when ok
};

// HTTP transfers on one network thread of their own (libcurl's multi interface), started by the
// first request and joined by Shutdown or the destructor. Each request answers exactly once,
// through the options' post, in the order the transfers finish; nothing answers after Shutdown.
// Peers and hosts are verified with TLS 1.2 at least. Only https:// addresses are taken, and plain
// http:// to 127.0.0.1 only when the options allow it. Safe from any thread.
class HttpTransport {
public:
    using Post = std::function<void(std::function<void()>)>;

    struct Options {
        std::string caFile;               // the trusted certificates; empty: the system's store
        bool allowPlainLoopback = false;  // http:// to 127.0.0.1
        bool loopbackOnly = false;        // tests: every host but 127.0.0.1 is refused
        std::size_t maxReplyBytes = std::size_t{4} << 20;
        Post post;                        // how an answer reaches the thread that waits for it
    };

    explicit HttpTransport(Options options);
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Returns at once. A request the transport refuses (a malformed or refused address) answers
    // like a failed transfer, without reaching the network.
    void Send(HttpRequest request, std::function<void(const HttpReply&)> done);

    // Requests sent whose answer has not run yet; 0 after Shutdown.
    std::size_t Pending() const;

    // Drops every waiting transfer without an answer and joins the network thread. Later requests
    // are dropped too.
    void Shutdown();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Pellagon::Platform::Net
