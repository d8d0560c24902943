// Encoded numbers and the key they share through the app's settings file.
#include "foundation/config/AppSettings.h"
#include "foundation/config/DecodeUtil.h"
#include "foundation/config/ConfigFixtures.h"
#include "foundation/config/ConfigLogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>

namespace Pellagon {
namespace {

class DecodeUtilTest : public ::testing::Test {
protected:
    void SetUp() override { AppSettings::Reload(); }
};

TEST_F(DecodeUtilTest, EncodedNumbersRoundTrip) {
    for (int n : {0, 1, -1, 850, std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        std::string text = DecodeUtilExtension::Encode(n);
        EXPECT_EQ(DecodeUtilExtension::Decode(text), n) << text;
        EXPECT_EQ(DecodeUtil::DecodeToInt(text), n) << text;
        EXPECT_EQ(DecodeUtil::DecryptInt(DecodeUtil::EncryptInt(n)), n);
    }
}

TEST_F(DecodeUtilTest, EncodingIsTheBase64OfTheKeyedDecimalText) {
    ASSERT_TRUE(AppSettings::EncodedNumberKey());
    int key = *AppSettings::EncodedNumberKey();
    EXPECT_EQ(DecodeUtil::EncryptInt(0), key);
    EXPECT_EQ(DecodeUtil::EncodeToStr(0), DecodeUtil::EncodeToStr(key ^ key));
    // "MTIz" is the Base64 of "123".
    EXPECT_EQ(DecodeUtil::DecodeToInt("MTIz"), 123 ^ key);
    // A keyed value below zero is written with its minus sign: the Base64 of "-" and a digit
    // starts with "LT".
    ASSERT_LT(std::numeric_limits<int>::min() ^ key, 0);
    EXPECT_TRUE(DecodeUtil::EncodeToStr(std::numeric_limits<int>::min()).starts_with("LT"));
}

TEST_F(DecodeUtilTest, TextThatDoesNotDecodeGivesZero) {
    Testing::ConfigLogCapture log;
    const std::string key = std::to_string(*AppSettings::EncodedNumberKey());
    for (std::string_view bad : {"", "MTIz!", "MTI", "M=Iz", "YWJj" /* "abc" */,
                                 "OTk5OTk5OTk5OTk5" /* "999999999999": beyond 32 bits */}) {
        EXPECT_EQ(DecodeUtilExtension::Decode(bad), 0) << bad;
        EXPECT_ANY_THROW(DecodeUtil::DecodeToInt(bad)) << bad;
    }
    EXPECT_EQ(log.Count("warning: ", {"DecodeUtil"}), 5u);  // the empty text is not reported
    EXPECT_FALSE(log.Logged("", {key}));
}

TEST_F(DecodeUtilTest, MissingKeyIsAnErrorAndNeverAWrongKey) {
    Testing::TempDir folder;
    std::ofstream(folder.Path() / "settings.json") << R"({"other": 1})";
    Testing::ConfigResources resources(folder.Path());
    Testing::ConfigLogCapture log;
    EXPECT_EQ(AppSettings::EncodedNumberKey(), std::nullopt);
    EXPECT_TRUE(log.Logged("error: ", {"encodedNumberKey"}));
    EXPECT_THROW(DecodeUtil::EncodeToStr(5), std::runtime_error);
    EXPECT_EQ(DecodeUtilExtension::Decode("MTIz"), 0);
}

}  // namespace
}  // namespace Pellagon
