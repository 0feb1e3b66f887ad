/*
 * Tests how DesignSettings travels through the [Расчет] section of a Profile. WriteDesignSettings
 * writes the keys in a fixed order as Windows-1251 text with CRLF line ends, and
 * ReadDesignSettings turns them back into fields. DesignSettingsGaps lists the keys a complete
 * section has that a given one lacks or holds in a form that does not read. A missing key reads as
 * a file default, which for some fields differs from a new DesignSettings. The current-rule keys
 * may be left out only when all of them are absent, and radio groups are stored as one flag per
 * choice and read in file order.
 */
#include "design/DesignSettings.h"

#include "model/Numbers.h"
#include "model/TextEncoding.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace balka {
namespace {

class DesignSettingsTest : public ::testing::Test {
  protected:
    // Every test reads and writes numbers with a comma, as the texts "42,5" and "1,13" use.
    void SetUp() override { SetDecimalSeparator(','); }
};

// Every field away from its default, so a key that is not written or not read shows.
DesignSettings ChangedSettings() {
    DesignSettings s;
    s.TypeIndex = 3;
    s.WidthCount = "2";
    s.Width = "45";
    s.Height = "300";
    s.ClassRespIndex = 2;
    s.ClassExpIndex = 1;
    s.Antipiren = true;
    s.TemperatureMode = TTemperatureMode::From35To50;
    s.Temp = "42,5";
    s.DeflectionIndex = 8;
    s.Loads = DeflectionLoads::LongTerm;
    s.LP = "3,2";
    s.Mmax = "1200";
    s.Kf = "1,13";
    s.Rast = true;
    s.RastCount = "4";
    s.Patterning = false;
    // Former with the other current-rule fields changed still writes those keys together with
    // Нормы=0, as the expected bytes show.
    s.Norms = TDesignNorms::Former;
    s.StrengthClassIndex = 2;
    s.LoadModeIndex = 1;
    s.UseClassIndex = 4;
    s.ServiceLife = "75";
    s.TallRoom = true;
    return s;
}

TEST_F(DesignSettingsTest, WritesEveryKeyInOrder) {
    Profile profile;
    WriteDesignSettings(profile, ChangedSettings());
    // Each temperature mode becomes three 0/1 keys and the deflection loads two, with only the
    // chosen one at 1. Booleans are written as 1 or 0, and Former is written as 0.
    EXPECT_EQ(profile.ToFileBytes(),
              EncodeWindows1251("[Расчет]\r\n"
                                "Тип материала=3\r\n"
                                "Количество элементов=2\r\n"
                                "Ширина сечения=45\r\n"
                                "Высота сечения=300\r\n"
                                "Класс ответственности=2\r\n"
                                "Класс эксплуатации=1\r\n"
                                "Пропитка антипиренами=1\r\n"
                                "Температура до 35=0\r\n"
                                "Температура от 35 до 50=1\r\n"
                                "Температура от 50=0\r\n"
                                "Температура=42,5\r\n"
                                "Допустимый прогиб=8\r\n"
                                "Длительные=1\r\n"
                                "Кратковременные=0\r\n"
                                "Длина Lp=3,2\r\n"
                                "Момент на участке Lp=1200\r\n"
                                "Коэффициент формы эпюры на участке Lp=1,13\r\n"
                                "Подкрепление растянутой зоны=1\r\n"
                                "Количество точек подкрепления растянутой зоны на участке Lp=4\r\n"
                                "Невыгодное загружение=0\r\n"
                                "Нормы=0\r\n"
                                "Класс LVL=2\r\n"
                                "Режим нагружения=1\r\n"
                                "Класс условий эксплуатации=4\r\n"
                                "Срок службы, лет=75\r\n"
                                "Высота помещения более 6 м=1\r\n"));
}

// A project of the former rules whose other keys of the current rules stand at what a file
// without them reads is written as earlier versions wrote it, and reads back the same.
TEST_F(DesignSettingsTest, FormerRulesAtTheFileDefaultsWriteNoKeysOfTheCurrentRules) {
    DesignSettings written;
    written.Norms = TDesignNorms::Former;
    Profile profile;
    WriteDesignSettings(profile, written);
    const std::string text = DecodeFileText(profile.ToFileBytes());
    // A default DesignSettings apart from Norms ends at the patterning flag, which stands at 1.
    // Nothing after it is written, Нормы included.
    EXPECT_TRUE(text.ends_with("Невыгодное загружение=1\r\n")) << text;
    EXPECT_EQ(text.find("Нормы"), std::string::npos);
    // Reading the file back gives the same settings, since each absent key reads as exactly the
    // value that was left out.
    EXPECT_EQ(ReadDesignSettings(Profile::FromFileBytes(profile.ToFileBytes())), written);
    // A service life away from its file default is enough to bring Нормы=0 back into the file, and
    // the result still reads back equal.
    written.ServiceLife = "60";
    Profile changed;
    WriteDesignSettings(changed, written);
    EXPECT_NE(DecodeFileText(changed.ToFileBytes()).find("Нормы=0\r\n"), std::string::npos);
    EXPECT_EQ(ReadDesignSettings(Profile::FromFileBytes(changed.ToFileBytes())), written);
}

TEST_F(DesignSettingsTest, EveryFieldComesBack) {
    // Both the changed settings and a new project's defaults, which carry Sp64, must survive a
    // write, a byte dump and a read.
    for (const DesignSettings& written : {ChangedSettings(), DesignSettings{}}) {
        Profile profile;
        WriteDesignSettings(profile, written);
        EXPECT_EQ(ReadDesignSettings(Profile::FromFileBytes(profile.ToFileBytes())), written);
    }
}

TEST_F(DesignSettingsTest, EveryTemperatureChoiceComesBack) {
    for (const TTemperatureMode mode :
         {TTemperatureMode::UpTo35, TTemperatureMode::From35To50, TTemperatureMode::From50}) {
        DesignSettings written;
        written.TemperatureMode = mode;
        Profile profile;
        WriteDesignSettings(profile, written);
        // This one reads the same Profile object back without going through bytes.
        EXPECT_EQ(ReadDesignSettings(profile).TemperatureMode, mode);
    }
}

TEST_F(DesignSettingsTest, MissingKeysReadAsTheFileDefaults) {
    // An empty file has no section at all, yet it still reads, with every field taking its file
    // default.
    const DesignSettings read = ReadDesignSettings(Profile::FromFileBytes(""));
    DesignSettings expected;
    expected.TypeIndex = 0;
    expected.WidthCount = "1";
    expected.Width = "10";
    expected.Height = "100";
    expected.ClassRespIndex = 0;
    expected.ClassExpIndex = 0;
    expected.Antipiren = false;
    expected.TemperatureMode = TTemperatureMode::UpTo35;
    expected.Temp = "40";
    // Without the limit the file takes the dialog's own, the table of СП 20, never L/120.
    expected.DeflectionIndex = 9;
    expected.Loads = DeflectionLoads::ShortTerm;
    expected.LP = "";
    expected.Mmax = "";
    expected.Kf = "";
    expected.Rast = false;
    expected.RastCount = "";
    // A file without the key keeps its all-loaded numbers; a new project takes it on.
    expected.Patterning = false;
    // A file without the key keeps the former rules; a new project takes the current ones,
    // with the deflection limit of their table.
    expected.Norms = TDesignNorms::Former;
    // The fields left unset on expected, those of the current rules, must come back at a new
    // DesignSettings' values.
    EXPECT_EQ(read, expected);
    // A new project switches patterning on and takes Sp64, against the file's false and Former.
    // Both use deflection index 9.
    EXPECT_TRUE(DesignSettings{}.Patterning);
    EXPECT_EQ(DesignSettings{}.Norms, TDesignNorms::Sp64);
    EXPECT_EQ(DesignSettings{}.DeflectionIndex, 9);
}

TEST_F(DesignSettingsTest, KeysOfTheCurrentRulesMayBeMissingButNotWrong) {
    Profile profile;
    WriteDesignSettings(profile, ChangedSettings());
    // Нормы 5 and use class 6 are outside what those keys may hold, and "В" is no whole number.
    profile.WriteString("Расчет", "Нормы", "5");
    profile.WriteString("Расчет", "Класс условий эксплуатации", "6");
    profile.WriteString("Расчет", "Режим нагружения", "В");
    // Each bad key is listed as key = value in the complete section's key order. That order puts
    // Режим нагружения before Класс условий эксплуатации although it was overwritten after it.
    EXPECT_EQ(DesignSettingsGaps(profile),
              (std::vector<std::string>{"[Расчет] Нормы = 5",
                                        "[Расчет] Режим нагружения = В",
                                        "[Расчет] Класс условий эксплуатации = 6"}));
    // A Нормы value that does not read falls back to the former rules.
    EXPECT_EQ(ReadDesignSettings(profile).Norms, TDesignNorms::Former);
}

// The keys of the current rules are written together: a file that holds some of them lost the
// others, whose defaults (the strongest LVL class first) would decide the verdict.
TEST_F(DesignSettingsTest, KeysOfTheCurrentRulesAreMissingAllOrNone) {
    // Three of the current-rule keys are present and three are absent.
    const Profile some = Profile::FromFileBytes(EncodeWindows1251(
        "[Расчет]\r\nНормы=1\r\nРежим нагружения=0\r\nСрок службы, лет=50\r\n"));
    const std::vector<std::string> gaps = DesignSettingsGaps(some);
    // Once any key of the group is present, each absent one is listed.
    for (const char* key : {"[Расчет] Класс LVL", "[Расчет] Класс условий эксплуатации",
                            "[Расчет] Высота помещения более 6 м"}) {
        EXPECT_NE(std::find(gaps.begin(), gaps.end(), key), gaps.end()) << key;
    }
    // Present keys with values that read are not listed.
    for (const char* key : {"[Расчет] Нормы", "[Расчет] Режим нагружения"}) {
        EXPECT_EQ(std::find(gaps.begin(), gaps.end(), key), gaps.end()) << key;
    }
    // A section the program wrote has all of them.
    Profile written;
    WriteDesignSettings(written, ChangedSettings());
    // Each gap in a section the program wrote is reported as its own failure, with its text.
    for (const std::string& gap : DesignSettingsGaps(written)) {
        ADD_FAILURE() << gap;
    }
}

TEST_F(DesignSettingsTest, ListsWhatACompleteSectionHasAndThisOneLacks) {
    Profile complete;
    WriteDesignSettings(complete, ChangedSettings());
    EXPECT_TRUE(DesignSettingsGaps(complete).empty());

    // Without the section the whole section counts as one entry instead of a list of its keys.
    EXPECT_EQ(DesignSettingsGaps(Profile::FromFileBytes("[Геометрия]\r\n")),
              std::vector<std::string>{"раздел [Расчет]"});

    // The current-rule keys and the patterning flag are all absent here and so go unlisted.
    // Длительные=2 is a whole number and passes as a flag.
    const Profile partial = Profile::FromFileBytes(EncodeWindows1251(
        "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=45\r\n"
        "Класс ответственности=7\r\nКласс эксплуатации=один\r\nДопустимый прогиб=8\r\n"
        "Длительные=2\r\n"));
    // Absent keys are listed by name, and values that do not read (7 for the responsibility class,
    // "один") are listed with " = " and their text, all in the complete section's order.
    EXPECT_EQ(DesignSettingsGaps(partial),
              (std::vector<std::string>{
                  "[Расчет] Высота сечения", "[Расчет] Класс ответственности = 7",
                  "[Расчет] Класс эксплуатации = один", "[Расчет] Пропитка антипиренами",
                  "[Расчет] Температура до 35", "[Расчет] Температура от 35 до 50",
                  "[Расчет] Температура от 50", "[Расчет] Температура", "[Расчет] Кратковременные",
                  "[Расчет] Длина Lp", "[Расчет] Момент на участке Lp",
                  "[Расчет] Коэффициент формы эпюры на участке Lp",
                  "[Расчет] Подкрепление растянутой зоны",
                  "[Расчет] Количество точек подкрепления растянутой зоны "
                  "на участке Lp"}));
}

struct PatterningCase {
    const char* name;
    // An empty text leaves the section with only its heading.
    const char* line; // the key's line in [Расчет], or "" for none
    bool patterning;
    // nullptr means no entry may start with the key.
    const char* listed; // how the value is listed, or nullptr
};

void PrintTo(const PatterningCase& c, std::ostream* out) {
    *out << c.name;
}

class PatterningKeyTest : public ::testing::TestWithParam<PatterningCase> {};

// A file without the key keeps the all-loaded numbers it was made with; a value that reads as
// no whole number is listed like any flag's and taken as on, the side of the larger forces.
TEST_P(PatterningKeyTest, ReadsAndListsTheValue) {
    const PatterningCase& c = GetParam();
    const Profile profile =
        Profile::FromFileBytes(EncodeWindows1251(std::string("[Расчет]\r\n") + c.line));
    EXPECT_EQ(ReadDesignSettings(profile).Patterning, c.patterning);
    const std::vector<std::string> gaps = DesignSettingsGaps(profile);
    const std::string key = "[Расчет] Невыгодное загружение";
    const auto listed = std::find_if(gaps.begin(), gaps.end(),
                                     [&](const std::string& gap) { return gap.starts_with(key); });
    if (c.listed == nullptr) {
        EXPECT_EQ(listed, gaps.end()) << *listed;
    } else {
        ASSERT_NE(listed, gaps.end());
        EXPECT_EQ(*listed, c.listed);
    }
}

// Only 0 reads as off, and any other whole number reads as on without being listed. Text that is
// no whole number, the empty value and "0,0" included, reads as on and is listed with its raw text
// after " = ".
INSTANTIATE_TEST_SUITE_P(
    Values, PatterningKeyTest,
    ::testing::Values(PatterningCase{"Missing", "", false, nullptr},
                      PatterningCase{"Off", "Невыгодное загружение=0\r\n", false, nullptr},
                      PatterningCase{"On", "Невыгодное загружение=1\r\n", true, nullptr},
                      PatterningCase{"AnyWholeNumberIsOn", "Невыгодное загружение=2\r\n", true,
                                     nullptr},
                      PatterningCase{"Word", "Невыгодное загружение=да\r\n", true,
                                     "[Расчет] Невыгодное загружение = да"},
                      PatterningCase{"English", "Невыгодное загружение=true\r\n", true,
                                     "[Расчет] Невыгодное загружение = true"},
                      PatterningCase{"Empty", "Невыгодное загружение=\r\n", true,
                                     "[Расчет] Невыгодное загружение = "},
                      PatterningCase{"Fraction", "Невыгодное загружение=1,0\r\n", true,
                                     "[Расчет] Невыгодное загружение = 1,0"},
                      PatterningCase{"FractionOfNothing", "Невыгодное загружение=0,0\r\n", true,
                                     "[Расчет] Невыгодное загружение = 0,0"}),
    [](const ::testing::TestParamInfo<PatterningCase>& info) { return info.param.name; });

struct ChoiceCase {
    const char* name;
    // Lines placed under the section heading, in the order given.
    const char* keys;
    TTemperatureMode temperature;
    DeflectionLoads loads;
};

void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class DesignChoiceTest : public ::testing::TestWithParam<ChoiceCase> {};

// The dialog sets its radio buttons in the file's order; each true one switches the others off.
TEST_P(DesignChoiceTest, TheLastTrueChoiceWins) {
    const ChoiceCase& c = GetParam();
    const DesignSettings read =
        ReadDesignSettings(Profile::FromFileBytes(std::string("[Расчет]\r\n") + c.keys));
    EXPECT_EQ(read.TemperatureMode, c.temperature);
    EXPECT_EQ(read.Loads, c.loads);
}

// A missing flag reads as its default and still takes its place in file order. Because
// Кратковременные comes after Длительные, a missing one reads as 1 and wins, so Длительные=1 alone
// still gives ShortTerm. By contrast, a missing Температура до 35 comes first and loses to a later
// true From50. When no flag is true, the default choice stays.
INSTANTIATE_TEST_SUITE_P(
    Radio, DesignChoiceTest,
    ::testing::Values(
        ChoiceCase{"Defaults", "", TTemperatureMode::UpTo35, DeflectionLoads::ShortTerm},
        ChoiceCase{"From50Only", "Температура до 35=0\r\nТемпература от 50=1\r\n",
                   TTemperatureMode::From50, DeflectionLoads::ShortTerm},
        ChoiceCase{"From50WithDefaultUpTo35", "Температура от 50=1\r\n", TTemperatureMode::From50,
                   DeflectionLoads::ShortTerm},
        ChoiceCase{"TwoTrueLastWins", "Температура от 35 до 50=1\r\nТемпература от 50=1\r\n",
                   TTemperatureMode::From50, DeflectionLoads::ShortTerm},
        ChoiceCase{"NoneTrueKeepsDefault", "Температура до 35=0\r\nКратковременные=0\r\n",
                   TTemperatureMode::UpTo35, DeflectionLoads::ShortTerm},
        ChoiceCase{"LongTermOnly", "Длительные=1\r\nКратковременные=0\r\n",
                   TTemperatureMode::UpTo35, DeflectionLoads::LongTerm},
        ChoiceCase{"LongTermWithDefaultShortTerm", "Длительные=1\r\n", TTemperatureMode::UpTo35,
                   DeflectionLoads::ShortTerm}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

} // namespace
} // namespace balka
