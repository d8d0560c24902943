/*
 * Pins down how messages are stored in a save: the layout in bytes, a round trip through the
 * career file, and the errors for damaged entries. An entry is a pair of a kind key, which selects
 * the message type, and an array of that type's fields by position. Some tests encode real
 * messages and inspect the result, while others write the bytes by hand to reach shapes the
 * encoder would not produce. Decoding bad input must end in a SaveFormatError that says where the
 * damage is.
 */
#include <gtest/gtest.h>

#include <msgpack.hpp>

#include <functional>
#include <string>
#include <vector>

#include "career/BattleMessage.h"
#include "career/MainReminder.h"
#include "career/MessageFixture.h"
#include "career/RandEvtMessage.h"
#include "career/TextMessage.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "state/RecordUtil.h"
#include "state/SaveCodec.h"
#include "state/SaveFormatError.h"
#include "state/StateTexts.h"
#include "state/UnionTypes.h"

namespace Pellagon {
namespace {

using Kind = ConfMainMsgTypeEnum;
using MessageList = std::vector<std::shared_ptr<MessageBase>>;
using Testing::MessageTest;
using Testing::UseConfigRows;

class MessageKindsTest : public MessageTest {
protected:
    template <class T>
    static std::shared_ptr<T> Filled(Kind kind, int day) {
        // The text, dates and icon depend on the day, so swapped messages show up in a comparison.
        // Three days are added to it for the expiry, so it must not go above 27 in June.
        auto message = std::make_shared<T>();
        message->Message = "text " + std::to_string(day);
        message->MsgType = kind;
        message->Ctime = Date(2030, 6, day);
        message->Expiredtime = Date(2030, 6, day + 3);
        message->MsgState = MessageState::OnlyRead;
        message->Icon = "icon " + std::to_string(day);
        return message;
    }
    // The bytes of a message list written by hand, one entry per packing step.
    template <class... Steps>
    static std::string Packed(Steps... steps) {
        Save::SaveBuffer buffer;
        Save::Writer w(buffer);
        // The array header states the count before the entries, so each step has to write exactly
        // one value. The steps then run from left to right, which makes a step's position its item
        // index.
        w.pack_array(sizeof...(Steps));
        (steps(w), ...);
        return std::string(buffer.data(), buffer.size());
    }
    // A valid entry of kind key 0 with its six fields in order: text, message kind, creation date,
    // expiry, state and icon, the last left nil. Put in front of a bad entry, it shows that the
    // error names the right index.
    static void GoodEntry(Save::Writer& w) {
        w.pack_array(2);
        w.pack(0);
        w.pack_array(6);
        w.pack("ok");
        w.pack(1002);
        Save::WriteValue(w, Date(2030, 6, 1));
        Save::WriteValue(w, Date(2030, 6, 4));
        w.pack(0);
        w.pack_nil();
    }
};

TEST_F(MessageKindsTest, ARandomEventIsKind1OfElevenKeysWithTheReservedOnesNilAndItsIdAt10) {
    auto event = Filled<RandEvtMessage>(Kind::MSG_RAND_EVT, 1);
    event->RandomEvtId = 42;
    // Encoded through the base pointer, so the kind key has to come from the object's own type.
    const std::string bytes = Save::Encode(std::shared_ptr<MessageBase>(event));
    msgpack::object_handle handle = msgpack::unpack(bytes.data(), bytes.size());
    // Refers to data owned by the handle, which must stay alive while the entry is read.
    const msgpack::object& entry = handle.get();

    ASSERT_EQ(entry.type, msgpack::type::ARRAY);
    ASSERT_EQ(entry.via.array.size, 2u);
    EXPECT_EQ(entry.via.array.ptr[0].as<int>(), 1);
    const msgpack::object& record = entry.via.array.ptr[1];
    ASSERT_EQ(record.via.array.size, 11u);
    EXPECT_EQ(record.via.array.ptr[0].as<std::string>(), "text 1");
    // 1016 is the number of MSG_RAND_EVT, a different thing from the kind key 1 checked above.
    EXPECT_EQ(record.via.array.ptr[1].as<int>(), 1016);
    EXPECT_EQ(record.via.array.ptr[4].as<int>(), 1);
    EXPECT_EQ(record.via.array.ptr[5].as<std::string>(), "icon 1");
    for (int key = 6; key <= 9; ++key)
        EXPECT_TRUE(record.via.array.ptr[key].is_nil()) << key;
    EXPECT_EQ(record.via.array.ptr[10].as<int>(), 42);

    const std::string reminder = Save::Encode(std::shared_ptr<MessageBase>(Filled<MainReminder>(Kind::MSG_SEASON, 1)));
    msgpack::object_handle small = msgpack::unpack(reminder.data(), reminder.size());
    EXPECT_EQ(small.get().via.array.ptr[0].as<int>(), 0);
    // A reminder adds no fields of its own, so its record stops after the six shared ones.
    EXPECT_EQ(small.get().via.array.ptr[1].via.array.size, 6u);
}

TEST_F(MessageKindsTest, EachKindRoundTripsThroughTheCareerFileAndANullEntryIsDropped) {
    auto event = Filled<RandEvtMessage>(Kind::MSG_RAND_EVT, 1);
    event->RandomEvtId = 42;
    const MessageList saved = {Filled<MainReminder>(Kind::MSG_SEASON, 2), event, nullptr,
                            Filled<TextMessage>(Kind::MSG_NORMAL_TEXT, 3),
                            Filled<BattleMessage>(Kind::MSG_BATTLE_SCORE_BATTER, 4)};
    // The null is passed over here, so the role holds four messages and an index means the same
    // message before and after the reload.
    for (const auto& message : saved)
        if (message)
            role_->AddMessage(message);
    RecordUtil::MarkDirty(StateTexts::RecordDir, "career", *role_);
    // Reads the file into a separate role, so the comparisons below are between stored values and
    // the originals in memory.
    auto read = RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir, "career");

