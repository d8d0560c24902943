// The game server's command channel against the fake server: signed bodies, each command's
// answers, broken replies, the mail gap, rewards and what the logs keep.
#include "platform/Device.h"
#include "services/server/GameServerFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace Pellagon {
namespace {

using namespace std::chrono_literals;
using Testing::FakeGameServer;
using Json = nlohmann::json;

// The command numbers as the fake server reports them. Their order matters: the field test takes a
// number below kMailList to mean a command that also carries version and platform.
constexpr int kUpdate = 1, kPermission = 2, kRegion = 100, kMailList = 102, kMailRead = 103;

// Each helper sends a command whose callbacks write into an Answers held by reference. A test
// therefore has to call Settle before its Answers goes out of scope, and before it reads results
// that depend on a reply.
class ServerValidatorTest : public Testing::GameServerFixture {
protected:
    // Answers of the five commands, counted.
    struct Answers {
        std::vector<std::tuple<int, std::string, std::string>> updates;
        std::vector<bool> permissions;
        // A plain counter, because the region callback carries no value: it runs when the server
        // restricts the region and stays silent otherwise.
        int restricted = 0;
        std::vector<std::vector<EmailData>> lists;
        std::vector<std::vector<ItemData>> reads;
        // Filled by CheckEmail, which has no command of its own: it answers from the kept mails or
        // sends a mail list request.
        std::vector<bool> checks;
        int listFails = 0, readFails = 0;
    };

