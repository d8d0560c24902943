/*
 * Checks how a competition id and a stage select a concrete match kind, and how that kind survives
 * the save format. The fixture fills the port with CompetitionKinds, MatchData::BuildMatch creates
 * the match, Save::Encode writes it as a union key plus a record, and Save::Decode rebuilds the
 * concrete type from the key. The tests follow that path: first type, key and record length, then
 * keys and stages that have no kind, then tournament tables, and last a record cut short.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "competitions/CBCMatch.h"
#include "competitions/CLBPlayoffMatch.h"
#include "competitions/CLBRegularMatch.h"
#include "competitions/CompetitionKinds.h"
#include "competitions/MPBPlayoffMatch.h"
#include "competitions/MPBRegularMatch.h"
#include "competitions/MiPBPlayoffMatch.h"
#include "competitions/MiPBRegularMatch.h"
#include "competitions/WBCMatch.h"
#include "fakes/ScopedFill.h"
#include "state/MatchData.h"
#include "state/SaveCodec.h"
#include "state/UnionTypes.h"

namespace Pellagon {
namespace {

using Data::MatchData;

class MatchKindsTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so the port is filled before a test body
    // calls BuildMatch. Through kinds_ a test can also call Make directly with a key that
    // BuildMatch would not choose.
    Testing::ScopedFill<CompetitionKinds> kinds_{StatePorts::MatchKinds};


    // The saved competition's array: [union key, record].
    static msgpack::object_handle Saved(const std::shared_ptr<MatchBase>& match) {
        return Save::ParseFirstValue(Save::Encode(match));
    }
    static std::shared_ptr<MatchBase> RoundTrip(const std::shared_ptr<MatchBase>& match) {
        // Both calls use the base pointer type, so the concrete kind can come back only through
        // the union key in the bytes.
        return Save::Decode<std::shared_ptr<MatchBase>>(Save::Encode(match));
    }
};

TEST_F(MatchKindsTest, EachPairBuildsItsKindUnderItsUnionKeyAndLayout) {
    struct Case {
        ConfMatchEnum id;
        int stage;
        const std::type_info& kind;
        int key;
        std::uint32_t keys;
    };
    for (const Case& c : {Case{ConfMatchEnum::CLB, 1, typeid(CLBRegularMatch), 0, 8},
                          {ConfMatchEnum::CLB, 2, typeid(CLBPlayoffMatch), 1, 18},
                          {ConfMatchEnum::MiPB, 1, typeid(MiPBRegularMatch), 2, 8},
                          {ConfMatchEnum::MiPB, 2, typeid(MiPBPlayoffMatch), 3, 18},
                          {ConfMatchEnum::MPB, 1, typeid(MPBRegularMatch), 4, 8},
                          {ConfMatchEnum::MPB, 2, typeid(MPBPlayoffMatch), 5, 18},
                          {ConfMatchEnum::CBC, 1, typeid(CBCMatch), 6, 19},
                          {ConfMatchEnum::WBC, 1, typeid(WBCMatch), 7, 20}}) {
        std::shared_ptr<MatchBase> match = MatchData::BuildMatch(c.id, c.stage, 0);
        EXPECT_EQ(typeid(*match), c.kind) << EnumToString(c.id) << c.stage;
        std::string bytes = Save::Encode(match);
        // Byte 0 is the header of the two-element array, byte 1 the int32 marker, and bytes 2 to 5
        // the key with its highest byte first. Key 7 is stored as 00 00 00 07, so byte 5 alone
        // tells the keys 0 to 7 apart.
        ASSERT_GE(bytes.size(), 6u);
        EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xd2);  // the key always as a 5-byte int32
        EXPECT_EQ(static_cast<unsigned char>(bytes[5]), c.key);
        auto handle = Saved(match);
        // Element 1 is the record, and its length is the number of saved fields, for example 8 for
        // a regular season and 18 for a playoff.
        EXPECT_EQ(handle.get().via.array.ptr[1].via.array.size, c.keys) << c.kind.name();
        EXPECT_EQ(typeid(*RoundTrip(match)), c.kind);
    }
}

TEST_F(MatchKindsTest, KeyWithoutAKindIsALogicErrorNamingIt) {
    // The keys in use run from 0 to 7, so these are the nearest values on either side.
    for (int key : {-1, 8}) {
        try {
            kinds_->Make(key, ConfMatchEnum::CLB, 1, 0);
            FAIL() << key;
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(std::to_string(key)), std::string::npos) << e.what();
        }
    }
}

TEST_F(MatchKindsTest, CbcOfStageTwoIsNotSupportedAndNamesBoth) {
    try {
        MatchData::BuildMatch(ConfMatchEnum::CBC, 2, 0);
        FAIL() << "the CBC has no playoff stage";
    } catch (const Data::NotSupportedError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("CBC"), std::string::npos) << message;
        EXPECT_NE(message.find("stage 2"), std::string::npos) << message;
    }
}

TEST_F(MatchKindsTest, TournamentsKeepTheirTablesThroughASave) {
    auto cbc = std::dynamic_pointer_cast<CBCMatch>(MatchData::BuildMatch(ConfMatchEnum::CBC, 1, 0));
    EXPECT_EQ(cbc->finalVs.AwayScore, -1);
    // The order is away team, home team, away runs, home runs; -1 is also the score a new final
    // starts with.
    cbc->groupStageVsList[1] = {CBCVS{ConfTeamEnum::Z_ASIA, ConfTeamEnum::Z_EUROPE, -1, -1}};
    cbc->groupWLSDict.Set(ConfTeamEnum::Z_ASIA, {2, 1, 5});
    cbc->groupWLSDict.Set(ConfTeamEnum::Z_AMERICA, {1, 2, -5});
    cbc->nextVs = {ConfTeamEnum::Z_ASIA, ConfTeamEnum::Z_AMERICA};
    auto cbcBack = std::dynamic_pointer_cast<CBCMatch>(RoundTrip(cbc));
    ASSERT_TRUE(cbcBack);
    EXPECT_EQ(cbcBack->groupWLSDict, cbc->groupWLSDict);
    EXPECT_EQ(cbcBack->groupStageVsList.at(1)[0].HomeTeam, ConfTeamEnum::Z_EUROPE);
    EXPECT_EQ(cbcBack->nextVs, cbc->nextVs);
    EXPECT_EQ(cbcBack->finalVs.HomeScore, -1);

    auto wbc = std::dynamic_pointer_cast<WBCMatch>(MatchData::BuildMatch(ConfMatchEnum::WBC, 1, 0));
    WBCGroup group;
    group.Teams = {ConfTeamEnum::W_JPN, ConfTeamEnum::W_USA};
    group.Group = 3;
    group.WinDict.Set(ConfTeamEnum::W_USA, 2);
    wbc->groupList = {group};
    // The second inner list is left empty on purpose: the size check after the round trip shows
    // that an empty list is kept and not dropped.
    wbc->singleKnockouts = {{WBCVs{ConfTeamEnum::W_JPN, ConfTeamEnum::W_KOR, 1, 0}}, {}};
    wbc->finalChampion = ConfTeamEnum::W_JPN;
    auto wbcBack = std::dynamic_pointer_cast<WBCMatch>(RoundTrip(wbc));
    ASSERT_TRUE(wbcBack);
    ASSERT_EQ(wbcBack->groupList.size(), 1u);
    EXPECT_EQ(wbcBack->groupList[0].Teams, group.Teams);
    EXPECT_EQ(wbcBack->groupList[0].WinDict, group.WinDict);
    EXPECT_EQ(wbcBack->singleKnockouts.size(), 2u);
    EXPECT_EQ(wbcBack->singleKnockouts[0][0].HomeTeam, ConfTeamEnum::W_KOR);
    EXPECT_EQ(wbcBack->GetFinalChampion(), ConfTeamEnum::W_JPN);
}

TEST_F(MatchKindsTest, AShortSavedRegularSeasonKeepsWhatItHasAndIsNotRunning) {
    auto season = MatchData::BuildMatch(ConfMatchEnum::MiPB, 1, 100201);
    auto schedule = std::make_shared<MatchSchedule>();
    schedule->Init(7, Date(2030, 4, 1), Date(2030, 4, 1), MatchScheduleState::PLAYING);
    season->_schedules = {schedule};
    season->_teamDatas = {std::make_shared<TeamData>(EnumValue(ConfTeamEnum::A_BUF))};
    // Set to PLAYING so that IsPlaying being false after the cut proves the state was among the
    // missing fields and fell back to its default.
    season->state = MatchScheduleState::PLAYING;
    // The record below is a reference into memory owned by this handle, so the handle must outlive
    // the packing loop.
    auto handle = Saved(season);
    const auto& record = handle.get().via.array.ptr[1].via.array;
    Save::SaveBuffer buffer;
    Save::Writer w(buffer);
    // Builds the pair by hand: key 2, the regular season of MiPB, and the first five of the
    // record's eight fields. The last three are absent from the bytes, so decoding must leave them
    // at their defaults.
    w.pack_array(2);
    w.pack_fix_int32(2);
    w.pack_array(5);
    for (std::uint32_t i = 0; i < 5; ++i)
        w.pack(record.ptr[i]);
    auto cut = Save::Decode<std::shared_ptr<MatchBase>>(std::string_view(buffer.data(), buffer.size()));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Division, 100201);
    EXPECT_EQ(cut->ScheduleCount(), 1);
    EXPECT_EQ(cut->GetTeamDatas().size(), 1u);
    EXPECT_FALSE(cut->IsPlaying());
    EXPECT_EQ(cut->startDate, Date());
    // The schedule of this very day was read back, as the count of 1 shows, yet a season that is
    // not running offers no schedule.
    EXPECT_EQ(cut->PickMatchingSchedule(Date(2030, 4, 1)), nullptr);
}

}  // namespace
}  // namespace Pellagon
