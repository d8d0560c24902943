// The HTTP transport on its network thread, against servers on 127.0.0.1.
#include "fakes/services/LoopbackServer.h"
#include "platform/Engine.h"
#include "platform/net/HttpTransport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

namespace Pellagon::Platform::Net {
namespace {

using namespace std::chrono_literals;

// One delivered reply as a callback saw it. The reply is a copy, the tag names the request, and
// the thread id lets a test check where the callback ran.
struct Answer {
    HttpReply reply;
    std::string tag;
    std::thread::id thread;
};

// Given to the transport as maxReplyBytes. The /big route answers 1025 bytes, one over it.
constexpr std::size_t kReplyCap = 1024;

// Server handlers, the transport and the test meet here. Handlers touch only requests_, which is
// atomic, and the two release fields, which releaseMutex_ guards. answers_ has no lock, because
// callbacks go through the dispatcher and run inside Frame on the test's own thread.
class HttpTransportTest : public ::testing::Test {
protected:
    HttpTransportTest() {
        engine_.Dispatcher().Start();
        // Only this route counts its calls, so requests_ says nothing about the other paths.
        server_.Routes().Get("/hello", [this](const httplib::Request&, httplib::Response& response) {
            ++requests_;
            response.set_content("hello", "text/plain");
        });
        server_.Routes().Get("/big", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(std::string(kReplyCap + 1, 'x'), "text/plain");
        });
        server_.Routes().Get("/fail", [](const httplib::Request&, httplib::Response& response) {
            response.status = 503;
            response.set_content("down", "text/plain");
        });
        // Answers after the asked milliseconds, or at once when the test ends.
        server_.Routes().Get("/slow", [this](const httplib::Request& request, httplib::Response& response) {
            std::unique_lock lock(releaseMutex_);
            // The wait gives up the mutex while it sleeps, so other handlers can wait on it at the
            // same time. It ends when the milliseconds run out or released_ turns true, whichever
            // comes first.
            release_.wait_for(lock, std::chrono::milliseconds(std::stoi(request.get_param_value("ms"))),
                              [this] { return released_; });
            response.set_content(request.get_param_value("ms"), "text/plain");
        });
        // Answers once the test lets its name go, or when the test ends.
        server_.Routes().Get("/held", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string name = request.get_param_value("name");
            std::unique_lock lock(releaseMutex_);
            // The predicate is tested before sleeping, so a name let go before its request arrives
            // is not missed.
            release_.wait(lock, [&] { return released_ || letGo_.count(name) > 0; });
            response.set_content(name, "text/plain");
        });
        server_.Start();
    }

    // Without this a handler for /held whose name was not let go would wait forever. The flag is
    // set under the mutex, so a handler between testing it and falling asleep cannot miss the
    // wake-up.
    ~HttpTransportTest() override {
        {
            std::lock_guard lock(releaseMutex_);
            released_ = true;
        }
        release_.notify_all();
    }

    HttpTransport::Options Loopback(bool allowPlain = true) {
        HttpTransport::Options options;
        options.allowPlainLoopback = allowPlain;
        options.loopbackOnly = true;
        options.maxReplyBytes = kReplyCap;
        // Queues the answer instead of running it on the network thread. It runs in a later Frame,
        // so a test that runs no frames sees no answers.
        options.post = [this](std::function<void()> answer) { engine_.Dispatcher().Post(std::move(answer)); };
        return options;
    }

    // The name stays in the set for the rest of the test, so later requests with it are answered
    // at once. All waiters are woken, and those with other names go back to sleep.
    void LetGo(const std::string& name) {
        {
            std::lock_guard lock(releaseMutex_);
            letGo_.insert(name);
        }
        release_.notify_all();
    }

    // The callback holds the fixture and its own copy of the tag, and stores a copy of the reply,
    // so nothing refers back to the caller's arguments.
    void Send(HttpTransport& transport, std::string url, std::string tag = {}, long timeout = 5) {
        HttpRequest request;
        request.url = std::move(url);
        request.timeoutSeconds = timeout;
        transport.Send(std::move(request), [this, tag](const HttpReply& reply) {
            answers_.push_back({reply, tag, std::this_thread::get_id()});
        });
    }

    // Runs frames until the answers came, then a little longer so that an extra one would show.
    void Await(std::size_t count) {
        // The count is the total in answers_, not the number of new ones: after Await(20), one
        // more answer is awaited with Await(21). The ten seconds keep a lost answer from hanging
        // the test, which then fails on the count.
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (answers_.size() < count && std::chrono::steady_clock::now() < end) {
            engine_.Frame();
            std::this_thread::sleep_for(1ms);
        }
        RunFor(50ms);
        ASSERT_EQ(answers_.size(), count);
    }

    // Measures real time, not engine time, since the servers and the network thread run on the
    // real clock.
    void RunFor(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            engine_.Frame();
            std::this_thread::sleep_for(1ms);
        }
    }

    Engine engine_;
    Testing::LoopbackServer server_;
    std::vector<Answer> answers_;
    std::atomic<int> requests_ = 0;
    std::mutex releaseMutex_;
    std::condition_variable release_;
    bool released_ = false;
    std::set<std::string> letGo_;
};

