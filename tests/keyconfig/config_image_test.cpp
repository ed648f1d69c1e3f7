// The config.sav image: layout as written, the wider form the loader accepts, and bytes
// that end too early.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "keyconfig/saved/config_image.h"
#include "platform/common/platform_reset.h"
#include "tests/common/bytes.h"

namespace {

class ConfigImage : public ::testing::Test {
protected:
    void SetUp() override {
        platform::driver::ResetPlatform();
        // Every slot distinct, so a shifted or partial copy shows.
        for (int s = 0; s < SETTING_COUNT; ++s)
            for (int k = 0; k < SLOT_COUNT; ++k)
                table.setting[s].slot[k] = KeyAssign{int16_t(s * 100 + k), int16_t(-s * 8 - k)};
        table.setting[0].slot[0] = KeyAssign{-1, 200};
        table.setting[8].slot[7] = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
        map = PlayerSettingMap{{0, 1, 2, 3, 4}};
    }

    Bytes Encoded() const {
        uint8_t image[CONFIG_FILE_SIZE];
        EncodeConfigImage(table, map, image);
        return Bytes(image, image + CONFIG_FILE_SIZE);
    }

    // Decodes from an exactly sized heap copy, so any read past the end is caught.
    bool Decode(const Bytes& bytes, KeyAssignTable* out, PlayerSettingMap* outMap) const {
        std::unique_ptr<uint8_t[]> exact(new uint8_t[bytes.size()]);
        if (!bytes.empty())
            std::memcpy(exact.get(), bytes.data(), bytes.size());
        return DecodeConfigImage(exact.get(), bytes.size(), out, outMap);
    }

    // Expects the decode to fail and to leave its outputs as they were.
    void ExpectRejected(const Bytes& bytes) const {
        KeyAssignTable out;
        PlayerSettingMap outMap;
        std::memset(&out, 0xAB, sizeof(out));
        std::memset(&outMap, 0xCD, sizeof(outMap));
        EXPECT_FALSE(Decode(bytes, &out, &outMap)) << bytes.size() << " bytes";
        for (std::size_t i = 0; i < sizeof(out); ++i)
            ASSERT_EQ(reinterpret_cast<const uint8_t*>(&out)[i], 0xAB);
        for (std::size_t i = 0; i < sizeof(outMap); ++i)
            ASSERT_EQ(reinterpret_cast<const uint8_t*>(&outMap)[i], 0xCD);
    }

    void ExpectDecodesToSource(const Bytes& bytes) const {
        KeyAssignTable out{};
        PlayerSettingMap outMap{};
        ASSERT_TRUE(Decode(bytes, &out, &outMap));
        EXPECT_EQ(std::memcmp(&out, &table, sizeof(table)), 0);
        EXPECT_EQ(std::memcmp(&outMap, &map, sizeof(map)), 0);
    }

