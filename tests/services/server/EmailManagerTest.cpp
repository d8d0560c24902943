// The kept mails: what a list element needs, repeated ids, and the mail order.
#include "foundation/util/TimeUtils.h"
#include "services/server/GameServerFixture.h"

#include <gtest/gtest.h>

namespace Pellagon {
namespace {

using Json = nlohmann::json;

class EmailManagerTest : public Testing::GameServerFixture {
protected:
    // Defaults to a valid element. Its reward "1:2:5" reads as type 1, id 2, count 5, and it
    // expires an hour after sendTime.
    static Json Element(int id, int state, long long sendTime, std::string title = "t") {
        return {{"id", id},      {"title", title},         {"content", "c"},
                {"state", state}, {"reward", "1:2:5"},      {"sendTime", sendTime},
                {"expireTime", sendTime + 3600}};
    }
};

TEST_F(EmailManagerTest, ABadElementIsSkippedAndARepeatedIdStaysListedWhileTheFirstIsKept) {
    Json missing = Element(7, 0, 10);
    missing.erase("title");
    Json wrongType = Element(8, 0, 10);
    wrongType["state"] = "0";
    // Three elements are usable (ids 1, 1 and 2). The other three lack a title, hold the state as
    // text, or are a bare number instead of an object.
    const Json list = Json::array({Element(1, 1, 100, "first"), Element(1, 0, 50, "again"), missing, wrongType,
                                   Element(2, 0, 200), 7});
    const std::vector<EmailData> parsed = EmailManager::Instance().PaserEmailDatas(list);
    // The returned list still holds both mails of id 1, while the manager keeps the one listed
    // first, here the read one titled "first".
    EXPECT_EQ(Ids(parsed), (std::vector<int>{2, 1, 1}));
    const std::vector<EmailData> kept = EmailManager::Instance().GetEmailDatas();
    ASSERT_EQ(Ids(kept), (std::vector<int>{2, 1}));
    EXPECT_EQ(kept[1].title, "first");
    EXPECT_EQ(kept[0].itemDatas, std::vector<ItemData>{ItemData(ConfResTypeEnum::RESOUCE, 2, 5)});
    EXPECT_EQ(kept[0].sendDate, TimeUtils::ToDateTime(200));
    // One line more than the three unusable elements, which leaves one for the repeated id.
    EXPECT_EQ(LinesWith("mail list: element"), 4);
}

TEST_F(EmailManagerTest, UnreadMailComesFirstNewestFirstAndAStateChangeResorts) {
    EmailManager& mails = EmailManager::Instance();
    mails.PaserEmailDatas(Json::array({Element(1, 0, 100), Element(2, 1, 300), Element(3, 0, 200)}));
    EXPECT_EQ(Ids(mails.GetEmailDatas()), (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(mails.HasEmailUnread());
    // Once 3 is read, 1 is the sole unread mail and leads; 2 (300) then precedes 3 (200). The
    // unknown id 99 must change nothing.
    mails.ChangeEmailState(3, 1);
    mails.ChangeEmailState(99, 1);
    EXPECT_EQ(Ids(mails.GetEmailDatas()), (std::vector<int>{1, 2, 3}));
    mails.ChangeEmailState(1, 1);
    EXPECT_FALSE(mails.HasEmailUnread());
}

}  // namespace
}  // namespace Pellagon
