#pragma once

#include "fakes/services/TestCertificate.h"

#include <httplib.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace Pellagon::Testing {

// An HTTP server on 127.0.0.1 (HTTPS with a test certificate) that the test sets up with its
// routes, then starts; it listens on threads of its own until it is destroyed.
class LoopbackServer {
public:
    LoopbackServer() : server_(std::make_unique<httplib::Server>()), scheme_("http") {}
    explicit LoopbackServer(const TestCertificate& certificate)
        : server_(std::make_unique<httplib::SSLServer>(certificate.Cert(), certificate.Key())), scheme_("https") {}
    ~LoopbackServer() {
        server_->stop();
        if (thread_.joinable())
            thread_.join();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Routes are added before Start.
    httplib::Server& Routes() { return *server_; }

    void Start() {
        // Headers and body go out in separate writes; without this the body waits for an ack.
        server_->set_tcp_nodelay(true);
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0)
            throw std::runtime_error("loopback server: cannot bind 127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
        while (!server_->is_running())
            std::this_thread::yield();
    }

    std::string Url(std::string_view path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

private:
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = 0;
    std::thread thread_;
};

}  // namespace Pellagon::Testing