    // Sends one request for each of the five commands without waiting for replies, so they are in
    // flight together and a test must not rely on their order of arrival.
    void SendAll(Answers& answers, int mailId = 1) {
        validator().CheckGameUpdate([&](int level, std::string content, std::string link) {
            answers.updates.emplace_back(level, content, link);
        });
        validator().OpenGm([&](bool granted) { answers.permissions.push_back(granted); });
        validator().CheckRegion([&] { ++answers.restricted; });
        GetList(answers);
        Read(answers, mailId);
    }
    void GetList(Answers& answers) {
        validator().GetEmailList([&](std::vector<EmailData> mails) { answers.lists.push_back(mails); },
                                 [&] { ++answers.listFails; });
    }
    void Read(Answers& answers, int mailId) {
        validator().ReadEmail(mailId, [&](std::vector<ItemData> items) { answers.reads.push_back(items); },
                              [&] { ++answers.readFails; });
    }
    void Check(Answers& answers) {
        validator().CheckEmail([&](bool unread) { answers.checks.push_back(unread); });
    }
};

// The capital in Version tells the two sortings apart: by raw bytes it would come first, by lower
// case it follows uuid. The name itself keeps its capital in the text.
TEST_F(ServerValidatorTest, ABodyIsItsPairsInLowerCaseKeyOrderThenTheSignatureWhateverTheInsertionOrder) {
    const ServerValidator::Fields one{{"msgId", 2}, {"uuid", std::string("u-1")}, {"Version", std::string("1.0")},
                                      {"platform", std::string("desktop")}};
    const ServerValidator::Fields other{{"Version", std::string("1.0")}, {"platform", std::string("desktop")},
                                        {"uuid", std::string("u-1")}, {"msgId", 2}};
    const std::string text = "msgId=2&platform=desktop&uuid=u-1&Version=1.0";
    EXPECT_EQ(ServerValidator::CommandText(one), text);
    EXPECT_EQ(ServerValidator::SignedBody(other, kKey), ServerValidator::SignedBody(one, kKey));
    // The MD5 runs over the text with the key appended directly, without a separator. The body
    // carries the text and the digest but not the key, so the server needs the same key to repeat
    // the sum.
    EXPECT_EQ(ServerValidator::SignedBody(one, kKey),
              text + std::string(ServicesTexts::SignStart) + Testing::Md5Hex(text + std::string(kKey)));
}

TEST_F(ServerValidatorTest, EveryCommandArrivesSignedWithExactlyItsFields) {
    https_.AddMail(Mail(1, 0, 1000));
    Answers answers;
    SendAll(answers);
    Settle();
    const std::vector<FakeGameServer::Arrival> arrivals = https_.Arrivals();
    ASSERT_EQ(arrivals.size(), 5u);
    // A set, since the five requests may arrive in any order. Together with the size check above
    // it also proves that no command was sent twice.
    std::set<int> commands;
    for (const FakeGameServer::Arrival& arrival : arrivals) {
        SCOPED_TRACE(arrival.command);
        commands.insert(arrival.command);
        ASSERT_EQ(arrival.problem, "");
        EXPECT_EQ(arrival.fields.at("uuid"), kUserId);
        if (arrival.command < kMailList) {
            EXPECT_EQ(arrival.fields.at("version"), Platform::Device::AppVersion());
            EXPECT_EQ(arrival.fields.at("platform"), ServicesTexts::PlatformOther);
        }
        if (arrival.command == kMailRead) {
            EXPECT_EQ(arrival.fields.at("mailId"), "1");
        }
    }
    EXPECT_EQ(commands, (std::set<int>{kUpdate, kPermission, kRegion, kMailList, kMailRead}));
    EXPECT_EQ(answers.lists.size(), 1u);
    EXPECT_EQ(answers.reads.size(), 1u);
}

// The fake server still signs with kKey, so the digests differ. UseServer drops the old validator,
// which is why the next call already signs with the other key.
TEST_F(ServerValidatorTest, ASignatureOfAnotherKeyIsRefusedAndTheMailCommandsFail) {
    UseServer(https_.Url(), "another-key-16ch");
    Answers answers;
    GetList(answers);
    Read(answers, 1);
    Settle();
    EXPECT_EQ(answers.listFails, 1);
    EXPECT_EQ(answers.readFails, 1);
    for (const FakeGameServer::Arrival& arrival : https_.Arrivals()) {
        EXPECT_EQ(arrival.status, 403);
        EXPECT_EQ(arrival.problem, "bad signature");
    }
}

// Level 0 means no update and gives no callback, while level 2 passes on level, text and link. The
// permission callback runs for either reply, with true for gm 1 and false for gm 2. A region reply
// of false stays silent.
TEST_F(ServerValidatorTest, TheChecksAnswerOnlyWhatTheServerGrants) {
    struct Case {
        Json update, permission, region;
        std::vector<std::tuple<int, std::string, std::string>> updates;
        std::vector<bool> permissions;
        int restricted;
    };
    const Case cases[] = {
        {{{"level", 0}}, {{"gm", 1}}, {{"restricted", false}}, {}, {true}, 0},
        {{{"level", 2}, {"content", "Läuft: v2"}, {"url", "https://store/app?id=1"}},
         {{"gm", 2}},
         {{"restricted", true}},
         {{2, "Läuft: v2", "https://store/app?id=1"}},
         {false},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.update.dump());
        // The replies have to be in place before SendAll, and each case sets all three so that
        // nothing carries over from the case before.
        https_.SetData(kUpdate, c.update);
        https_.SetData(kPermission, c.permission);
        https_.SetData(kRegion, c.region);
        Answers answers;
        SendAll(answers);
        Settle();
        EXPECT_EQ(answers.updates, c.updates);
        EXPECT_EQ(answers.permissions, c.permissions);
        EXPECT_EQ(answers.restricted, c.restricted);
    }
}

// Mail 9 is stored first as a read mail. It gives the broken replies something they could wrongly
// wipe, and being read it does not let CheckEmail answer from the kept mails without a request.
TEST_F(ServerValidatorTest, EachBrokenReplyEndsEveryMailCommandInOneFailureAndKeepsTheMails) {
    https_.AddMail(Mail(9, 1, 1000));
    Answers kept;
    GetList(kept);
    Settle();
    ASSERT_EQ(Ids(EmailManager::Instance().GetEmailDatas()), std::vector<int>{9});
    // A time-out short enough for a test, long enough for the other replies under a sanitizer.
    ServerValidator::Instance().SetTimeout(2);
    // Each entry is a status, a body and, for the second, a delay of 4 s against the 2 s time-out.
    // The bodies go from no JSON through missing data or code to wrongly typed members; the last
    // is well formed but reports code 1.
    const FakeGameServer::Scripted breaks[] = {
        {500, R"({"data":{"code":0,"mails":[]}})"},
        {200, R"({"data":{"code":0,"mails":[]}})", 4000ms},
        {200, "mails: none"},
        {200, R"({"code":0})"},
        {200, R"({"data":{}})"},
        {200, R"({"data":{"code":"0","mails":[],"reward":""}})"},
        {200, R"({"data":{"code":0,"mails":{},"reward":7}})"},
        {200, R"({"data":{"code":1,"mails":[],"reward":"1:1:100"}})"},
    };
    for (const FakeGameServer::Scripted& broken : breaks) {
        SCOPED_TRACE(broken.body.value_or("") + " status " + std::to_string(broken.status));
        for (int command : {kUpdate, kPermission, kRegion, kMailList, kMailRead})
            https_.Script(command, broken);
        // Moves past the gap in each round, as CheckEmail would otherwise give no answer and send
        // no request.
        clock_->Advance(std::chrono::seconds(ServerValidator::CHECK_TIME_GAP + 1));
        // The line counts below are per reply, so lines of the previous round must go.
        Platform::EngineLog::ClearRecent();
        Answers answers;
        Check(answers);
        SendAll(answers, 9);
        Settle();
        EXPECT_EQ(answers.listFails, 1);
        EXPECT_EQ(answers.readFails, 1);
        // A failed list request still answers CheckEmail, with false, so its caller is not left
        // waiting.
        EXPECT_EQ(answers.checks, std::vector<bool>{false});
        EXPECT_TRUE(answers.updates.empty() && answers.permissions.empty() && answers.lists.empty() &&
                    answers.reads.empty());
        EXPECT_EQ(answers.restricted, 0);
        EXPECT_EQ(LinesWith("game server: MailRead failed"), 1);
        // Two list requests fail in each round: the one CheckEmail sends and the one from GetList.
        EXPECT_EQ(LinesWith("game server: MailList failed"), 2);
        EXPECT_EQ(LinesWith("game server: VersionCheck failed"), 1);
        EXPECT_EQ(Ids(EmailManager::Instance().GetEmailDatas()), std::vector<int>{9});
    }
}

// The fixed clock moves only through Advance, so the gap can be tested to the second on both
// sides.
TEST_F(ServerValidatorTest, MailComesUnreadFirstThenNewestAndCheckEmailAsksOnlyPastTheGap) {
    https_.AddMail(Mail(1, 0, 1000));
    https_.AddMail(Mail(2, 1, 3000));
    https_.AddMail(Mail(3, 0, 2000));
    Answers answers;
    Check(answers);
    Settle();
    EXPECT_EQ(answers.checks, std::vector<bool>{true});
    // Mails 3 and 1 are unread and sorted by time, 2000 before 1000. Mail 2 is the newest at 3000
    // but already read, so it comes last.
    EXPECT_EQ(Ids(EmailManager::Instance().GetEmailDatas()), (std::vector<int>{3, 1, 2}));

    // Unread mail kept: answered at once, no request.
    Check(answers);
    EXPECT_EQ(answers.checks, (std::vector<bool>{true, true}));
    EXPECT_EQ(https_.Count(), 1u);

    // All read and within the gap: no answer at all.
    EmailManager::Instance().ChangeEmailState(1, 1);
    // This changes the kept mails alone. The server still has 1 and 3 as unread, which is why both
    // are read through the channel before the next list is fetched.
    EmailManager::Instance().ChangeEmailState(3, 1);
    clock_->Advance(std::chrono::seconds(ServerValidator::CHECK_TIME_GAP - 1));
    Check(answers);
    Settle();
    EXPECT_EQ(answers.checks.size(), 2u);
    EXPECT_EQ(https_.Count(), 1u);

    // Past the gap, a server list of read mails only: nothing unread.
    for (int id : {1, 3})
        Read(answers, id);
    Settle();
    // Together with the earlier step this makes CHECK_TIME_GAP - 1 + 2, one second past the gap
    // since the last list.
    clock_->Advance(2s);
    Check(answers);
    Settle();
    EXPECT_EQ(answers.checks, (std::vector<bool>{true, true, false}));

    // A list resets the gap; an empty one empties the kept mails.
    Testing::FakeGameServer empty{std::string(kKey), certificate_};
    // The new validator talks to the empty server, while EmailManager still holds the three mails,
    // so the list reply has something to clear.
    UseServer(empty.Url());
    clock_->Advance(std::chrono::seconds(ServerValidator::CHECK_TIME_GAP + 1));
    GetList(answers);
    // Called before Settle has run the list's answer, and it still stays silent: checks remains at
    // 3 although the clock had passed the gap.
    Check(answers);
    Settle();
    ASSERT_EQ(answers.lists.size(), 1u);
    EXPECT_TRUE(answers.lists[0].empty());
    EXPECT_TRUE(EmailManager::Instance().GetEmailDatas().empty());
    EXPECT_EQ(answers.checks.size(), 3u);
}

// Entries are type:id:count, parted by a bar. Of the six, 1:1:100 and 3:300001:2 are granted. An
// id of 999, type 4, a count of 0 and plain letters are each skipped without failing the read, and
// the trailing bar adds no item.
TEST_F(ServerValidatorTest, AMailGrantsOnlyItsGrantableRewardsAndOnlyOnItsFirstRead) {
    https_.AddMail(Mail(4, 0, 1000, "1:1:100|1:999:5|4:1:1|1:2:0|x:y|3:300001:2|"));
    Answers answers;
    Read(answers, 4);
    Settle();
    Read(answers, 4);
    Settle();
    ASSERT_EQ(answers.reads.size(), 2u);
    EXPECT_EQ(answers.reads[0], (std::vector<ItemData>{ItemData(ConfResTypeEnum::RESOUCE, 1, 100),
                                                       ItemData(ConfResTypeEnum::GOODS, 300001, 2)}));
    // The second read of a mail succeeds with an empty list instead of failing. Its skipped
    // entries are not logged again either, as the count of 1 per entry covers both reads.
    EXPECT_TRUE(answers.reads[1].empty());
    for (std::string_view entry : {"1:999:5", "4:1:1", "1:2:0", "x:y"})
        EXPECT_EQ(LinesWith(fmt::format("mail 4: reward entry '{}' skipped", entry)), 1) << entry;
}

// Without a loaded role the reward has no receiver, so the read ends in its failure callback
// although the server has a reward for the mail.
TEST_F(ServerValidatorTest, AReadWithoutARoleFailsNamingTheMailNotTheUser) {
    https_.AddMail(Mail(5, 0, 1000, "1:1:100"));
    Data::DataManager::Instance().RoleData.reset();
    Answers answers;
    Read(answers, 5);
    Settle();
    EXPECT_EQ(answers.readFails, 1);
    EXPECT_EQ(LinesWith("mail 5"), 1);
    EXPECT_EQ(LinesWith(kUserId), 0);
}

TEST_F(ServerValidatorTest, ThePermissionAndTheRegionCountOnlyFromAVerifiedHttpsServer) {
    FakeGameServer plain{std::string(kKey)};
    plain.AddMail(Mail(1, 0, 1000));
    https_.AddMail(Mail(1, 0, 1000));
    struct Case {
        std::string name;
        FakeGameServer& server;
        bool trusted;
        // Also the number of update answers expected: 1 where the server may be reached, 0 where
        // the certificate is not accepted.
        std::size_t arrivals;
    };
    for (const Case& c : {Case{"plain http", plain, true, 1}, Case{"untrusted https", https_, false, 0}}) {
        SCOPED_TRACE(c.name);
        c.server.SetData(kPermission, {{"gm", 1}});
        c.server.SetData(kRegion, {{"restricted", true}});
        c.server.SetData(kUpdate, {{"level", 1}, {"content", "c"}, {"url", "u"}});
        UseServer(c.server.Url(), kKey, c.trusted);
        Answers answers;
        SendAll(answers);
        Settle();
        EXPECT_TRUE(answers.permissions.empty());
        EXPECT_EQ(answers.restricted, 0);
        // Only the update and the mail commands reach a plain server; nothing passes an untrusted peer.
        EXPECT_EQ(answers.updates.size(), c.arrivals);
        // Over plain http both mail commands succeed. With the untrusted certificate the list and
        // the read each fail once, which makes 2.
        EXPECT_EQ(answers.listFails + answers.readFails, c.trusted ? 0 : 2);
    }
    // Update, mail list and mail read. The permission and region commands are not even sent over
    // plain http, so their missing answers are not merely dropped replies.
    EXPECT_EQ(plain.Count(), 3u);
}

TEST_F(ServerValidatorTest, NeitherLogNorCrashReportHoldsTheKeyTheUserABodyOrAReply) {
    https_.AddMail(Mail(6, 0, 1000, "1:1:100"));
    https_.SetData(kUpdate, {{"level", 2}, {"content", "secret-content"}, {"url", "u"}});
    Answers answers;
    SendAll(answers, 6);
    Settle();
    // A refused read takes the failure path, where a log line is most likely to quote the reply;
    // the successful commands before it cover the other path.
    https_.Script(kMailRead, {200, R"({"data":{"code":3,"reward":"secret-reward"}})"});
    Read(answers, 6);
    Settle();
    ASSERT_EQ(answers.readFails, 1);
    bool sawDetail = false;
    for (const std::string& line : Testing::EverythingLogged()) {
        SCOPED_TRACE(line);
        for (std::string_view secret : {kKey, kUserId, std::string_view("title 6"), std::string_view("secret-"),
                                        std::string_view("msgId="), std::string_view("1:1:100")})
            EXPECT_EQ(line.find(secret), std::string::npos);
        // Guards against an empty pass: some line must name MailRead and a size in bytes, so the
        // failure was logged, just without its content.
        sawDetail |= line.find("MailRead") != std::string::npos && line.find("bytes") != std::string::npos;
    }
    EXPECT_TRUE(sawDetail);
}

// Six calls reach the validator, yet the missing key is logged once and no request leaves. The
// mail callbacks still run, as failures or false, so callers do not hang.
TEST_F(ServerValidatorTest, WithoutAKeyTheChannelIsOffWithOneErrorAndMailStillAnswers) {
    UseServer(https_.Url(), "");
    Answers answers;
    Check(answers);
    SendAll(answers);
    Settle();
    EXPECT_EQ(answers.listFails, 1);
    EXPECT_EQ(answers.readFails, 1);
    EXPECT_EQ(answers.checks, std::vector<bool>{false});
    EXPECT_EQ(https_.Count(), 0u);
    EXPECT_EQ(LinesWith(fmt::format(ServicesTexts::LogServerNoKey, ServicesTexts::GameServerKeyMember)), 1);
}

}  // namespace
}  // namespace Pellagon
