/*
 * Exercises the Hollin helpers for encoding, digests, text, files and the country code. The codec
 * and text tests compare plain inputs with fixed results. The file tests work in a temporary
 * directory held by their fixture, and two of them change process-wide log or settings state that
 * they put back themselves.
 */
#include "foundation/util/hollin/CodecUtils.h"
#include "foundation/util/hollin/FileUtils.h"
#include "foundation/util/hollin/Platform.h"
#include "foundation/util/hollin/StringUtils.h"
#include "foundation/util/hollin/Utils.h"
#include "platform/AppPaths.h"
#include "platform/Device.h"
#include "platform/EngineLog.h"
#include "platform/Settings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <list>
#include <map>

namespace Hollin {
namespace {

TEST(CodecUtilsTest, HexAndUnHex) {
    EXPECT_EQ(CodecUtils::Hex({0x00, 0x0F, 0xAB}), "000fab");
    EXPECT_EQ(CodecUtils::Hex({}), "");
    // Hex writes lower case, but UnHex reads upper case as well.
    EXPECT_EQ(CodecUtils::UnHex("000FAB"), (Bytes{0x00, 0x0F, 0xAB}));
    // An odd digit at the end is dropped: "ABC" gives the byte AB, and the C is lost without an
    // exception.
    EXPECT_EQ(CodecUtils::UnHex("ABC"), (Bytes{0xAB}));
    EXPECT_THROW(CodecUtils::UnHex("0g"), std::invalid_argument);
}

TEST(CodecUtilsTest, DigestsMatchTheirStandardVectors) {
    EXPECT_EQ(CodecUtils::Hex(CodecUtils::Md5(Bytes{})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(CodecUtils::Hex(CodecUtils::Md5("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    std::string data = "what do ya want for nothing?";
    EXPECT_EQ(CodecUtils::Hex(CodecUtils::HmacSha256("Jefe", Bytes(data.begin(), data.end()))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(HollinUtilsTest, VersionsDictionariesAndXor) {
    // Each part gets two decimal places: 1 * 10000 + 2 * 100 + 3 = 10203. This way 2.10.3, at
    // 21003, ranks above any 2.9 version with a last part below 100.
    EXPECT_EQ(Utils::VersionToInt("1.2.3"), 10203);
    EXPECT_EQ(Utils::VersionToInt("2.10.3"), 21003);
    EXPECT_THROW(Utils::VersionToInt("2.x"), std::invalid_argument);

    auto dict = Utils::String2Dict("1:10;2:20");
    EXPECT_EQ(dict.at(2), 20);
    // A repeated key throws; the later value does not replace the earlier one.
    EXPECT_THROW(Utils::String2Dict("1:10;1:20"), std::invalid_argument);

    std::string secret = Utils::XorEncrypt("pitch", "k3");
    EXPECT_NE(secret, "pitch");
    // XOR with the same key undoes itself, so one function both encrypts and decrypts.
    EXPECT_EQ(Utils::XorEncrypt(secret, "k3"), "pitch");

    EXPECT_EQ(Utils::ListToString(std::vector<int>{1, 2, 3}), "1,2,3");
    EXPECT_EQ(Utils::ListToString(std::vector<int>{}), "");
    EXPECT_EQ(StringUtils::CollectionToString(std::list<std::string>{"a", "b"}, " | "), "a | b");
    std::map<int, int> map{{1, 5}};
    EXPECT_EQ(Utils::GetOrDefault(map, 1, 0), 5);
    EXPECT_EQ(Utils::GetOrDefault(map, 2, -1), -1);
}

TEST(HollinStringUtilsTest, HasChineseFindsHanCharactersOnly) {
    EXPECT_TRUE(StringUtils::HasChinese("team \xE6\xA3\x92\xE7\x90\x83"));
    // Being outside ASCII is not enough: these characters also take several bytes in UTF-8, yet
    // must not count.
    EXPECT_FALSE(StringUtils::HasChinese("caf\xC3\xA9 \xE3\x81\x82"));  // Latin and kana
    EXPECT_FALSE(StringUtils::HasChinese(""));
}

class HollinFilesTest : public ::testing::Test {
protected:
    Pellagon::Testing::TempDir dir;
};

TEST_F(HollinFilesTest, WriteReadAndReplace) {
    auto file = dir.Path() / "sub" / "notes.txt";
    FileUtils::CreateDirectory(file.parent_path());
    FileUtils::CreateFile(file);
    // A new file reads as an empty string, which differs from the nullopt that a missing file
    // gives.
    EXPECT_EQ(FileUtils::ReadFile(file), std::string());
    FileUtils::WriteFile(file, "aXbXc");
    // The replacement contains the text searched for. Each X becomes XX once, so inserted text is
    // not searched again.
    FileUtils::ReplaceFileContent(file, "X", "XX");
    EXPECT_EQ(FileUtils::ReadFile(file), std::string("aXXbXXc"));
    FileUtils::CreateFile(file);  // an existing file is kept
    EXPECT_EQ(FileUtils::ReadFile(file), std::string("aXXbXXc"));
    // The old text is replaced as a whole, and the zero byte is kept as data and does not end the
    // content.
    FileUtils::WriteFileBytes(file, {0x00, 0xFF});
    EXPECT_EQ(FileUtils::ReadFileBytes(file), (Bytes{0x00, 0xFF}));
}

TEST_F(HollinFilesTest, AMissingFileIsLoggedAndGivesNothing) {
    Pellagon::Platform::EngineLog::SetStderrEnabled(false);
    Pellagon::Platform::EngineLog::ClearRecent();
    auto missing = dir.Path() / "missing.txt";
    EXPECT_EQ(FileUtils::ReadFile(missing), std::nullopt);
    // Replacing in a missing file must not create it as a side effect.
    FileUtils::ReplaceFileContent(missing, "a", "b");
    EXPECT_FALSE(std::filesystem::exists(missing));
    auto lines = Pellagon::Platform::EngineLog::RecentLines();
    // Comes before the ASSERT, which leaves the test when it fails and would keep stderr switched
    // off for later tests.
    Pellagon::Platform::EngineLog::SetStderrEnabled(true);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find(missing.string()), std::string::npos);
}

TEST_F(HollinFilesTest, CountryCodeComesFromTheDeviceSetting) {
    Pellagon::Platform::AppPaths::SetDataDir(dir.Path());
    Pellagon::Platform::Settings::SetString(Pellagon::Platform::Device::kDeviceCountryKey, "jp");
    // Here Platform means Hollin::Platform, which is why the engine's namespace is spelled out
    // around it. The stored "jp" comes back in upper case.
    EXPECT_EQ(Platform::GetCountryCode(), "JP");
    // The key is deleted while the temporary data folder is still set; only then is the folder put
    // back.
    Pellagon::Platform::Settings::DeleteKey(Pellagon::Platform::Device::kDeviceCountryKey);
    Pellagon::Platform::AppPaths::SetDataDir(std::nullopt);
}

}  // namespace
}  // namespace Hollin
