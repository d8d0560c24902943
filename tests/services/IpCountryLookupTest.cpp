// The IP country lookup against a geolocation service on 127.0.0.1 over HTTPS, with a fixed clock.
#include "fakes/services/LoopbackServer.h"
#include "fakes/services/ServicesLoop.h"
#include "foundation/config/AppSettings.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "services/IpCountryLookup.h"
#include "services/ReportLogManager.h"
#include "services/eventlog/ServerLogManager.h"
#include "services/ServicesTexts.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Pellagon {
namespace {

using namespace std::chrono_literals;

// Runs lookups over HTTPS against a loopback server and checks which answers change the country
// code, how far apart requests are kept and what is stored. GeoAnswer is the reply a test scripts;
// the route handler sends it, counts the request and notes the user agent, all under one mutex. A
// test sets an answer, calls LookUp, which waits until the transport has nothing pending, and then
// reads the lookup's static state and the settings. The clock moves only when a test advances it,
// so the gaps between requests are exact.
struct GeoAnswer {
    int status = 200;
    std::string body;
};

class IpCountryLookupTest : public ::testing::Test {
protected:
    IpCountryLookupTest() {
        Platform::EngineLog::SetStderrEnabled(false);
        // The handler runs on a server thread while the test thread changes the answer and reads
        // the counts, hence the lock.
        server_.Routes().Get("/json", [this](const httplib::Request& request, httplib::Response& response) {
            std::lock_guard lock(mutex_);
            ++requests_;
            userAgent_ = request.get_header_value("User-Agent");
            response.status = answer_.status;
            response.set_content(answer_.body, "application/json");
        });
        server_.Start();
        UseSettings({{"ipCountryEndpoint", server_.Url("/json")}});
        Platform::AppPaths::SetDataDir(data_.Path());
        Platform::Settings::Reload();
        Platform::Clock::SetSource(clock_);
        // The last request time and the country code are static and outlive a test. Both are reset
        // here, the code by reading it again from the settings reloaded above.
        IpCountryLookup::lastRequestTime = 0;
        IpCountryLookup::ReadSavedCountryCode();
    }

    ~IpCountryLookupTest() override {
        // The loop goes first, so that none of its work runs while the clock, settings and paths
        // are being taken back.
        loop_.reset();
        Platform::Clock::SetSource(nullptr);
        Platform::Settings::DeleteAll();
        Platform::AppPaths::SetDataDir(std::nullopt);
        Platform::AppPaths::SetResourcesDir(std::nullopt);
        AppSettings::Reload();
        Platform::EngineLog::SetStderrEnabled(true);
    }

    // The resources' settings file, then a transport built from it.
    void UseSettings(nlohmann::json settings) {
        // The server's own certificate is handed over as the CA file, so that the HTTPS connection
        // can be verified against it.
        settings["httpCaFile"] = certificate_.PemFile().string();
        settings["allowLoopbackHttp"] = false;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Reload reads it.
        std::ofstream(resources_.Path() / "settings.json") << settings.dump();
        Platform::AppPaths::SetResourcesDir(resources_.Path());
        AppSettings::Reload();
        loop_.reset();
        loop_.emplace();
    }

    void Answer(GeoAnswer answer) {
        std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }

    // One call of the lookup, its answer handled; then the clock moves on.
    void LookUp(std::chrono::seconds later = 0s) {
        IpCountryLookup::RequestCountryCodeByIp();
        // A lookup held back by the spacing rule leaves nothing pending, so the wait ends at once.
        // If the wait fails, ASSERT leaves LookUp only: the clock is not advanced and the calling
        // test goes on.
        ASSERT_TRUE(loop_->RunUntil([] { return ServicesTransport::Get().Pending() == 0; }));
        clock_->Advance(later);
    }

    static int LinesNamingTheEndpoint() {
        int naming = 0;
        for (const std::string& line : Platform::EngineLog::RecentLines())
            naming += line.find(ServicesTexts::IpCountryEndpointMember) != std::string::npos;
        return naming;
    }

