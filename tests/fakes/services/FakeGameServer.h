/*
 * Runs a POST route on a loopback server for tests of code that sends commands. Each request goes
 * through Check, which parses and verifies it; one that passes is answered by the test's script
 * for that command or else by Reply, from the mailbox and the data set, and each is recorded as an
 * Arrival. The server's threads and the test share scripts, data, mails and arrivals under one
 * mutex. A script, data or a mail has to be set before the command it is meant for arrives.
 */
#pragma once

#include "fakes/services/LoopbackServer.h"
#include "fakes/services/ServerChecks.h"
#include "services/ServicesTexts.h"

#include <nlohmann/json.hpp>
#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon::Testing {

// The game server on 127.0.0.1 (HTTPS when given a certificate). It checks every command with code
// of its own: the content type, the signature (in constant time; 403 when it differs), the key
// order and the command's field set (400 for either). It answers the update, permission and
// region checks with the data the test sets, keeps a mailbox whose rewards a mail's first read
// grants, and answers any command as the test scripts it instead: another status, a raw body, a
// delay.
class FakeGameServer {
public:
    // One received command as Check left it. The status is the result of the checks, not the one
    // sent: a command scripted to answer 500 is still recorded with 200. The command stays 0 when
    // a check refuses before the id is read.
    struct Arrival {
        int command = 0;
        std::map<std::string, std::string> fields;
        std::string problem;  // empty for a command that verifies
        int status = 0;
    };
    struct Mail {
        int id = 0;
        std::string title;
        std::string content;
        int state = 0;
        std::string reward;
        long long sendTime = 0;
        long long expireTime = 0;
    };
    // Stands in for the whole work of Reply, not just its text: a scripted mail read leaves the
    // mail unread and its reward ungranted. It holds for each later command of that number until
    // Script replaces it.
    struct Scripted {
        int status = 200;
        std::optional<std::string> body;  // the whole reply as it stands
        std::chrono::milliseconds delay{};
    };

    // Start runs in the body, once the members its handler uses have been built.
    explicit FakeGameServer(std::string key) : key_(std::move(key)) { Start(); }
    FakeGameServer(std::string key, const TestCertificate& certificate) : key_(std::move(key)), server_(certificate) {
        Start();
    }
    // Ends a scripted delay early, since a handler still waiting would hold up the server's own
    // destruction. The flag is set under the lock so that a handler about to wait cannot miss it.
    ~FakeGameServer() {
        {
            std::lock_guard lock(mutex_);
            released_ = true;
        }
        release_.notify_all();
    }

    std::string Url() const { return server_.Url("/command"); }

    // The data object of an update, permission or region answer.
    void SetData(int command, nlohmann::json data) {
        std::lock_guard lock(mutex_);
        // Has an effect for commands 1, 2 and 100 only: Reply builds 102 and 103 from the mailbox,
        // and other numbers are refused.
        data_[command] = std::move(data);
    }
    void Script(int command, Scripted scripted) {
        std::lock_guard lock(mutex_);
        scripts_[command] = std::move(scripted);
    }
    void AddMail(Mail mail) {
        std::lock_guard lock(mutex_);
        mails_.push_back(std::move(mail));
    }

    std::vector<Arrival> Arrivals() const {
        std::lock_guard lock(mutex_);
        return arrivals_;
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex_);
        return arrivals_.size();
    }

