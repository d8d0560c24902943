// The doors upward: a port is filled once, names itself when left empty or filled again, and
// leaves the program's list of ports when it goes.
#include "fakes/ScopedFill.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/Port.h"
#include "platform/EngineLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {
namespace {

class IProbe {
public:
    virtual ~IProbe() = default;
    virtual int Value() const = 0;
};

// The value tells the probes apart, so a test can see which object the port reaches.
class Probe : public IProbe {
public:
    explicit Probe(int value = 0) : value_(value) {}
    int Value() const override { return value_; }

private:
    int value_;
};

// The recent log lines are shared by the whole program. They are cleared before each test, so that
// a count of errors covers only what the test itself caused.
class PortTest : public ::testing::Test {
protected:
    void SetUp() override {
        BaseDebug::Enable = true;
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::EngineLog::ClearRecent();
    }
    void TearDown() override { Platform::EngineLog::SetStderrEnabled(true); }

    // The error lines that name the text.
    static std::vector<std::string> ErrorsNaming(const std::string& text) {
        std::vector<std::string> errors;
        for (const std::string& line : Platform::EngineLog::RecentLines())
            if (line.starts_with("error: ") && line.find(text) != std::string::npos)
                errors.push_back(line);
        return errors;
    }
    // Compares addresses, not names, so another port of the same name would not count.
    static bool Listed(const PortBase& port, const std::vector<const PortBase*>& ports) {
        return std::find(ports.begin(), ports.end(), &port) != ports.end();
    }

    // As a member the port is made anew for each test, so every test starts with an empty one.
    Port<IProbe> probe_{"test", "Probe"};
};

TEST_F(PortTest, EmptyPortIsNamedWithItsLayerByTheStartUpCheckUntilFilled) {
    EXPECT_EQ(probe_.FullName(), "test::Probe");
    // One call does two things the test looks at: it returns the empty ports and logs an error
    // line for each.
    EXPECT_TRUE(Listed(probe_, PortBase::ReportEmpty()));
    EXPECT_EQ(ErrorsNaming("port test::Probe is left empty").size(), 1u);

    probe_.Fill(std::make_shared<Probe>(3));
    // The line from the first report also contains test::Probe, so it must go before the second
    // report is judged by the absence of such lines.
    Platform::EngineLog::ClearRecent();
    EXPECT_FALSE(Listed(probe_, PortBase::ReportEmpty()));
    EXPECT_TRUE(ErrorsNaming("test::Probe").empty());
    EXPECT_EQ(probe_.Get()->Value(), 3);
}

TEST_F(PortTest, SecondFillIsAnErrorNamingThePortAndTheFirstStays) {
    // The refused fill throws nothing: it logs one error, and Get() goes on giving the probe with
    // value 1.
    probe_.Fill(std::make_shared<Probe>(1));
    probe_.Fill(std::make_shared<Probe>(2));
    EXPECT_EQ(ErrorsNaming("port test::Probe is filled already").size(), 1u);
    EXPECT_EQ(probe_.Get()->Value(), 1);

    // Filling a full port with null gives the message about nothing, not the one about a second
    // fill, and does not empty the port.
    probe_.Fill(nullptr);
    EXPECT_EQ(ErrorsNaming("port test::Probe cannot be filled with nothing").size(), 1u);
    EXPECT_EQ(probe_.Get()->Value(), 1);
}

// A getter's port reaches whatever the getter answers at each use, and counts as a fill.
TEST_F(PortTest, AGetterPortReachesTheFillerOfTheMoment) {
    // The port takes a plain function pointer, which the plus sign makes of the lambda. Such a
    // lambda can capture nothing, so what it reads has to be static.
    static Probe first(1), second(2);
    static IProbe* current = &first;
    probe_.FillGetter(+[]() -> IProbe& { return *current; });
    EXPECT_TRUE(probe_.Filled());
    EXPECT_EQ(probe_.Get()->Value(), 1);
    // Only the variable behind the getter changes here and the port is not touched, so the 2 that
    // follows shows that the port asks the getter again and keeps no earlier answer.
    current = &second;
    EXPECT_EQ(probe_.Get()->Value(), 2);

    // The getter already counts as a fill, so this object is refused and the port still answers 2,
    // not 3.
    probe_.Fill(std::make_shared<Probe>(3));
    EXPECT_EQ(ErrorsNaming("port test::Probe is filled already").size(), 1u);
    EXPECT_EQ(probe_.Get()->Value(), 2);
    {
        // Unlike Fill, the scoped fake may take over a filled port; when the block ends the getter
        // answers again.
        Testing::ScopedFill<Probe> fake{probe_, std::make_shared<Probe>(4)};
        EXPECT_EQ(probe_.Get()->Value(), 4);
    }
    EXPECT_EQ(probe_.Get()->Value(), 2) << "the getter is back";
}

TEST_F(PortTest, FillingWithNothingLeavesThePortEmpty) {
    probe_.Fill(nullptr);
    EXPECT_EQ(ErrorsNaming("port test::Probe cannot be filled with nothing").size(), 1u);
    EXPECT_FALSE(probe_.Filled());
}

TEST_F(PortTest, UsingAnEmptyPortIsALogicErrorNamingIt) {
    // The two ways to ask differ on an empty port: TryGet answers null, Get throws.
    EXPECT_EQ(probe_.TryGet(), nullptr);
    try {
        probe_.Get();
        FAIL() << "an empty port has nothing to give";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("test::Probe"), std::string::npos) << e.what();
    }
}

TEST_F(PortTest, PortLeavesTheListWhenItGoes) {
    // Asks for the list anew at each count, since a port that comes or goes changes it.
    auto named = [](std::string_view name) {
        std::vector<const PortBase*> ports = PortBase::All();
        return std::count_if(ports.begin(), ports.end(), [&](const PortBase* port) { return port->Name() == name; });
    };
    {
        Port<IProbe> scoped{"test", "Scoped"};
        EXPECT_EQ(named("Scoped"), 1);
    }
    EXPECT_EQ(named("Scoped"), 0);
    // The fixture's own port is still listed, so the scoped one took out no entry but its own.
    EXPECT_EQ(named("Probe"), 1);
}

TEST_F(PortTest, ScopedFillPutsBackWhatFilledThePortBefore) {
    probe_.Fill(std::make_shared<Probe>(1));
    {
        Testing::ScopedFill<Probe> fill(probe_, std::make_shared<Probe>(2));
        EXPECT_EQ(probe_.Get()->Value(), 2);
        // The fake can be reached through the ScopedFill itself, without keeping a second pointer
        // to it.
        EXPECT_EQ(fill->Value(), 2);
    }
    EXPECT_EQ(probe_.Get()->Value(), 1);
    EXPECT_TRUE(ErrorsNaming("test::Probe").empty()) << "a test's fill is no second fill";
}

}  // namespace
}  // namespace Pellagon
