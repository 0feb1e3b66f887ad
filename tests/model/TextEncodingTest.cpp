// Which bytes of a file are text, and how a UTF-8 file with a damaged byte is told from a
// Windows-1251 one.
#include "model/TextEncoding.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace balka {
namespace {

struct NonTextCase {
    const char* Name;
    std::string Bytes;
    std::optional<NonTextByte> Expected;
};

void PrintTo(const NonTextCase& c, std::ostream* out) {
    *out << c.Name;
}

class FindNonTextByteTest : public ::testing::TestWithParam<NonTextCase> {};

TEST_P(FindNonTextByteTest, NamesTheFirstByteAndItsLine) {
    const std::optional<NonTextByte> found = FindNonTextByte(GetParam().Bytes);
    ASSERT_EQ(found.has_value(), GetParam().Expected.has_value());
    if (found) {
        EXPECT_EQ(found->Line, GetParam().Expected->Line);
        EXPECT_EQ(found->Byte, GetParam().Expected->Byte);
    }
}

// "Длина" in UTF-8 and in Windows-1251.
const std::string kUtf8Word = "Длина";
const std::string kCp1251Word = "\xC4\xEB\xE8\xED\xE0";

INSTANTIATE_TEST_SUITE_P(
    Bytes, FindNonTextByteTest,
    ::testing::Values(
        NonTextCase{"Empty", "", std::nullopt},
        NonTextCase{"TabAndLineEnds", "a\tb\r\nc\nd\re", std::nullopt},
        NonTextCase{"Utf8", kUtf8Word + "=4\r\n№ ё «»", std::nullopt},
        NonTextCase{"Windows1251", kCp1251Word + "=4\r\n\xB9\xB8\xAB\xBB", std::nullopt},
        NonTextCase{"Nul", "a\r\nb\r\nc" + std::string(1, '\0'), NonTextByte{3, 0x00}},
        NonTextCase{"Escape", "\x1B", NonTextByte{1, 0x1B}},
        NonTextCase{"Delete", "a\n\x7F", NonTextByte{2, 0x7F}},
        NonTextCase{"FormFeed", "a\r\n\r\n\x0C", NonTextByte{3, 0x0C}},
        NonTextCase{"LoneCarriageReturns", "a\rb\rc\x01", NonTextByte{3, 0x01}},
        // One damaged byte among four Cyrillic letters of UTF-8 is a UTF-8 file's fault...
        NonTextCase{"StrayByteInUtf8", kUtf8Word + "\r\n" + kUtf8Word + "\xFF",
                    NonTextByte{2, 0xFF}},
        NonTextCase{"CutCharacterAtTheEnd", kUtf8Word + "\r\n\xD0", NonTextByte{2, 0xD0}},
        NonTextCase{"OverlongInUtf8", kUtf8Word + kUtf8Word + "\n\xC0\xAF", NonTextByte{2, 0xC0}},
        // ... while a Windows-1251 text has every letter a byte that breaks UTF-8.
        NonTextCase{"UnassignedInWindows1251", kCp1251Word + "\n\x98", NonTextByte{2, 0x98}},
        NonTextCase{"FFIsALetterOfWindows1251", "\xFF\xFF\xFF", std::nullopt}),
    [](const ::testing::TestParamInfo<NonTextCase>& info) { return info.param.Name; });

TEST(DecodeFileTextTest, AUtf8FileWithADamagedByteStaysUtf8) {
    EXPECT_EQ(DecodeFileText(kUtf8Word + "\xFF" + kUtf8Word), kUtf8Word + "?" + kUtf8Word);
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF" + kUtf8Word + "\x80"), kUtf8Word + "?");
}

TEST(DecodeFileTextTest, EitherEncodingReadsAsBefore) {
    EXPECT_EQ(DecodeFileText(kUtf8Word), kUtf8Word);
    EXPECT_EQ(DecodeFileText("\xEF\xBB\xBF" + kUtf8Word), kUtf8Word);
    EXPECT_EQ(DecodeFileText(kCp1251Word), kUtf8Word);
    EXPECT_EQ(DecodeFileText("a\x98"), "a?");
}

TEST(ByteCodeTest, TwoHexadecimalDigits) {
    EXPECT_EQ(ByteCode(0x00), "0x00");
    EXPECT_EQ(ByteCode(0x0C), "0x0C");
    EXPECT_EQ(ByteCode(0xFF), "0xFF");
}

} // namespace
} // namespace balka
