/*
 * Checks the line of user details attached to crash reports: its labels, their order and the
 * values taken from the current role and account. The fixture fills the manager with known data,
 * and the tests read the result either as plain text or, after LogUserInfo, from the crash
 * reporter's custom keys.
 */
#include <gtest/gtest.h>

#include "foundation/core/CoreTexts.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/CrashReporter.h"
#include "state/RoleSnapshot.h"
#include "state/StateTestSupport.h"

namespace Pellagon {
namespace {

class RoleSnapshotTest : public Testing::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        // The reporter's keys are shared by the whole process, so they are cleared to keep one
        // test from seeing another's snapshot.
        Platform::CrashReporter::Reset();
        auto summary = std::make_shared<Data::RoleMiniData>();
        summary->roleId = 3;
        summary->SetName("Tam Reyes");
        summary->age = 27;
        summary->leagueLevel = ConfMatchEnum::MiPB;
        summary->clubId = 205;
        summary->createTime = 1700000000123;
        auto role = std::make_shared<Data::RoleData>();
        role->today = Date(2030, 6, 1);
        role->Money = 8000;
        role->energy = 150;
        role->status = 80;
        Manager().AddRoleData(summary, role);
        Manager().GameData = std::make_shared<GameData>();
        Manager().GameData->rebirthCount = 2;
    }
    static std::string Key() { return Platform::CrashReporter::CustomKeys()[std::string(CoreTexts::userInfoName)]; }
};

TEST_F(RoleSnapshotTest, EntriesCarryTheirLabelsInOrder) {
    std::string text = RoleSnapshot::Text("DE");
    std::vector<std::string> entries;
    // Splits on the separator. At the last entry find returns npos, and substr then clamps the
    // length to the rest of the text, so the entry is stored before the loop ends.
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(CoreTexts::splitStr, start);
        entries.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            break;
        start = end + CoreTexts::splitStr.size();
    }
    ASSERT_EQ(entries.size(), RoleSnapshot::Labels.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].rfind(RoleSnapshot::Labels[i], 0), 0u) << entries[i];
    // Cuts off the label, whose presence as a prefix was just checked, and leaves the value.
    auto value = [&](std::size_t i) { return entries[i].substr(RoleSnapshot::Labels[i].size()); };
    EXPECT_EQ(value(2), "DE");
    EXPECT_EQ(value(3), "Tam Reyes");
    EXPECT_EQ(value(4), "27");
    EXPECT_EQ(value(6), "2");
    EXPECT_EQ(value(7), "MiPB");
    EXPECT_EQ(value(8), Date(2030, 6, 1).ToShortString());
    EXPECT_EQ(value(9), "8000");
    EXPECT_EQ(value(11), "80");
    EXPECT_EQ(value(12), "205");
    EXPECT_EQ(value(13), "False");
    EXPECT_EQ(value(14), "1700000000123");
}

TEST_F(RoleSnapshotTest, InstalledSnapshotFillsTheCrashKeyAndKeepsItWithoutARole) {
    // Both ports are filled for this scope: one supplies the snapshot to the crash log, the other
    // the country it contains.
    Testing::ScopedFill<RoleSnapshot> snapshot(FoundationPorts::UserInfo);
    Testing::ScopedFill<Testing::FakeIpCountry> ipCountry(StatePorts::IpCountry);
    ipCountry->country = "FR";
    CrashLogManager::Instance().LogUserInfo();
    std::string written = Key();
    EXPECT_NE(written.find("ipCountry=FR"), std::string::npos) << written;

    // Without a role the second call must leave the earlier key alone, so a later crash still
    // carries the last known details.
    Manager().RoleData.reset();
    CrashLogManager::Instance().LogUserInfo();
    EXPECT_EQ(Key(), written);
}

}  // namespace
}  // namespace Pellagon
