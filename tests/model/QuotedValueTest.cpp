// Values quoted in messages: short ones whole, long ones by their first forty characters, never
// cutting a Cyrillic letter in two.
#include "model/QuotedValue.h"

#include "model/ConversionError.h"
#include "model/Numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace balka {
namespace {

TEST(QuotedValueTest, ShortValuesAreShownWhole) {
    EXPECT_EQ(QuotedValue(""), "\"\"");
    EXPECT_EQ(QuotedValue("12,5"), "\"12,5\"");
    const std::string forty(40, '9');
    EXPECT_EQ(ShownValue(forty), forty);
}

TEST(QuotedValueTest, LongValuesAreCutAfterFortyCharacters) {
    EXPECT_EQ(ShownValue(std::string(41, '9')), std::string(40, '9') + "…");
    std::string letters;
    for (int i = 0; i < 50; ++i) {
        letters += "ж";
    }
    std::string expected;
    for (int i = 0; i < 40; ++i) {
        expected += "ж";
    }
    EXPECT_EQ(ShownValue(letters), expected + "…");
}

// A cell of a megabyte that does not convert: the message stays a line.
TEST(QuotedValueTest, AConversionErrorQuotesTheBeginningOnly) {
    SetDecimalSeparator(',');
    const std::string value(1024 * 1024, 'x');
    try {
        TextToFloat(value);
        FAIL() << "converted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "значение \"" + std::string(40, 'x') + "…\" не является числом.");
    }
}

// A NUL or another control byte of a file would end the message's text where it stands (the
// error's what() is a C string) or move the terminal's cursor: each is shown by its code.
TEST(QuotedValueTest, ControlBytesAreShownByTheirCode) {
    EXPECT_EQ(ShownValue(std::string{'4', '\0', '5'}), "4<0x00>5");
    EXPECT_EQ(ShownValue("\x1B[0m\x7F"), "<0x1B>[0m<0x7F>");
    EXPECT_EQ(ShownValue("4\t5"), "4\t5");
    SetDecimalSeparator(',');
    try {
        TextToFloat(std::string{'4', '\0', '5'});
        FAIL() << "converted";
    } catch (const ConversionError& error) {
        EXPECT_EQ(std::string(error.what()), "значение \"4<0x00>5\" не является числом.");
    }
}

} // namespace
} // namespace balka
