// The HTTP service against a server on 127.0.0.1: its headers, its answers and its warnings.
#include "fakes/services/LoopbackServer.h"
#include "fakes/services/ServicesLoop.h"
#include "platform/EngineLog.h"
#include "services/ServicesTexts.h"
#include "services/http/HttpService.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Pellagon {
namespace {

using namespace std::chrono_literals;

// Holds copies of one callback's arguments, which arrive as references and may not outlast the
// call.
struct Answer {
    bool result = false;
    std::string response;
    std::string error;
};

// What the server saw, read by the test's thread.
struct Seen {
    std::mutex mutex;
    int requests = 0;
    // The number of Content-Type headers in the request, so that a default sent beside a given one
    // would be noticed.
    std::size_t contentTypes = 0;
    std::string contentType;
    std::string note;
    std::string body;
};

// Requests go through the real service to a local server whose routes echo, fail or delay. Each
// callback appends to a vector of Answer, and Await runs the loop until enough have come. What the
// server received is kept in seen_, written by its handlers and read by the test under the same
// mutex.
class HttpServiceTest : public ::testing::Test {
protected:
    HttpServiceTest()
        : loop_([](Testing::ServicesLoop::Options& options) { options.allowPlainLoopback = true; }) {
        Platform::EngineLog::SetStderrEnabled(false);
        server_.Routes().Post("/echo", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(seen_.mutex);
            ++seen_.requests;
            seen_.contentTypes = request.get_header_value_count("Content-Type");
            seen_.contentType = request.get_header_value("Content-Type");
            seen_.note = request.get_header_value("X-Note");
            seen_.body = request.body;
            response.set_content("echo:" + request.body, "text/plain");
        });
        server_.Routes().Get("/echo", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard lock(seen_.mutex);
            ++seen_.requests;
            response.set_content("got", "text/plain");
        });
        auto fail = [](const httplib::Request&, httplib::Response& response) {
            response.status = 500;
            response.set_content("body of a failure", "text/plain");
        };
        server_.Routes().Post("/fail", fail).Get("/fail", fail);
        // Answers after the asked milliseconds, or when the test ends.
        server_.Routes().Post("/slow", [this](const httplib::Request& request, httplib::Response& response) {
            // The predicate ends the wait early once the fixture lets go, and also covers a flag
            // set before the wait began and a spurious wake-up.
            std::unique_lock lock(releaseMutex_);
            release_.wait_for(lock, std::chrono::milliseconds(std::stoi(request.get_param_value("ms"))),
                              [this] { return released_; });
            response.set_content(request.get_param_value("ms"), "text/plain");
        });
        // Started only after the routes are in place, so a request cannot meet a half-filled
        // table.
        server_.Start();
    }

    ~HttpServiceTest() override {
        {
            // The flag is set under the mutex and the notice follows. Without it a "/slow" handler
            // would sleep out its full time, up to 3000 ms here, while the server is being
            // stopped.
            std::lock_guard lock(releaseMutex_);
            released_ = true;
        }
        release_.notify_all();
        Platform::EngineLog::SetStderrEnabled(true);
    }

    // The callback keeps a reference, so the vector must outlive the request. It appends without a
    // lock and therefore has to run on the test's thread.
    HttpService::HttpResponseCallback Into(std::vector<Answer>& answers) {
        return [&answers](bool result, const std::string& response, const std::string& error) {
            answers.push_back({result, response, error});
        };
    }

    // Waits for the answers, then a little longer so that a second answer would show.
    void Await(const std::vector<Answer>& answers, std::size_t count) {
        // On a time-out the ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(loop_.RunUntil([&] { return answers.size() >= count; })) << answers.size() << " answers";
        loop_.RunFor(50ms);
        EXPECT_EQ(answers.size(), count);
    }

    int Requests() {
        std::lock_guard lock(seen_.mutex);
        return seen_.requests;
    }

    Testing::LoopbackServer server_;
    Testing::ServicesLoop loop_;  // closes its connections before the server stops
    Seen seen_;
    std::mutex releaseMutex_;
    std::condition_variable release_;
    bool released_ = false;
};

