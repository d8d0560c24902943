// The remembered component casts give what dynamic_cast gives, for every type met, however many.
#include "platform/ComponentCast.h"
#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Pellagon::Platform {
namespace {

struct Named {
    virtual ~Named() = default;
    int tag = 7;
};

struct Plain : Component {};
// The interface comes after the component, so its part lies away from the component's start.
struct Tagged : Component, Named {};
struct TaggedFurther final : Tagged {
    double padding = 0;
};

template <int N>
struct Numbered : Component, Named {};

template <int... N>
std::vector<std::shared_ptr<Component>> MakeNumbered(std::integer_sequence<int, N...>) {
    return {std::make_shared<Numbered<N>>()...};
}

TEST(ComponentCastTest, GivesWhatDynamicCastGivesForEachTypeAndEachObject) {
    std::vector<std::shared_ptr<Component>> components = {std::make_shared<Plain>(), std::make_shared<Tagged>(),
                                                          std::make_shared<TaggedFurther>()};
    // More types than the first table holds, so that it grows and keeps what it knew.
    for (auto& numbered : MakeNumbered(std::make_integer_sequence<int, 80>{}))
        components.push_back(std::move(numbered));
    for (int pass = 0; pass < 2; ++pass)  // the first pass learns, the second reads the table
        for (const auto& component : components) {
            Component* raw = component.get();
            const Component* constRaw = raw;
            EXPECT_EQ(ComponentCast<Named>(raw), dynamic_cast<Named*>(raw));
            EXPECT_EQ(ComponentCast<Named>(constRaw), dynamic_cast<const Named*>(constRaw));
            EXPECT_EQ(ComponentCast<Tagged>(raw), dynamic_cast<Tagged*>(raw));
            EXPECT_EQ(ComponentCast<TaggedFurther>(raw), dynamic_cast<TaggedFurther*>(raw));
            EXPECT_EQ(ComponentCast<Plain>(raw), dynamic_cast<Plain*>(raw));
        }
    // A second object of a known type gets its own part, not the first one's.
    auto other = std::make_shared<Tagged>();
    other->tag = 9;
    ASSERT_NE(ComponentCast<Named>(other.get()), nullptr);
    EXPECT_EQ(ComponentCast<Named>(other.get())->tag, 9);
    EXPECT_EQ(ComponentCast<Named>(static_cast<Component*>(nullptr)), nullptr);
}

TEST(ComponentCastTest, FirstComponentAgreesWithGetComponent) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("holder");
    object.AddComponent<Plain>();
    auto& first = object.AddComponent<Tagged>();
    object.AddComponent<TaggedFurther>();
    EXPECT_EQ(FirstComponent<Named>(object), object.GetComponent<Named>());
    EXPECT_EQ(FirstComponent<Named>(object), static_cast<Named*>(&first));
    EXPECT_EQ(FirstComponent<TaggedFurther>(object), object.GetComponent<TaggedFurther>());
    EXPECT_EQ(FirstComponent<Numbered<3>>(object), nullptr);
}

// What an object remembers of its parts follows each change that could alter it: a component
// added, a part type asked about for the first time after the object and its types were seen.
TEST(ComponentCastTest, MayHaveFollowsAddedComponentsAndNewlyAskedParts) {
    Engine engine;
    GameObject& object = engine.ActiveScene().CreateObject("holder");
    EXPECT_FALSE(MayHave<Named>(object));
    object.AddComponent<Plain>();
    EXPECT_FALSE(MayHave<Named>(object));
    EXPECT_TRUE(MayHave<Plain>(object));
    object.AddComponent<Numbered<40>>().SetEnabled(false);  // a disabled part counts
    EXPECT_TRUE(MayHave<Named>(object));
    EXPECT_TRUE(MayHave<const Named>(object));
    // Types the object and the thread already know, asked about as parts for the first time.
    EXPECT_TRUE(MayHave<Numbered<40>>(object));
    EXPECT_FALSE(MayHave<Numbered<41>>(object));
    EXPECT_FALSE(MayHave<Tagged>(object));
    object.AddComponent<TaggedFurther>();
    struct Case {
        const char* part;
        bool (*mayHave)(const GameObject&);
        bool has;
    };
    const Case cases[] = {
        {"Plain", MayHave<Plain>, true},           {"Named", MayHave<Named>, true},
        {"Tagged", MayHave<Tagged>, true},         {"TaggedFurther", MayHave<TaggedFurther>, true},
        {"Numbered<40>", MayHave<Numbered<40>>, true}, {"Numbered<41>", MayHave<Numbered<41>>, false},
        {"Numbered<42>", MayHave<Numbered<42>>, false},
    };
    GameObject& bare = engine.ActiveScene().CreateObject("bare");
    for (const Case& c : cases) {
        EXPECT_EQ(c.mayHave(object), c.has) << c.part;
        EXPECT_FALSE(c.mayHave(bare)) << c.part;
    }
}

}  // namespace
}  // namespace Pellagon::Platform