private:
    void Start() {
        server_.Routes().Post("/command", [this](const httplib::Request& request, httplib::Response& response) {
            Arrival arrival;
            arrival.status = Check(request, arrival);
            std::optional<Scripted> scripted;
            std::string body;
            {
                // One hold of the lock covers the reply and the record, so two reads of the same
                // mail at once cannot both find it unread. A refused command gets neither script
                // nor reply and goes back with an empty body.
                std::lock_guard lock(mutex_);
                if (auto found = scripts_.find(arrival.command); found != scripts_.end() && arrival.status == 200)
                    scripted = found->second;
                else if (arrival.status == 200)
                    body = Reply(arrival);
                // Recorded before the scripted delay, so a test can see the command while its
                // reply is still held back.
                arrivals_.push_back(arrival);
            }
            if (scripted) {
                std::unique_lock lock(mutex_);
                // Waiting gives up the mutex, so the test and other commands can go on meanwhile.
                release_.wait_for(lock, scripted->delay, [this] { return released_; });
                response.status = scripted->status;
                body = scripted->body.value_or(R"({"data":{"code":0}})");
            } else {
                response.status = arrival.status;
            }
            response.set_content(body, "application/json");
        });
        // One request a connection, so that a server the test drops does not wait out a kept one.
        server_.Routes().set_keep_alive_max_count(1);
        server_.Start();
    }

    // The status of the command's checks; fills in what it read.
    int Check(const httplib::Request& request, Arrival& arrival) const {
        if (request.get_header_value("Content-Type") != ServicesTexts::LogContentType)
            return Refuse(arrival, 400, "content type " + request.get_header_value("Content-Type"));
        const std::string_view body = request.body;
        // The last mark counts, so the same text inside a value stays part of what is signed.
        const std::size_t mark = body.rfind(ServicesTexts::SignStart);
        if (mark == std::string_view::npos)
            return Refuse(arrival, 403, "no signature");
        const std::string text(body.substr(0, mark));
        const std::string_view signature = body.substr(mark + ServicesTexts::SignStart.size());
        const std::string expected = Md5Hex(text + key_);
        // Lengths are compared first because CRYPTO_memcmp reads the same number of bytes from
        // both sides and would run past a shorter signature.
        if (signature.size() != expected.size() || CRYPTO_memcmp(signature.data(), expected.data(), expected.size()) != 0)
            return Refuse(arrival, 403, "bad signature");
        std::string lastKey;
        for (std::string_view pair : Split(text, ServicesTexts::CommandSeparator)) {
            // Only the first '=' divides: a=b=c is key a with value b=c.
            const std::size_t equals = pair.find('=');
            if (equals == std::string_view::npos)
                return Refuse(arrival, 400, "pair without '='");
            std::string key(pair.substr(0, equals));
            std::string lower = Lower(key);
            // Keys must rise strictly, ignoring case, so a repeated key is refused too. The order
            // a, B, c passes; a, c, B stops at B, as b is not above c.
            if (!lastKey.empty() && lower <= lastKey)
                return Refuse(arrival, 400, "key " + key + " out of order");
            lastKey = lower;
            arrival.fields[key] = std::string(pair.substr(equals + 1));
        }
        const auto id = arrival.fields.find(std::string(ServicesTexts::CommandKey::MsgId));
        if (id == arrival.fields.end())
            return Refuse(arrival, 400, "no command id");
        // Text that does not begin with a number gives 0, which HasFieldsOf refuses as an unknown
        // command.
        arrival.command = std::atoi(id->second.c_str());
        if (!HasFieldsOf(arrival))
            return Refuse(arrival, 400, "fields of command " + id->second + " differ");
        return 200;
    }

    // Compares whole sets, so a missing field fails as well as an extra one. A new command needs a
    // case here before any reply or script can reach it.
    static bool HasFieldsOf(const Arrival& arrival) {
        namespace Key = ServicesTexts::CommandKey;
        std::set<std::string_view> expected{Key::MsgId, Key::Uuid};
        switch (arrival.command) {
        case 1:
        case 2:
        case 100: expected.insert({Key::Version, Key::Platform}); break;
        case 102: break;
        case 103: expected.insert(Key::MailId); break;
        default: return false;
        }
        std::set<std::string_view> sent;
        for (const auto& [key, value] : arrival.fields)
            sent.insert(key);
        return sent == expected;
    }

    static int Refuse(Arrival& arrival, int status, std::string problem) {
        arrival.problem = std::move(problem);
        return status;
    }

    // Under the lock.
    std::string Reply(const Arrival& arrival) {
        namespace Key = ServicesTexts::ReplyKey;
        nlohmann::json data = nlohmann::json::object();
        if (arrival.command == 102) {
            data[Key::Code] = 0;
            nlohmann::json list = nlohmann::json::array();
            for (const Mail& mail : mails_)
                list.push_back({{ServicesTexts::MailKey::Id, mail.id},
                                {ServicesTexts::MailKey::Title, mail.title},
                                {Key::Content, mail.content},
                                {ServicesTexts::MailKey::State, mail.state},
                                {Key::Reward, mail.reward},
                                {ServicesTexts::MailKey::SendTime, mail.sendTime},
                                {ServicesTexts::MailKey::ExpireTime, mail.expireTime}});
            // Assigning through the pointer creates the objects along the path that are not there
            // yet.
            data[nlohmann::json::json_pointer(std::string(Key::MailListPath))] = list;
        } else if (arrival.command == 103) {
            // The field is sure to be there, since HasFieldsOf lets a 103 through only with it.
            const int id = std::atoi(arrival.fields.at(std::string(ServicesTexts::CommandKey::MailId)).c_str());
            auto mail = std::find_if(mails_.begin(), mails_.end(), [id](const Mail& m) { return m.id == id; });
            data[Key::Code] = mail == mails_.end() ? 1 : 0;
            // Worked out before the state changes below. For an unread mail 7, the first read
            // gives code 0 and the reward, the second code 0 and an empty reward; an id not in the
            // mailbox gives code 1 and an empty reward.
            const bool first = mail != mails_.end() && mail->state == 0;
            data[nlohmann::json::json_pointer(std::string(Key::RewardPath))] = first ? mail->reward : "";
            if (first)
                mail->state = 1;
        } else if (auto found = data_.find(arrival.command); found != data_.end()) {
            // Without data set for the command, the reply carries an empty object.
            data = found->second;
        }
        return nlohmann::json{{Key::Data, data}}.dump();
    }

    static std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
        std::vector<std::string_view> parts;
        for (std::size_t at = 0;;) {
            const std::size_t found = text.find(separator, at);
            // At the last part found is npos, and substr cuts the oversized length at the end of
            // the text. Empty text gives one empty part, which Check refuses for lacking '='. The
            // parts are views, so the caller's text must outlive them.
            parts.push_back(text.substr(at, found - at));
            if (found == std::string_view::npos)
                return parts;
            at = found + separator.size();
        }
    }

    static std::string Lower(std::string text) {
        // Taken as unsigned char because tolower is undefined for negative values other than EOF.
        std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    std::string key_;
    mutable std::mutex mutex_;
    std::condition_variable release_;
    bool released_ = false;
    std::map<int, nlohmann::json> data_;
    std::map<int, Scripted> scripts_;
    std::vector<Mail> mails_;
    std::vector<Arrival> arrivals_;
    LoopbackServer server_;  // last: its threads stop before the members above go
};

}  // namespace Pellagon::Testing
