#pragma once

#include "fakes/services/LoopbackServer.h"
#include "fakes/services/ServerChecks.h"
#include "services/ServicesTexts.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Pellagon::Testing {

// The event-log server on 127.0.0.1 over plain HTTP. It checks every record with code of its own:
// the content type, the opening text, the signature (compared in constant time) and, when the test
// names them, the seven device fields after the type. It keeps each arrival with its time.
class FakeEventLogServer {
public:
    using Clock = std::chrono::steady_clock;

    struct Arrival {
        std::vector<std::string> fields;  // the record split at the separator, type first
        Clock::time_point at;
        std::string problem;  // empty for a record that verifies
    };

    explicit FakeEventLogServer(std::string key) : key_(std::move(key)) {
        server_.Routes().Post("/log", [this](const httplib::Request& request, httplib::Response& response) {
            Arrive(request);
            std::this_thread::sleep_for(Delay());
            std::lock_guard lock(mutex_);
            response.status = status_;
        });
        server_.Start();
    }

    std::string Url() const { return server_.Url("/log"); }

    void ExpectDeviceFields(std::vector<std::string> fields) {
        std::lock_guard lock(mutex_);
        deviceFields_ = std::move(fields);
    }
    void Answer(int status, std::chrono::milliseconds delay = {}) {
        std::lock_guard lock(mutex_);
        status_ = status;
        delay_ = delay;
    }

    std::vector<Arrival> Arrivals() const {
        std::lock_guard lock(mutex_);
        return arrivals_;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return arrivals_.size();
    }
    // Waits (without running frames) until `count` records have arrived; whether they did.
    bool WaitFor(std::size_t count, std::chrono::milliseconds limit = std::chrono::seconds(5)) const {
        const auto end = Clock::now() + limit;
        while (Count() < count) {
            if (Clock::now() > end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The values after the fixed fields of each arrival, in order.
    std::vector<std::vector<std::string>> Values() const {
        std::vector<std::vector<std::string>> values;
        for (const Arrival& arrival : Arrivals())
            values.emplace_back(arrival.fields.begin() + std::min(arrival.fields.size(), kFixed), arrival.fields.end());
        return values;
    }

private:
    static constexpr std::size_t kFixed = ServicesTexts::LogFixedFieldCount;

    std::chrono::milliseconds Delay() const {
        std::lock_guard lock(mutex_);
        return delay_;
    }

    void Arrive(const httplib::Request& request) {
        Arrival arrival{{}, Clock::now(), {}};
        arrival.problem = Check(request, arrival.fields);
        std::lock_guard lock(mutex_);
        arrivals_.push_back(std::move(arrival));
    }

    std::string Check(const httplib::Request& request, std::vector<std::string>& fields) const {
        if (request.get_header_value("Content-Type") != ServicesTexts::LogContentType)
            return "content type " + request.get_header_value("Content-Type");
        std::string_view body = request.body;
        if (!body.starts_with(ServicesTexts::LogDataStart))
            return "no opening text";
        body.remove_prefix(ServicesTexts::LogDataStart.size());
        const std::size_t mark = body.rfind(ServicesTexts::SignStart);
        if (mark == std::string_view::npos)
            return "no signature";
        const std::string record(body.substr(0, mark));
        const std::string_view signature = body.substr(mark + ServicesTexts::SignStart.size());
        const std::string expected = Md5Hex(record + key_);
        if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0)
            return "bad signature";
        fields = Split(record);
        if (fields.size() < kFixed)
            return "only " + std::to_string(fields.size()) + " fields";
        std::lock_guard lock(mutex_);
        if (!deviceFields_.empty() && !std::equal(deviceFields_.begin(), deviceFields_.end(), fields.begin() + 1))
            return "device fields differ";
        return "";
    }

    static std::vector<std::string> Split(std::string_view record) {
        std::vector<std::string> fields;
        for (std::size_t at = 0;;) {
            const std::size_t found = record.find(ServicesTexts::LogDataPoint, at);
            fields.emplace_back(record.substr(at, found - at));
            if (found == std::string_view::npos)
                return fields;
            at = found + ServicesTexts::LogDataPoint.size();
        }
    }

    std::string key_;
    mutable std::mutex mutex_;
    int status_ = 200;
    std::chrono::milliseconds delay_{};
    std::vector<std::string> deviceFields_;
    std::vector<Arrival> arrivals_;
    LoopbackServer server_;  // last: its threads stop before the members above go
};

}  // namespace Pellagon::Testing