TEST_F(HttpServiceTest, PostCarriesTheDefaultContentTypeOrOnlyTheGivenOne) {
    struct Case {
        std::optional<std::string_view> contentType;
        std::string_view expected;
    };
    // The first row uses the overload without a content type and expects the default. The second
    // must send its own type alone, which the header count of 1 below confirms.
    for (const Case& c : {Case{std::nullopt, ServicesTexts::DefaultContentType}, Case{"text/plain", "text/plain"}}) {
        std::vector<Answer> answers;
        if (c.contentType)
            HttpService::Instance().AsyncPost(server_.Url("/echo"), *c.contentType, "ping", Into(answers), 5);
        else
            HttpService::Instance().AsyncPost(server_.Url("/echo"), "ping", Into(answers), 5);
        Await(answers, 1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_TRUE(answers[0].result);
        EXPECT_EQ(answers[0].response, "echo:ping");
        EXPECT_EQ(answers[0].error, "");
        std::lock_guard lock(seen_.mutex);
        EXPECT_EQ(seen_.contentTypes, 1u);
        EXPECT_EQ(seen_.contentType, c.expected);
    }
}

TEST_F(HttpServiceTest, HeaderEntriesAreTrimmedAndCutAtASecondColonAndBytesGoAsTheyAre) {
    std::vector<Answer> answers;
    // The zero byte in the middle shows that the body is sent by its length and not cut at the
    // first zero.
    const std::vector<std::uint8_t> bytes{'a', 0, 'b'};
    // " X-Note :  first:second " splits at its first colon, loses the spaces round name and value,
    // and ends before the second colon, leaving "first". The Content-Type entry comes after the
    // "text/raw" argument and replaces it.
    HttpService::Instance().AsyncPost(server_.Url("/echo"), "text/raw",
                                      HttpService::Headers{" X-Note :  first:second ", "Content-Type:x"},
                                      HttpService::Bytes(bytes), Into(answers), 5);
    Await(answers, 1);
    std::lock_guard lock(seen_.mutex);
    EXPECT_EQ(seen_.note, "first");
    EXPECT_EQ(seen_.contentTypes, 1u) << "a header set again replaces the earlier value";
    EXPECT_EQ(seen_.contentType, "x");
    // The length is given because a string built from the literal alone would stop at the zero.
    EXPECT_EQ(seen_.body, std::string("a\0b", 3));
}

TEST_F(HttpServiceTest, GetSuccessPassesTheFixedTextAsItsError) {
    std::vector<Answer> answers;
    HttpService::Instance().AsyncGet(server_.Url("/echo"), Into(answers), 5);
    Await(answers, 1);
    EXPECT_TRUE(answers[0].result);
    EXPECT_EQ(answers[0].response, "got");
    // A successful GET has a non-empty error text, while a successful POST passes an empty one.
    // Callers must therefore judge by result and not by the error.
    EXPECT_EQ(answers[0].error, ServicesTexts::GetSucceeded);
}

TEST_F(HttpServiceTest, FailuresAnswerFalseWithoutABodyAndOnlyAPostWarns) {
    struct Case {
        const char* name;
        bool post;
        std::string path;
        int timeout;
        std::string errorHolds;
    };
    // The slow row asks for an answer after 3000 ms with a time-out of 1 s. Its expected text is
    // empty, which find matches in anything, so for that row only the check for a non-empty error
    // counts.
    const Case cases[] = {
        {"status 500, POST", true, "/fail", 5, "500"},
        {"status 500, GET", false, "/fail", 5, "500"},
        {"slower than the time-out", true, "/slow?ms=3000", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Answer> answers;
        // Read anew for each row. The timed-out POST warns although an earlier POST has failed
        // with no success in between, so one failure does not silence a different one.
        const std::uint64_t warnings = Platform::EngineLog::WarningCount();
        if (c.post)
            HttpService::Instance().AsyncPost(server_.Url(c.path), "ping", Into(answers), c.timeout);
        else
            HttpService::Instance().AsyncGet(server_.Url(c.path), Into(answers), c.timeout);
        Await(answers, 1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_FALSE(answers[0].result);
        EXPECT_EQ(answers[0].response, "");
        EXPECT_NE(answers[0].error, "");
        EXPECT_NE(answers[0].error.find(c.errorHolds), std::string::npos) << answers[0].error;
        EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, c.post ? 1u : 0u);
    }
}

TEST_F(HttpServiceTest, ARepeatedFailureWarnsOnceUntilASuccess) {
    std::vector<Answer> answers;
    const std::uint64_t warnings = Platform::EngineLog::WarningCount();
    for (int i = 0; i < 3; ++i) {
        HttpService::Instance().AsyncPost(server_.Url("/fail"), "ping", Into(answers), 5);
        // The size is read before the loop runs, so the call waits for exactly one more answer.
        // This relies on AsyncPost not calling back before it returns.
        Await(answers, answers.size() + 1);
    }
    EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, 1u);

    // The success is awaited first: two transfers in flight may finish in either order.
    HttpService::Instance().AsyncPost(server_.Url("/echo"), "ping", Into(answers), 5);
    Await(answers, 4);
    HttpService::Instance().AsyncPost(server_.Url("/fail"), "ping", Into(answers), 5);
    Await(answers, 5);
    // Three equal failures gave one warning. The success ended the silence, so the fourth failure
    // brings the second.
    EXPECT_EQ(Platform::EngineLog::WarningCount() - warnings, 2u);
}

TEST_F(HttpServiceTest, AHeaderWithoutAColonFailsOnceAndSendsNothing) {
    std::vector<Answer> answers;
    // The second entry has no colon, and the whole request fails, the good first entry included.
    // The error says "2 of 2" and leaves out the entry's text, which may hold a credential.
    HttpService::Instance().AsyncPost(server_.Url("/echo"), HttpService::Headers{"X-Good: 1", "Authorization secret"}, "ping",
                                      Into(answers), 5);
    // A colon with no name before it is refused as well, here through the GET overload.
    HttpService::Instance().AsyncGet(server_.Url("/echo"), {":nameless"}, Into(answers), 5);
    Await(answers, 2);
    EXPECT_EQ(Requests(), 0);
    for (const Answer& answer : answers) {
        EXPECT_FALSE(answer.result);
        EXPECT_EQ(answer.error.find("secret"), std::string::npos) << "the entry is named by its place";
    }
    // The POST was asked first, and its answer is expected first.
    EXPECT_NE(answers[0].error.find("2 of 2"), std::string::npos) << answers[0].error;
}

TEST_F(HttpServiceTest, RefusedOrMalformedAddressesFailWithoutAnException) {
    const std::string addresses[] = {"https://192.0.2.1/x", "not a url"};
    std::vector<Answer> answers;
    for (const std::string& address : addresses)
        EXPECT_NO_THROW(HttpService::Instance().AsyncPost(address, "ping", Into(answers), 5));
    Await(answers, std::size(addresses));
    for (const Answer& answer : answers) {
        EXPECT_FALSE(answer.result);
        EXPECT_NE(answer.error, "");
    }
}

TEST_F(HttpServiceTest, PlainHttpIsRefusedUnlessTheSettingAllowsIt) {
    // Replaces the fixture's transport, which allows plain http to the local machine.
    Testing::ServicesLoop::InstallTransport();  // the shipped settings: no plain http
    std::vector<Answer> answers;
    HttpService::Instance().AsyncPost(server_.Url("/echo"), "ping", Into(answers), 5);
    Await(answers, 1);
    EXPECT_FALSE(answers[0].result);
    // The request is refused before it is sent, so the server's handler never runs.
    EXPECT_EQ(Requests(), 0);
}

}  // namespace
}  // namespace Pellagon
