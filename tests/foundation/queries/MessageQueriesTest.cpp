// Queries on the main screen's message templates and the random events.
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfRandomEventChoose.h"
#include "foundation/queries/QueryTables.h"

#include <set>

namespace Pellagon {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Checks how message templates and random events are picked for a value or an age. A template
// holds when its keyword and threshold accept the value; the battle query returns all rows that
// hold for a type and result, while the single-message query draws one of those that hold for the
// type. Random queries are repeated and their ids gathered in a set, so the tests compare what can
// be drawn and not one lucky draw.
class MessageQueriesTest : public Testing::QueryTablesTest {};

// Builds a template in memory with just the two fields the comparison needs, so no table has to be
// loaded.
ConfMainMsg Msg(std::string compareType, int trigValue) {
    ConfMainMsg msg;
    msg.CompareType = std::move(compareType);
    msg.TrigValue = trigValue;
    return msg;
}

TEST_F(MessageQueriesTest, SixKeywordsCompareTheValueAndAnyOtherTextNeverHolds) {
    struct Case {
        const char* keyword;
        bool at9, at10, at11;
    };
    // The three flags are the results for 9, 10 and 11 against a threshold of 10, which tells GE
    // from GT and LE from LT at 10 itself. Keywords match exactly: lower case or a trailing space
    // makes the template never hold.
    const Case cases[] = {
        {"GE", false, true, true},  {"GT", false, false, true}, {"LE", true, true, false},
        {"LT", true, false, false}, {"EQ", false, true, false}, {"ALWAYS", true, true, true},
        {"ge", false, false, false}, {"GE ", false, false, false}, {"NE", false, false, false},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        ConfMainMsg msg = Msg(c.keyword, 10);
        EXPECT_EQ(manager.IsValidMainMsg(msg, 9), c.at9) << c.keyword;
        EXPECT_EQ(manager.IsValidMainMsg(msg, 10), c.at10) << c.keyword;
        EXPECT_EQ(manager.IsValidMainMsg(msg, 11), c.at11) << c.keyword;
    }
    // ALWAYS ignores the value, even a negative one, which matters because other queries here pass
    // -1.
    EXPECT_TRUE(manager.IsValidMainMsg(Msg("ALWAYS", 10), -1));
    EXPECT_TRUE(manager.IsValidMainMsg(Msg("ALWAYS", 10), -500));
}

TEST_F(MessageQueriesTest, BattleMessagesAreTheValidRowsOfTheTypeAndResult) {
    Add<ConfMainMsg>(
        "Id,MsgType,CompareType,TrigValue,BattleWin\n"
        "1,MSG_BATTLE_IF,GE,3,true\n"
        "2,MSG_BATTLE_IF,GE,3,false\n"
        "3,MSG_BATTLE_IF,GE,5,true\n"
        "4,1024,ALWAYS,0,true\n"  // the type's number
        "5,MSG_BATTLE_OF,ALWAYS,0,true\n");
    // With value 4, row 3 fails its threshold of 5, row 2 has the other result and row 5 another
    // type. Row 4 counts because its type is given as the number 1024 instead of the name.
    EXPECT_THAT(Ids(manager.GetAllBattleMsg(ConfMainMsgTypeEnum::MSG_BATTLE_IF, 4, true)), ElementsAre(1, 4));
    EXPECT_THAT(Ids(manager.GetAllBattleMsg(ConfMainMsgTypeEnum::MSG_BATTLE_IF, 4, false)), ElementsAre(2));
    EXPECT_THAT(Ids(manager.GetAllBattleMsg(ConfMainMsgTypeEnum::MSG_BATTLE_C, 4, true)), IsEmpty());
}

TEST_F(MessageQueriesTest, MessageDrawGivesEachValidRowOfTheType) {
    Add<ConfMainMsg>(
        "Id,MsgType,CompareType,TrigValue,BattleWin\n"
        "1,MSG_SEASON,EQ,1,false\n"
        "2,MSG_SEASON,EQ,2,false\n"
        "3,MSG_SEASON,ALWAYS,0,true\n"
        "4,MSG_INJURY,ALWAYS,0,false\n");
    // For value 2, row 1 wants exactly 1 and row 4 is of another type, which leaves rows 2 and 3.
    // A hundred draws make missing one of them practically impossible.
    std::set<int> drawn;
    for (int call = 0; call < 100; ++call)
        drawn.insert(manager.GetConfMainMsg(ConfMainMsgTypeEnum::MSG_SEASON, 2)->Id);
    // Rows 2 and 3 differ in BattleWin and both are drawn.
    EXPECT_EQ(drawn, (std::set{2, 3})) << "the game result is not looked at";
    EXPECT_EQ(manager.GetConfMainMsg(ConfMainMsgTypeEnum::MSG_INJURY, -1)->Id, 4);
    // Without a row of the type there is nothing to draw, and the answer is null.
    EXPECT_EQ(manager.GetConfMainMsg(ConfMainMsgTypeEnum::MSG_RETIRE, 1), nullptr);
}

TEST_F(MessageQueriesTest, ARowWhoseTypeNamesNoTypeIsLoggedAndNeverDrawn) {
    Add<ConfMainMsg>("Id,MsgType,CompareType,TrigValue,BattleWin\n1,MSG_SEASON,ALWAYS,0,true\n2,MSG_SESAON,ALWAYS,0,true\n");
    for (int call = 0; call < 20; ++call)
        EXPECT_EQ(manager.GetConfMainMsg(ConfMainMsgTypeEnum::MSG_SEASON, 0)->Id, 1);
    EXPECT_THAT(Ids(manager.GetAllBattleMsg(ConfMainMsgTypeEnum::MSG_SEASON, 0, true)), ElementsAre(1));
    // The error gives both the row's id and the unreadable text, so the faulty cell can be found;
    // the good row of the table stays in use.
    EXPECT_TRUE(log.Logged("error: ", {"ConfMainMsg row 2", "MSG_SESAON"}));
}

TEST_F(MessageQueriesTest, RandomEventOfAnAgeIsDrawnAmongTheEventsWhoseBandHoldsIt) {
    // Both ends of a band count: 25 lies in 18 to 25 and in 20 to 30, so events 1 and 2 can come.
    // At 30 only event 2 is left, since event 3 starts at 31.
    Add<ConfRandomEvent>("Id,MinAge,MaxAge\n1,18,25\n2,20,30\n3,31,40\n");
    Add<ConfRandomEventChoose>("Id,RandomEventId\n1,2\n2,1\n3,2\n");
    std::set<int> at25;
    for (int call = 0; call < 100; ++call)
        at25.insert(manager.GetRandomEventByAge(25)->Id);
    EXPECT_EQ(at25, (std::set{1, 2}));
    EXPECT_EQ(manager.GetRandomEventByAge(30)->Id, 2);
    // Ages 41 and 17 lie just outside all the bands, so no event is found.
    EXPECT_EQ(manager.GetRandomEventByAge(41), nullptr);
    EXPECT_EQ(manager.GetRandomEventByAge(17), nullptr);
    EXPECT_THAT(Ids(manager.GetRandomEventChooseList(2)), ElementsAre(1, 3));
}

}  // namespace
}  // namespace Pellagon