    int Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    Testing::TempDir resources_;
    Testing::TempDir data_;
    // Declared after resources_, because the PEM file is written into that directory, and before
    // server_, which is built from the certificate.
    Testing::TestCertificate certificate_{resources_.Path() / "service.pem"};
    Testing::LoopbackServer server_{certificate_};
    std::shared_ptr<Platform::FixedClock> clock_ =
        std::make_shared<Platform::FixedClock>(std::chrono::system_clock::time_point(std::chrono::hours(24 * 20000)));
    std::optional<Testing::ServicesLoop> loop_;
    std::mutex mutex_;
    // The code is in lower case so that the first test can see it stored as "US".
    GeoAnswer answer_{200, R"({"country_code":"us","ip":"192.0.2.7"})"};
    int requests_ = 0;
    std::string userAgent_;
};

TEST_F(IpCountryLookupTest, AnAnswerSetsTheUpperCasedCodeAndIsAskedWithTheFixedUserAgent) {
    LookUp();
    EXPECT_EQ(IpCountryLookup::CountryCode(), "US");
    EXPECT_EQ(Platform::Settings::GetString(ServicesTexts::IpCountryKey), "US");
    std::lock_guard lock(mutex_);
    EXPECT_EQ(userAgent_, ServicesTexts::IpCountryUserAgent);
}

TEST_F(IpCountryLookupTest, RequestsAreAtLeastSixtySecondsApartAlsoAfterAFailure) {
    struct Case {
        int status;
        std::chrono::seconds gap;
        int requests;
    };
    // Each case makes two lookups, `gap` apart. At 59 s the second is held back and one request
    // arrives; at exactly 60 s both go out. Status 500 gives the same counts, so a failed request
    // starts the interval too.
    for (const Case& c : {Case{200, 59s, 1}, Case{200, 60s, 2}, Case{500, 59s, 1}, Case{500, 60s, 2}}) {
        SCOPED_TRACE(testing::Message() << "status " << c.status << ", " << c.gap.count() << " s apart");
        const int before = Requests();
        Answer({c.status, R"({"country_code":"DE"})"});
        // Moves past the previous case's last request; without it the first lookup here would be
        // held back and the count would be one short.
        clock_->Advance(60s);
        LookUp(c.gap);
        LookUp();
        EXPECT_EQ(Requests() - before, c.requests);
    }
}

TEST_F(IpCountryLookupTest, AStoredTimeThatIsNotANumberLetsTheRequestGo) {
    Platform::Settings::SetString(ServicesTexts::IpCountryTimeKey, "yesterday");
    LookUp();
    EXPECT_EQ(Requests(), 1);
    // The request replaces the unreadable text with its own time, the same number that
    // lastRequestTime holds.
    EXPECT_EQ(Platform::Settings::GetString(ServicesTexts::IpCountryTimeKey), std::to_string(IpCountryLookup::lastRequestTime));
}

TEST_F(IpCountryLookupTest, UselessAnswersKeepTheCodeOfAnEarlierRun) {
    Platform::Settings::SetString(ServicesTexts::IpCountryKey, "FR");
    // Each case reloads the settings from their file, so "FR" has to be saved or the first reload
    // would lose it.
    Platform::Settings::Save();
    // The bad codes fail in different ways: absent, blank, of the wrong type, too long, or holding
    // a digit. "é" is two bytes in UTF-8, so a check of the length alone would accept it. The last
    // entry holds a good code but comes with status 500.
    const GeoAnswer answers[] = {
        {200, R"({"ip":"192.0.2.7"})"},
        {200, R"({"country_code":""})"},
        {200, R"({"country_code":"  "})"},
        {200, R"({"country_code":null})"},
        {200, R"({"country_code":7})"},
        {200, R"({"country_code":"USA"})"},
        {200, R"({"country_code":"U1"})"},
        {200, R"({"country_code":"é"})"},
        {200, "not json"},
        {200, R"(["US"])"},
        {500, R"({"country_code":"US"})"},
    };
    for (const GeoAnswer& answer : answers) {
        SCOPED_TRACE(answer.body);
        Platform::Settings::Reload();
        IpCountryLookup::ReadSavedCountryCode();
        Answer(answer);
        const int before = Requests();
        LookUp(60s);
        // Proves that the answer was really fetched; a lookup held back by the spacing rule would
        // also leave "FR" in place.
        EXPECT_EQ(Requests() - before, 1);
        EXPECT_EQ(IpCountryLookup::CountryCode(), "FR");
        EXPECT_EQ(Platform::Settings::GetString(ServicesTexts::IpCountryKey), "FR");
    }
}

TEST_F(IpCountryLookupTest, AMissingEmptyOrMistypedEndpointNamesTheMemberOnceAndAsksNothing) {
    const nlohmann::json endpoints[] = {nlohmann::json(), "", 42};
    for (const nlohmann::json& endpoint : endpoints) {
        SCOPED_TRACE(endpoint.dump());
        nlohmann::json settings = nlohmann::json::object();
        // A null endpoint stands for a settings file without the member.
        if (!endpoint.is_null())
            settings["ipCountryEndpoint"] = endpoint;
        UseSettings(settings);
        Platform::EngineLog::ClearRecent();
        // Advancing 60 s means that the second lookup is not silenced by the spacing rule, so an
        // unchanged line count shows that the report itself is made once.
        LookUp(60s);
        const int reported = LinesNamingTheEndpoint();
        EXPECT_GE(reported, 1);
        LookUp(60s);
        EXPECT_EQ(LinesNamingTheEndpoint(), reported) << "reported once";
    }
    EXPECT_EQ(Requests(), 0);
}

TEST_F(IpCountryLookupTest, TheEventLogSenderStartsTheLookupOncePerRunWithTheSavedCountryInUse) {
    // Stored after the constructor has read the saved code, so the "FR" seen below must have been
    // read by StartSendLog itself.
    Platform::Settings::SetString(ServicesTexts::IpCountryKey, "FR");
    Answer({500, ""});
    ServerLogManager::Destroy();
    for (int start = 0; start < 2; ++start) {
        ReportLogManager::Instance().StartSendLog();
        EXPECT_EQ(IpCountryLookup::CountryCode(), "FR");
        ASSERT_TRUE(loop_->RunUntil([] { return ServicesTransport::Get().Pending() == 0; }));
        // With 60 s gone the spacing rule would allow a second request, so the single one counted
        // below comes from starting the lookup once per run.
        clock_->Advance(60s);
    }
    EXPECT_EQ(Requests(), 1);
    ServerLogManager::Destroy();
}

TEST(GeoReplyTest, TakesTheCountryCodeMemberWhenItIsAText) {
    EXPECT_EQ(IpCountryLookup::GeoReply::CreateFromJSON(R"({"country_code":"JP"})").country_code, "JP");
    // A member of the wrong type leaves the field empty, whereas a text that is not JSON throws.
    EXPECT_EQ(IpCountryLookup::GeoReply::CreateFromJSON(R"({"country_code":1})").country_code, std::nullopt);
    EXPECT_THROW(IpCountryLookup::GeoReply::CreateFromJSON("<html>"), std::runtime_error);
}

}  // namespace
}  // namespace Pellagon