// The two held requests are sent first but finish last, so the twenty fast ones can only answer if
// requests do not wait for each other.
TEST_F(HttpTransportTest, ManyRequestsInFlightAnswerOnceEachOnTheMainThreadInCompletionOrder) {
    HttpTransport transport(Loopback());
    Send(transport, server_.Url("/held?name=first"), "first");
    Send(transport, server_.Url("/held?name=second"), "second");
    for (int i = 0; i < 20; ++i)
        Send(transport, server_.Url("/hello"), "fast");
    Await(20);
    // Released against the order of sending. Index 20 must then be the second request and index 21
    // the first, which shows that completion sets the order.
    LetGo("second");
    Await(21);
    LetGo("first");
    Await(22);
    EXPECT_EQ(answers_[20].tag, "second");
    EXPECT_EQ(answers_[21].tag, "first");
    for (const Answer& answer : answers_) {
        EXPECT_TRUE(answer.reply.ok) << answer.reply.error;
        EXPECT_EQ(answer.thread, std::this_thread::get_id());
    }
    // The two held requests do not count here, so 22 answers go with 20 calls.
    EXPECT_EQ(requests_, 20);
}

TEST_F(HttpTransportTest, FailuresAnswerWithoutABodyAndSay) {
    struct Case {
        const char* path;
        long timeout;
        // Text that the error must contain, such as the status 503 or the cap of 1024.
        std::string errorHolds;
    };
    const Case cases[] = {
        {"/fail", 5, "503"},
        {"/big", 5, std::to_string(kReplyCap)},
        {"/slow?ms=3000", 1, ""},
    };
    HttpTransport transport(Loopback());
    // All cases run together on one transport, so the wait is about as long as the slowest, the
    // one second timeout against a three second answer.
    for (const Case& c : cases)
        Send(transport, server_.Url(c.path), c.path, c.timeout);
    Await(std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Failures arrive in the order they happen, not in the order of the table, so each is
        // found by its path, which was sent as the tag.
        auto answer = std::find_if(answers_.begin(), answers_.end(), [&](const Answer& a) { return a.tag == c.path; });
        ASSERT_NE(answer, answers_.end());
        EXPECT_FALSE(answer->reply.ok);
        EXPECT_EQ(answer->reply.body, "");
        EXPECT_NE(answer->reply.error, "");
        EXPECT_NE(answer->reply.error.find(c.errorHolds), std::string::npos) << answer->reply.error;
    }
}

// A refusal still has to reach the callback exactly once, like any other answer.
TEST_F(HttpTransportTest, RefusedAddressesAnswerAFailureAndReachNothing) {
    struct Case {
        std::string url;
        bool allowPlain;
    };
    const Case cases[] = {
        {"https://192.0.2.1/hello", true},        // not loopback
        {"https://localhost/hello", true},        // a name, not the address
        {"not a url", true},
        {"", true},
        {"ftp://127.0.0.1/hello", true},
        {server_.Url("/hello"), false},           // plain http without the setting
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Await compares the total, so answers of earlier cases have to go first.
        answers_.clear();
        // The plain http setting is part of the options given at construction, so each case needs
        // its own transport.
        HttpTransport transport(Loopback(c.allowPlain));
        Send(transport, c.url);
        Await(1);
        EXPECT_FALSE(answers_[0].reply.ok);
        EXPECT_NE(answers_[0].reply.error, "");
        EXPECT_EQ(answers_[0].reply.error.find("127.0.0.1:"), std::string::npos) << "no address in the error";
    }
    // Checked after all cases. The last one names a running server and a real route, so a request
    // let through would have been counted.
    EXPECT_EQ(requests_, 0);
}

TEST_F(HttpTransportTest, NothingAnswersAfterShutdown) {
    HttpTransport transport(Loopback());
    Send(transport, server_.Url("/slow?ms=200"));
    Send(transport, server_.Url("/hello"));
    // Waits without running frames, so that the answer to /hello stays queued in the dispatcher
    // when Shutdown comes.
    while (requests_ == 0)
        std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(20ms);  // the fast answer is posted, not yet run
    transport.Shutdown();
    // A request sent after the shutdown gets no callback either, not even a failure.
    Send(transport, server_.Url("/hello"));
    // Longer than the 200 ms of the slow request, so a late answer would have time to show.
    RunFor(400ms);
    EXPECT_TRUE(answers_.empty());
}

class HttpsTransportTest : public HttpTransportTest {
protected:
    // Declared before the certificates, because members are initialised in this order and both
    // write their paths from it.
    Testing::TempDir folder_;
    Testing::TestCertificate trusted_{folder_.Path() / "trusted.pem"};
    Testing::TestCertificate stranger_{folder_.Path() / "stranger.pem"};
};

TEST_F(HttpsTransportTest, OnlyTheTrustedCertificateIsAccepted) {
    Testing::LoopbackServer good(trusted_);
    Testing::LoopbackServer bad(stranger_);
    for (Testing::LoopbackServer* server : {&good, &bad})
        server->Routes().Get("/", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("hello", "text/plain");
        });
    good.Start();
    bad.Start();
    // With plain http off, the good answer can only have come over TLS.
    HttpTransport::Options options = Loopback(false);
    // Only this certificate is given as an authority. The one of the bad server differs from it
    // and must make the request fail.
    options.caFile = trusted_.PemFile();
    HttpTransport transport(std::move(options));
    Send(transport, good.Url("/"), "good");
    Send(transport, bad.Url("/"), "bad");
    Await(2);
    // One comparison covers both ways: good has to succeed and bad has to fail.
    for (const Answer& answer : answers_)
        EXPECT_EQ(answer.reply.ok, answer.tag == "good") << answer.tag << ": " << answer.reply.error;
}

}  // namespace
}  // namespace Pellagon::Platform::Net