    KeyAssignTable table{};
    PlayerSettingMap map{};
};

TEST_F(ConfigImage, LayoutAsWritten) {
    Bytes image = Encoded();
    ASSERT_EQ(image.size(), 308u);
    EXPECT_EQ(std::memcmp(image.data(), "R8_CONFIG_SAVE\0", 15), 0);
    EXPECT_EQ(Bytes(image.begin() + 15, image.begin() + 19), (Bytes{0xFF, 0xFF, 0xC8, 0x00}));
    // Setting 1, slot 2: device 102, code -10, little-endian.
    EXPECT_EQ(Bytes(image.begin() + 15 + 32 + 8, image.begin() + 15 + 32 + 12),
              (Bytes{0x66, 0x00, 0xF6, 0xFF}));
    EXPECT_EQ(Bytes(image.begin() + 15 + 32 * 8 + 28, image.begin() + 303),
              (Bytes{0x18, 0xFC, 0x18, 0xFC}));
    EXPECT_EQ(Bytes(image.begin() + 303, image.end()), (Bytes{0, 1, 2, 3, 4}));
}

TEST_F(ConfigImage, RoundTripKeepsEveryValue) {
    map = PlayerSettingMap{{8, -1, 9, 127, -128}}; // out of range values are kept too
    ExpectDecodesToSource(Encoded());
}

TEST_F(ConfigImage, BytesAfterTheMapAreIgnored) {
    Bytes image = Encoded();
    image.insert(image.end(), 92, 0x5A);
    ExpectDecodesToSource(image);
}

TEST_F(ConfigImage, MagicMayGoOnBeforeItsZero) {
    Bytes image = Encoded();
    const char more[] = "_EXTENDED";
    image.insert(image.begin() + 14, more, more + 9);
    ExpectDecodesToSource(image);
    image.resize(image.size() - 1); // one byte short of the map
    ExpectRejected(image);
}

TEST_F(ConfigImage, OtherMagicIsRejected) {
    const char* texts[] = {"hello, this is a text file\r\n", "R8-CONFIG_SAVE", "r8_config_save",
                           "R8_CONFIG_SAVX"};
    for (const char* text : texts) {
        Bytes image = Encoded();
        std::memcpy(image.data(), text, std::min<std::size_t>(std::strlen(text), 14));
        ExpectRejected(image);
    }
    Bytes early = Encoded();
    early[13] = 0; // "R8_CONFIG_SAV" then zero: differs within 14 characters
    ExpectRejected(early);
}

// Every length from empty to one byte short: the magic, its zero, the table or the map
// is cut.
TEST_F(ConfigImage, EveryTruncationIsRejected) {
    Bytes image = Encoded();
    for (std::size_t length = 0; length < image.size(); ++length)
        ExpectRejected(Bytes(image.begin(), image.begin() + length));
}

TEST_F(ConfigImage, MagicWithoutAZeroIsRejected) {
    Bytes image = Encoded();
    image[14] = 'X';
    for (std::size_t i = 15; i < image.size(); ++i)
        image[i] = uint8_t(1 + i % 255);
    ExpectRejected(image);
}

// The inspection names the first rule a file breaks, in the loader's order, and where the
// table of a valid file starts.
TEST_F(ConfigImage, InspectionNamesTheRuleBrokenOrWhereTheTableStarts) {
    Bytes image = Encoded();
    Bytes longer = image;
    longer.insert(longer.begin() + 14, {'v', '2'});
    Bytes noZero(image.begin(), image.begin() + 14);
    noZero.insert(noZero.end(), 300, 'x');
    Bytes badMagicNoZero = noZero;
    badMagicNoZero[0] = 'r';
    struct {
        Bytes bytes;
        ConfigImageVerdict verdict;
        std::size_t tableOffset;
    } cases[] = {
        {image, CONFIG_IMAGE_VALID, 15},
        {longer, CONFIG_IMAGE_VALID, 17},
        {Bytes(image.begin(), image.begin() + 13), CONFIG_IMAGE_WRONG_MAGIC, 0},
        {badMagicNoZero, CONFIG_IMAGE_WRONG_MAGIC, 0}, // the magic is tested first
        {noZero, CONFIG_IMAGE_NO_TERMINATOR, 0},
        {Bytes(image.begin(), image.begin() + 15), CONFIG_IMAGE_TOO_SHORT, 0},
        {Bytes(longer.begin(), longer.end() - 1), CONFIG_IMAGE_TOO_SHORT, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        std::size_t tableOffset = 0;
        EXPECT_EQ(InspectConfigImage(c.bytes.data(), c.bytes.size(), &tableOffset), c.verdict);
        EXPECT_EQ(tableOffset, c.tableOffset);
    }
}

// Random files, mostly built on the magic so the search for the zero and the bounds are
// exercised: any bytes give a table or a rejection, never a read past the end.
TEST_F(ConfigImage, RandomBytesDecodeOrAreRejected) {
    std::mt19937 random(20240501);
    int accepted = 0;
    for (int round = 0; round < 20000; ++round) {
        std::size_t length = random() % 400;
        Bytes bytes(length);
        for (uint8_t& b : bytes)
            b = uint8_t(random() % 4 == 0 ? 0 : random());
        if (round % 4 != 0 && length > 0)
            std::memcpy(bytes.data(), CONFIG_MAGIC, std::min(length, CONFIG_MAGIC_LENGTH));
        KeyAssignTable out{};
        PlayerSettingMap outMap{};
        if (Decode(bytes, &out, &outMap)) {
            ++accepted;
            std::size_t zero = std::find(bytes.begin(), bytes.end(), 0) - bytes.begin();
            ASSERT_LE(zero + 1 + 293, length);
            ASSERT_EQ(std::memcmp(&out, bytes.data() + zero + 1, 288), 0);
            ASSERT_EQ(std::memcmp(&outMap, bytes.data() + zero + 289, 5), 0);
        }
    }
    EXPECT_GT(accepted, 1000); // the run reached the copying path often
}

} // namespace
