/*
 * Tests the reading and writing of sectioned key=value profiles. The parameterised read cases turn
 * a UTF-8 text into Windows-1251 bytes, parse it with Profile::FromFileBytes and look up one key.
 * They pin down case folding of Cyrillic and Latin names, which duplicate wins, blank and quote
 * stripping, and line endings. Further tests cover integer and boolean parsing against a fallback,
 * UTF-8 input with and without a byte order mark, the section and key order and line escaping of
 * ToFileBytes, and the round trip through a file with its Russian error message.
 */
#include "model/Profile.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

namespace balka {
namespace {

// Fallback passed to every lookup. No case file holds this text, so a result equal to it proves
// the key was not found. Because it differs from the empty string, "EmptyValueIsNotMissing" can
// tell a present empty value from an absent one.
constexpr const char* kMissing = "<по умолчанию>";

// File texts are given in UTF-8 and stored in Windows-1251, as the program writes them.
struct ReadCase {
    // Also becomes the generated test name through the instantiation's lambda, so each name must
    // be unique and made only of letters, digits and underscores, as gtest requires.
    const char* name;
    // Given in UTF-8 and encoded to Windows-1251 by the test body; section and key stay UTF-8.
    const char* fileText;
    const char* section;
    const char* key;
    const char* expected; // kMissing: the fallback is returned
};

// gtest finds this overload by argument lookup and prints only the case name in failure output,
// rather than dumping the struct's pointers.
void PrintTo(const ReadCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileReadRulesTest : public ::testing::TestWithParam<ReadCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(ProfileReadRulesTest, ReadsTheValue) {
    const ReadCase& c = GetParam();
    // Parsing the encoded bytes exercises the Windows-1251 path, not the UTF-8 one.
    const Profile profile = Profile::FromFileBytes(EncodeWindows1251(c.fileText));
    EXPECT_EQ(profile.ReadString(c.section, c.key, kMissing), c.expected);
}

// Two cases fold in opposite directions: "EveryCapitalOfTheCodePageFolded" stores capitals and
// looks up small letters, and "SmallLettersStaySmall" does the reverse. So folding must map both
// spellings to one form. "LaterSameSectionNotSearched" shows that only the first [A] is searched,
// even for a key that only the second holds.
INSTANTIATE_TEST_SUITE_P(
    Rules, ProfileReadRulesTest,
    ::testing::Values(
        ReadCase{"Plain", "[Геометрия]\r\nУгол=15\r\n", "Геометрия", "Угол", "15"},
        ReadCase{"SectionCaseIgnored", "[ГЕОМЕТРИЯ]\r\nУгол=15\r\n", "Геометрия", "Угол", "15"},
        ReadCase{"KeyCaseIgnored", "[геометрия]\r\nуГОЛ=15\r\n", "Геометрия", "Угол", "15"},
        ReadCase{"LatinCaseIgnored", "[Расчет]\r\nДЛИНА LP=3\r\n", "Расчет", "Длина Lp", "3"},
        ReadCase{"YoCaseIgnored", "[ЁЛКА]\r\nk=1\r\n", "ёлка", "K", "1"},
        ReadCase{"EveryCapitalOfTheCodePageFolded", "[ЁЂЉЏАПРЯҐ]\r\nk=1\r\n", "ёђљџапряґ", "k",
                 "1"},
        ReadCase{"SmallLettersStaySmall", "[ёђапряґz]\r\nk=1\r\n", "ЁЂАПРЯҐZ", "k", "1"},
        ReadCase{"FirstKeyWins", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "1"},
        ReadCase{"FirstSectionWins", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", "1"},
        ReadCase{"LaterSameSectionNotSearched", "[A]\r\nk=1\r\n[A]\r\nj=2\r\n", "A", "j", kMissing},
        ReadCase{"BlanksStripped", "[A]\r\n \tk  =  4,5 \t\r\n", "A", "k", "4,5"},
        ReadCase{"SectionNameBlanksStripped", "  [ A ]\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"QuotesStripped", "[A]\r\nk= \" x \" \r\n", "A", "k", " x "},
        ReadCase{"SingleQuotesStripped", "[A]\r\nk='x'\r\n", "A", "k", "x"},
        ReadCase{"OnlyOnePairOfQuotes", "[A]\r\nk=\"\"x\"\"\r\n", "A", "k", "\"x\""},
        ReadCase{"UnpairedQuoteKept", "[A]\r\nk=\"x\r\n", "A", "k", "\"x"},
        ReadCase{"SingleBlankReadsEmpty", "[A]\r\nk= \r\n", "A", "k", ""},
        ReadCase{"EmptyValueIsNotMissing", "[A]\r\nk=\r\n", "A", "k", ""},
        ReadCase{"EverythingAfterFirstEquals", "[A]\r\nk=a=b\r\n", "A", "k", "a=b"},
        ReadCase{"MissingKey", "[A]\r\nk=1\r\n", "A", "j", kMissing},
        ReadCase{"MissingSection", "[A]\r\nk=1\r\n", "B", "k", kMissing},
        ReadCase{"KeyBeforeAnySectionIgnored", "k=1\r\n[A]\r\n", "A", "k", kMissing},
        ReadCase{"OtherLinesIgnored", "[A]\r\nмусор\r\n;k=2\r\n\r\nk=1\r\n", "A", "k", "1"},
        ReadCase{"LineFeedsOnly", "[A]\nk=1\nj=2\n", "A", "j", "2"},
        ReadCase{"LastLineWithoutBreak", "[A]\r\nk=1", "A", "k", "1"},
        ReadCase{"EmptyFile", "", "A", "k", kMissing}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// Names longer than the stack buffer the lookups fold them in match as short ones do.
TEST(ProfileLongNameTest, LongSectionAndKeyNamesMatchWhateverTheirCase) {
    // A hundred letters make 200 UTF-8 bytes and 100 Windows-1251 bytes per name.
    std::string section;
    std::string key;
    for (int i = 0; i < 100; ++i) {
        section += "Я";
        key += "Ж";
    }
    const Profile profile =
        Profile::FromFileBytes(EncodeWindows1251("[" + section + "]\r\n" + key + "=7\r\n"));
    // The lookup names are folded by FoldProfileName while the file holds capitals, so a match
    // proves case-insensitive comparison at this length.
    EXPECT_EQ(profile.ReadInteger(FoldProfileName(section), FoldProfileName(key), 0), 7);
    // A key one letter longer must miss, so the comparison covers the whole name and not a
    // fixed-length prefix.
    EXPECT_EQ(profile.ReadInteger(section, key + "Ж", 0), 0);
}

TEST(ProfileEncodingTest, ReadsUtf8WithAndWithoutByteOrderMark) {
    const Profile plain = Profile::FromFileBytes("[Пролет 1]\r\nДлина=4\r\n");
    // The three bytes EF BB BF are the UTF-8 byte order mark; neither text goes through
    // EncodeWindows1251.
    const Profile marked = Profile::FromFileBytes("\xEF\xBB\xBF[Пролет 1]\r\nДлина=4\r\n");
    EXPECT_EQ(plain.ReadString("Пролет 1", "Длина", kMissing), "4");
    EXPECT_EQ(marked.ReadString("Пролет 1", "Длина", kMissing), "4");
}

TEST(ProfileEncodingTest, ReadsWindows1251) {
    // "[Пролет 1]" and "Длина=4" in Windows-1251.
    const std::string bytes = "[\xCF\xF0\xEE\xEB\xE5\xF2 1]\r\n\xC4\xEB\xE8\xED\xE0=4\r\n";
    EXPECT_EQ(Profile::FromFileBytes(bytes).ReadString("Пролет 1", "Длина", kMissing), "4");
}

struct IntegerCase {
    const char* name;
    const char* value; // nullptr: the key is missing
    int32_t expected;  // the fallback is 77
};

void PrintTo(const IntegerCase& c, std::ostream* out) {
    *out << c.name;
}

class ProfileIntegerTest : public ::testing::TestWithParam<IntegerCase> {};

TEST_P(ProfileIntegerTest, ReadsTheInteger) {
    const IntegerCase& c = GetParam();
    // The value is the last line and has no line break after it, so every case also exercises an
    // unterminated final line.
    const std::string text = c.value == nullptr ? "[A]\r\n" : std::string("[A]\r\nk=") + c.value;
    EXPECT_EQ(Profile::FromFileBytes(text).ReadInteger("A", "k", 77), c.expected);
}

// Hexadecimal needs the 0x or 0X prefix and may carry a sign. Any trailing text or decimal comma
// rejects the whole value. The int32 limits are exact: 0x80000000 is 2147483648 and falls back.
// The smallest value is written as -2147483647 - 1 because 2147483648 alone does not fit in int.
INSTANTIATE_TEST_SUITE_P(
    Values, ProfileIntegerTest,
    ::testing::Values(
        IntegerCase{"Decimal", "12", 12}, IntegerCase{"Blanks", "  -3 ", -3},
        IntegerCase{"PlusSign", "+7", 7}, IntegerCase{"Quoted", "\"5\"", 5},
        IntegerCase{"Hexadecimal", "0x1F", 31}, IntegerCase{"HexadecimalCapitals", "0X1f", 31},
        IntegerCase{"NegativeHexadecimal", "-0x10", -16}, IntegerCase{"HexPrefixAlone", "0x", 77},
        IntegerCase{"HexDigitInDecimal", "1F", 77}, IntegerCase{"Letters", "abc", 77},
        IntegerCase{"TrailingText", "12abc", 77}, IntegerCase{"Fraction", "4,0", 77},
        IntegerCase{"Empty", "", 77}, IntegerCase{"Missing", nullptr, 77},
        IntegerCase{"Largest", "2147483647", 2147483647}, IntegerCase{"TooLarge", "2147483648", 77},
        IntegerCase{"Smallest", "-2147483648", -2147483647 - 1},
        IntegerCase{"TooSmall", "-2147483649", 77}, IntegerCase{"HexTooLarge", "0x80000000", 77}),
    [](const ::testing::TestParamInfo<IntegerCase>& info) { return info.param.name; });

TEST(ProfileBoolTest, AnyIntegerButZeroIsTrue) {
    // The last line "word=да" has no line break and is raw UTF-8, so the text is not encoded
    // first.
    const Profile profile =
        Profile::FromFileBytes("[A]\r\none=1\r\nzero=0\r\ntwo=2\r\nminus=-1\r\nhex=0x0\r\nword=да");
    EXPECT_TRUE(profile.ReadBool("A", "one", false));
    EXPECT_FALSE(profile.ReadBool("A", "zero", true));
    EXPECT_TRUE(profile.ReadBool("A", "two", false));
    EXPECT_TRUE(profile.ReadBool("A", "minus", false));
    // "0x0" parses as the integer zero, so it reads false although the default is true.
    EXPECT_FALSE(profile.ReadBool("A", "hex", true));
    // A value that is no integer and a missing key read as the default.
    EXPECT_TRUE(profile.ReadBool("A", "word", true));
    EXPECT_FALSE(profile.ReadBool("A", "word", false));
    EXPECT_TRUE(profile.ReadBool("A", "missing", true));
}

// Sections come out in the order of their first write. The later "Угол" joins the existing
// [Геометрия] instead of opening a second one. WriteInteger 2 and WriteBool true serialise as "2"
// and "1", and every line ends in CRLF.
TEST(ProfileWriteTest, WritesSectionsAndKeysInOrderInWindows1251WithCrLf) {
    Profile profile;
    profile.WriteInteger("Геометрия", "Количество пролетов", 2);
    profile.WriteString("Пролет 1", "Длина", "4");
    profile.WriteBool("Расчет", "Пропитка антипиренами", true);
    profile.WriteString("Геометрия", "Угол", "0");
    EXPECT_EQ(profile.ToFileBytes(),
              EncodeWindows1251("[Геометрия]\r\nКоличество пролетов=2\r\nУгол=0\r\n"
                                "[Пролет 1]\r\nДлина=4\r\n"
                                "[Расчет]\r\nПропитка антипиренами=1\r\n"));
}

TEST(ProfileWriteTest, ReplacesAnExistingKeyWhateverItsCase) {
    Profile profile;
    profile.WriteString("A", "Ключ", "1");
    profile.WriteString("a", "КЛЮЧ", "2");
    // The value is replaced, but the section and key keep the spelling of their first write.
    EXPECT_EQ(profile.ToFileBytes(), EncodeWindows1251("[A]\r\nКлюч=2\r\n"));
}

TEST(ProfileWriteTest, ValuesKeepTheirBlanksAndCannotBreakALine) {
    Profile profile;
    profile.WriteString("A", "blank", " ");
    profile.WriteString("A", "broken", "1\r\n[B]\nk=2");
    // Values are written unstripped, and each CR and LF becomes one blank: "\r\n" gives two blanks
    // and "\n" one. The plain literal works because the text is ASCII, which is the same bytes in
    // both encodings.
    EXPECT_EQ(profile.ToFileBytes(), "[A]\r\nblank= \r\nbroken=1  [B] k=2\r\n");
    const Profile read = Profile::FromFileBytes(profile.ToFileBytes());
    EXPECT_EQ(read.ReadString("A", "blank", kMissing), "");
    // Read back, the lone blank strips to empty, and the embedded "[B]" stays inside the value
    // instead of opening a section.
    EXPECT_EQ(read.ReadString("B", "k", kMissing), kMissing);
}

TEST(ProfileFileTest, WritesAndReadsAFile) {
    const TempFolder folder;
    const auto path = folder.Path() / "проба.lvl";
    Profile profile;
    profile.WriteString("Отверстие 1", "Привязка х", "1,5");
    WriteProfileFile(path, profile);
    EXPECT_EQ(ReadWholeFile(path), profile.ToFileBytes());
    // The name is looked up in different letter case from the one written.
    EXPECT_EQ(ReadProfileFile(path).ReadString("отверстие 1", "ПРИВЯЗКА Х", kMissing), "1,5");
}

TEST(ProfileFileTest, AMissingFileIsReportedInRussian) {
    const TempFolder folder;
    const auto path = folder.Path() / "нет такого.lvl";
    try {
        ReadProfileFile(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        // The message embeds path.string(), so it must match whatever the platform's path
        // conversion yields.
        EXPECT_EQ(std::string(error.what()),
                  "Не удалось прочитать файл \"" + path.string() + "\".");
    }
}

} // namespace
} // namespace balka
