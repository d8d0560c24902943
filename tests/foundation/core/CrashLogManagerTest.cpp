/*
 * Checks what the crash log manager hands to the crash reporter. Breadcrumbs go to the front of
 * one list, which is packed into a few numbered keys, while command details, the device
 * description and the user snapshot each have a key of their own that a later write replaces. The
 * tests read the keys back through the fixture's Key, where "<unset>" means that nothing was
 * written.
 */
#include "CrashLogTestFixture.h"

#include "fakes/FoundationFakes.h"
#include "fakes/ScopedFill.h"
#include "foundation/core/CoreTexts.h"
#include "platform/AppPaths.h"
#include "platform/Device.h"
#include "support/TempDir.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <thread>

namespace Pellagon {
namespace {

using Platform::CrashReporter;

class CrashLogManagerTest : public Testing::CrashLogTest {
protected:
    // The keys share one name followed by a number, and the numbering starts at 1.
    static std::string BreadcrumbKey(int n) { return Key(fmt::format("{}{}", CoreTexts::logListName, n)); }
    static std::string Crumb(char c, std::size_t bytes) { return std::string(bytes, c); }
    static std::string Sep() { return std::string(CoreTexts::listSplitStr); }
};

TEST_F(CrashLogManagerTest, EachKindOfBreadcrumbCarriesItsMark) {
    using namespace CoreTexts;
    manager().LogSendCommond("MailList");
    manager().LogCommondBack("MailList");
    manager().LogWindowOpen("HubWindow");
    manager().LogWindowClose("HubWindow");
    manager().LogButtonTrig("HubWindow", "NextButton");
    manager().LogTip();
    manager().LogOther("ad shown");
    // The expected list is the reverse of the calls above, because the newest breadcrumb stands
    // first.
    std::list<std::string> expected{
        std::string("ad shown").append(OtherSign),         std::string(messageShortName),
        std::string("HubWindow").append(trigButtonSign).append("NextButton"),
        std::string("HubWindow").append(closeWindowSign),  std::string("HubWindow").append(OpenWindowSign),
        std::string("MailList").append(DownSign),          std::string("MailList").append(UpSign)};
    EXPECT_EQ(manager().LogList(), expected);
}

TEST_F(CrashLogManagerTest, EmptyWindowIdsAndEmptyOtherMessagesAddNothing) {
    manager().LogWindowOpen("");
    manager().LogWindowClose("");
    manager().LogOther("");
    EXPECT_TRUE(manager().LogList().empty());
    // The refused calls must not write any key either, not even an empty one.
    EXPECT_TRUE(CrashReporter::CustomKeys().empty());
}

TEST_F(CrashLogManagerTest, TheListKeepsTheNewest200) {
    // The loop adds 201 entries, "0" to "200", one more than the list holds, so the oldest one,
    // "0", falls off the end.
    for (int i = 0; i <= 200; ++i)
        manager().AddToLogList(std::to_string(i));
    auto list = manager().LogList();
    ASSERT_EQ(list.size(), 200u);
    EXPECT_EQ(list.front(), "200");
    EXPECT_EQ(list.back(), "1");
}

TEST_F(CrashLogManagerTest, BreadcrumbsArePackedNewestFirstIntoKeysOfAbout1000Bytes) {
    // Written oldest first, so 'a' is the newest.
    for (char c : std::string("onmlkjihgfedcba"))
        manager().AddToLogList(Crumb(c, 300));
    auto three = [&](std::string_view letters) {
        std::string text;
        for (char c : letters)
            text += Crumb(c, 300) + Sep();
        return text;
    };
    // A breadcrumb takes 300 bytes and its separator. Three of them stay below the limit of about
    // 1000 and a fourth would pass it, so the fifteen fill exactly five keys. Each breadcrumb is
    // followed by a separator, including the last in a key.
    EXPECT_EQ(BreadcrumbKey(1), three("abc"));
    EXPECT_EQ(BreadcrumbKey(2), three("def"));
    EXPECT_EQ(BreadcrumbKey(5), three("mno"));
    EXPECT_EQ(BreadcrumbKey(6), "<unset>");
    // A sixteenth breadcrumb pushes the oldest out of key 5; nothing goes past five keys.
    manager().AddToLogList(Crumb('z', 300));
    // The new breadcrumb moves every other one along by one place, so all the keys are written
    // anew: key 1 becomes z, a, b and key 5 becomes l, m, n, while o no longer has a key.
    EXPECT_EQ(BreadcrumbKey(1), three("zab"));
    EXPECT_EQ(BreadcrumbKey(5), three("lmn"));
    EXPECT_EQ(BreadcrumbKey(6), "<unset>");
}

TEST_F(CrashLogManagerTest, AnOversizedNewestBreadcrumbFollowsAnEmptyKey) {
    manager().AddToLogList(Crumb('b', 10));
    manager().AddToLogList(Crumb('a', 1200));
    // The 1200 bytes do not fit even into a key with nothing in it, so key 1 is closed empty and
    // the breadcrumb goes whole into key 2. It is not cut, and the small one after it starts key
    // 3.
    EXPECT_TRUE(BreadcrumbKey(1).empty());
    EXPECT_TRUE(BreadcrumbKey(2) == Crumb('a', 1200) + Sep());
    EXPECT_TRUE(BreadcrumbKey(3) == Crumb('b', 10) + Sep());
}

TEST_F(CrashLogManagerTest, CommandDetailsKeepOnlyTheLatest) {
    manager().LogSendCommondDetail("Login", "{\"a\":1}");
    manager().LogSendCommondDetail("MailList", "{}");
    manager().LogCommondBackDetail("MailList", "ok");
    // The key holds only the second command sent. Sent and received details are kept apart, so the
    // answer does not replace the request.
    EXPECT_EQ(Key(std::string(CoreTexts::sendCommondDetailName)),
              std::string("MailList").append(CoreTexts::keyValueSplitStr).append("{}"));
    EXPECT_EQ(Key(std::string(CoreTexts::commondBackDetailName)),
              std::string("MailList").append(CoreTexts::keyValueSplitStr).append("ok"));
}

TEST_F(CrashLogManagerTest, DeviceDescriptionHoldsTheEightLabelsInOrderAndNeitherNameNorId) {
    Testing::TempDir dataDir;  // the device id is kept in the data folder
    // The data folder must be set before the description is built, so that the device id lands in
    // the temporary folder. The id is read back before the setting is undone, while it still comes
    // from that folder.
    Platform::AppPaths::SetDataDir(dataDir.Path());
    manager().LogAfterCrashSdkInitSuccess();
    const std::string uniqueId = Platform::Device::UniqueId();
    Platform::AppPaths::SetDataDir(std::nullopt);
    std::string text = Key(std::string(CoreTexts::deviceInfoName));
    EXPECT_EQ(text.find(uniqueId), std::string::npos);
    // An empty name is skipped because find reports an empty string at position 0 of any text,
    // which would fail the check for no reason.
    if (const std::string name = Platform::Device::Hardware().deviceName; !name.empty()) {
        EXPECT_EQ(text.find(name), std::string::npos);
    }
    using namespace CoreTexts;
    std::size_t at = 0;
    for (std::string_view label : {DeviceModelLabel, GraphicsNameLabel,
                                   GraphicsVendorLabel, ProcessorLabel, OperatingSystemLabel, SystemMemoryLabel,
                                   GraphicsMemoryLabel, GraphicsApiLabel}) {
        // Each search starts behind the label found before, so a label that is present but out of
        // order is not found and stops the test.
        auto found = text.find(label, at);
        ASSERT_NE(found, std::string::npos) << label;
        at = found + label.size();
    }
    EXPECT_TRUE(text.ends_with(splitStr));
}

TEST_F(CrashLogManagerTest, RoleSnapshotComesFromItsSourceAndAFailureKeepsTheOldValue) {
    manager().LogUserInfo();  // nothing fills the port yet
    EXPECT_EQ(Key(std::string(CoreTexts::userInfoName)), "<unset>");
    Testing::ScopedFill<Testing::FakeUserInfo> snapshot(FoundationPorts::UserInfo);
    snapshot->text = [] { return std::string("role=Ana"); };
    manager().LogUserInfo();
    snapshot->text = []() -> std::string { throw std::runtime_error("no role loaded"); };
    manager().LogUserInfo();
    EXPECT_EQ(Key(std::string(CoreTexts::userInfoName)), "role=Ana");
    auto lines = CrashReporter::LogLines();
    // The two lines come from the two calls that could not get a snapshot: the one before the port
    // was filled and the one that threw. The successful call adds none, and the failed one leaves
    // "role=Ana" in place.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("no role loaded"), std::string::npos);
}

TEST_F(CrashLogManagerTest, BreadcrumbsFromTwoThreadsAreNeitherLostNorTorn) {
    auto add = [this](char c) {
        for (int i = 0; i < 100; ++i)
            manager().AddToLogList(Crumb(c, 8));
    };
    std::thread worker(add, 'w');
    add('m');
    worker.join();
    auto list = manager().LogList();
    // Twice 100 is exactly what the list can hold, so nothing is trimmed and a lost entry shows up
    // as a smaller size. Each entry repeats one letter eight times, so a mixture of the two
    // threads' text would match neither form.
    EXPECT_EQ(list.size(), 200u);
    for (const std::string& crumb : list)
        EXPECT_TRUE(crumb == Crumb('w', 8) || crumb == Crumb('m', 8));
}

}  // namespace
}  // namespace Pellagon
