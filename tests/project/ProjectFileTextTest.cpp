// The project file's bytes as text: a byte that is no character of either accepted encoding
// (a NUL, a control byte, a stray byte in a UTF-8 file) is named with its line, and the file is
// not opened; and a design flag that does not read is reported and taken on the safe side.
#include "project/ProjectCommands.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/ProjectFile.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>

namespace balka {
namespace {

// Eleven lines of a project in UTF-8, so the twelfth is the test's own.
const std::string kElevenLines = "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\n"
                                 "Левая опора=1\r\nПравая опора=1\r\n[Пролет 1]\r\nДлина=4\r\n"
                                 "[Нагрузки]\r\nКоличество нагрузок=0\r\n[Отверстия]\r\n"
                                 "Количество отверстий=0\r\n";

struct NonTextCase {
    const char* Name;
    std::string Bytes;
    const char* Reason;
};

void PrintTo(const NonTextCase& c, std::ostream* out) {
    *out << c.Name;
}

class NonTextFileTest : public ::testing::TestWithParam<NonTextCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
    TempFolder folder_;
};

TEST_P(NonTextFileTest, IsRefusedNamingTheByteAndTheLine) {
    const auto path = folder_.Path() / "Проект.lvl";
    WriteFileReplacing(path, GetParam().Bytes);
    try {
        ReadProjectFile(path);
        FAIL() << "no error";
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Файл \"" + path.string() + "\" не открыт: " + GetParam().Reason +
                      ". Файл проекта - текст в кодировке Windows-1251 или UTF-8.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, NonTextFileTest,
    ::testing::Values(
        NonTextCase{"StrayByteInUtf8", kElevenLines + "[Расчет]\xFF\r\nТип материала=0\r\n",
                    "строка 12: байт 0xFF не является текстом"},
        NonTextCase{"CutLetterInUtf8",
                    kElevenLines + "[Расчет]\r\nШирина сечения=75\r\n\xD0\r\n[Примечание]\r\n",
                    "строка 14: байт 0xD0 не является текстом"},
        NonTextCase{"Utf8WithByteOrderMark",
                    "\xEF\xBB\xBF" + kElevenLines + "[Расчет]\r\nТип \xC0материала=0\r\n",
                    "строка 13: байт 0xC0 не является текстом"},
        NonTextCase{"NulInAValue",
                    kElevenLines + "[Пролет 2]\r\nДлина=4" + std::string(1, '\0') + "5\r\n",
                    "строка 13: байт 0x00 не является текстом"},
        NonTextCase{"NulInWindows1251",
                    EncodeWindows1251(kElevenLines) + std::string("\0", 1) + "\r\n",
                    "строка 12: байт 0x00 не является текстом"},
        NonTextCase{"ControlByte", EncodeWindows1251("[Геометрия]\r\nУгол=\x1B[0m\r\n"),
                    "строка 2: байт 0x1B не является текстом"},
        NonTextCase{"LoneCarriageReturnsEndLines", EncodeWindows1251("[Геометрия]\rУгол=\x7F\r"),
                    "строка 2: байт 0x7F не является текстом"},
        NonTextCase{"UnassignedInWindows1251",
                    EncodeWindows1251("[Геометрия]\r\nУгол=0\r\nДлина=") + "\x98\r\n",
                    "строка 3: байт 0x98 не является текстом"}),
    [](const ::testing::TestParamInfo<NonTextCase>& info) { return info.param.Name; });

class ProjectFileTextTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
    TempFolder folder_;
};

// Tabs, both line ends and every letter of both encodings are text.
TEST_F(ProjectFileTextTest, TextInEitherEncodingOpens) {
    const std::string text = kElevenLines + "[Расчет]\r\nШирина сечения=\t75\r\nЁё№—«»=1\r";
    for (const std::string& bytes : {text, EncodeWindows1251(text), "\xEF\xBB\xBF" + text}) {
        const auto path = folder_.Path() / "Проект.lvl";
        WriteFileReplacing(path, bytes);
        const ProjectFileContents contents = ReadProjectFile(path);
        EXPECT_EQ(contents.Data.Spans.Cell(1, 1), "4");
        EXPECT_EQ(contents.Data.Design.Width, "75");
    }
}

// The flag turns the arrangements of temporary loads on or off; a word in its place used to
// turn them off without a word, and the save wrote 0 back.
TEST_F(ProjectFileTextTest, AnUnreadablePatterningFlagIsListedTakenAsOnAndSavedAsOne) {
    const auto path = folder_.Path() / "Да.lvl";
    const std::string design =
        "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=75\r\n"
        "Высота сечения=600\r\nКласс ответственности=0\r\nКласс эксплуатации=0\r\n"
        "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
        "Температура от 50=0\r\nТемпература=40\r\nДопустимый прогиб=0\r\nДлительные=0\r\n"
        "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
        "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
        "Количество точек подкрепления растянутой зоны на участке Lp=\r\n"
        "Невыгодное загружение=да\r\n";
    WriteFileReplacing(path, EncodeWindows1251(kElevenLines + design));
    RecordingView view;
    RecordingMessageSink messages;
    Workspace space(view, messages,
                    BuildTreeFolders(std::filesystem::path(BALKA_TEST_DATA) / ".." / ".."));
    space.LoadReferenceData();
    ASSERT_EQ(OpenProject(space, path.string()), OpenResult::Opened);
    EXPECT_TRUE(space.Design.Settings.Patterning);
    EXPECT_EQ(messages.Messages,
              std::vector<std::string>{
                  "В файле Да.lvl неверное значение: [Расчет] Невыгодное загружение = да. "
                  "Вместо них использованы значения по умолчанию: проверьте их, прежде чем "
                  "нажать «Расчет»."});

    space.Design.Settings.Antipiren = true;
    space.ProjectChanged();
    ASSERT_EQ(SaveProject(space), SaveResult::Saved);
    const std::string saved = DecodeFileText(ReadWholeFile(path).value_or(""));
    EXPECT_TRUE(saved.ends_with("Невыгодное загружение=1\r\n")) << saved;
}

} // namespace
} // namespace balka