    ASSERT_NE(read, nullptr);
    const MessageList& list = read->AllMessage();
    ASSERT_EQ(list.size(), 4u);
    const std::type_info* kinds[] = {&typeid(MainReminder), &typeid(RandEvtMessage), &typeid(TextMessage),
                                     &typeid(BattleMessage)};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const MessageBase& original = *role_->AllMessage()[i];
        EXPECT_EQ(typeid(*list[i]), *kinds[i]);
        EXPECT_EQ(list[i]->Message, original.Message);
        EXPECT_EQ(list[i]->MsgType, original.MsgType);
        EXPECT_EQ(list[i]->Ctime, original.Ctime);
        EXPECT_EQ(list[i]->Expiredtime, original.Expiredtime);
        EXPECT_EQ(list[i]->MsgState, original.MsgState);
        EXPECT_EQ(list[i]->Icon, original.Icon);
    }
    // The id belongs to the derived type. The cast relies on entry 1 being a RandEvtMessage, as
    // the type check in the loop expects.
    EXPECT_EQ(std::static_pointer_cast<RandEvtMessage>(list[1])->RandomEvtId, 42);
}

// One bad entry is a save-format error naming where it is, so the career file's reader keeps the
// file aside instead of the game ending on another exception.
TEST_F(MessageKindsTest, ABadEntryIsASaveFormatErrorNamingItsIndexKindAndKey) {
    using W = Save::Writer;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> named;
    };
    // Builds a step for an entry that is valid except for one field. The chosen key is tested
    // first, so it wins over the default for that position. Everything is captured by value
    // because the step runs after this call has returned.
    auto entryWith = [](int kindKey, int key, std::function<void(W&)> value) {
        return [=](W& w) {
            w.pack_array(2);
            w.pack(kindKey);
            w.pack_array(6);
            for (int k = 0; k < 6; ++k) {
                if (k == key)
                    value(w);
                else if (k == 1)
                    w.pack(1002);
                else if (k == 4)
                    w.pack(0);
                else if (k == 2 || k == 3)
                    Save::WriteValue(w, Date(2030, 6, 1));
                else
                    w.pack_nil();
            }
        };
    };
    // The bad entry follows a good one in the first three cases and is reported as item 1; the
    // last case has it alone, as item 0. The number 77 has the right type but names no message
    // kind, so values are checked as well as types.
    const Case cases[] = {
        {"not a pair", Packed(GoodEntry, [](W& w) { w.pack(7); }), {"item 1", "expected an array of 2"}},
        {"kind of wrong type", Packed(GoodEntry, entryWith(0, 1, [](W& w) { w.pack("x"); })),
         {"item 1", "kind 0", "MainReminder key 1"}},
        {"unknown kind", Packed(GoodEntry, entryWith(3, 1, [](W& w) { w.pack(77); })),
         {"item 1", "kind 3", "key 1: message kind 77"}},
        {"unknown state", Packed(entryWith(2, 4, [](W& w) { w.pack(9); })), {"item 0", "kind 2", "key 4: message state 9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The result is dropped, because returning at all is the failure.
            Save::Decode<MessageList>(c.bytes);
            ADD_FAILURE() << "read";
        } catch (const Save::SaveFormatError& e) {
            for (const std::string& part : c.named)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
        }
    }
    // An unknown kind key reads as absent.
    auto unknownKind = [](W& w) {
        // The pair itself is well formed and only its key is unknown. That gives a null in the
        // entry's own place instead of an error, so the list keeps its length of two and the good
        // entry can still be read.
        w.pack_array(2);
        w.pack(9);
        w.pack_array(0);
    };
    const MessageList read = Save::Decode<MessageList>(Packed(GoodEntry, unknownKind));
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->Message, "ok");
    EXPECT_EQ(read[1], nullptr);
}

TEST_F(MessageKindsTest, ASavedEventWhoseRowIsGoneStaysReadableAndNamesTheId) {
    // With the table empty, the event keeps its id and only the row lookup fails: it returns null
    // and logs the id.
    UseConfigRows<ConfRandomEvent>({});
    RandEvtMessage event;
    event.RandomEvtId = 42;
    EXPECT_EQ(event.RandomCfgEvt(), nullptr);
    EXPECT_NE(Logged().find("ConfRandomEvent has no row of id 42"), std::string::npos) << Logged();
}

}  // namespace
}  // namespace Pellagon
