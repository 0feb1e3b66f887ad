// What a project file holds beyond the project (a note the user added, a key of a later version,
// a support that does not exist) goes unused, is listed in the warning on opening, and stays in
// the file when the project is saved: through editing and undo, after the project's own parts.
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

std::filesystem::path RepositoryFolder() {
    return std::filesystem::path(BALKA_TEST_DATA) / ".." / "..";
}

struct Session {
    Session() { Space.LoadReferenceData(); }
    RecordingView View;
    RecordingMessageSink Messages;
    Workspace Space{View, Messages, BuildTreeFolders(RepositoryFolder())};
};

// The design section as the program writes it for one element of 75 x 600 mm.
const std::string kDesign =
    "[Расчет]\r\nТип материала=0\r\nКоличество элементов=1\r\nШирина сечения=75\r\n"
    "Высота сечения=600\r\nКласс ответственности=0\r\nКласс эксплуатации=0\r\n"
    "Пропитка антипиренами=0\r\nТемпература до 35=1\r\nТемпература от 35 до 50=0\r\n"
    "Температура от 50=0\r\nТемпература=40\r\nДопустимый прогиб=0\r\nДлительные=0\r\n"
    "Кратковременные=1\r\nДлина Lp=\r\nМомент на участке Lp=\r\n"
    "Коэффициент формы эпюры на участке Lp=\r\nПодкрепление растянутой зоны=0\r\n"
    "Количество точек подкрепления растянутой зоны на участке Lp=\r\n"
    "Невыгодное загружение=1\r\n";

const std::string kGeometry =
    "[Геометрия]\r\nКоличество пролетов=1\r\nУгол=0\r\nЛевая опора=1\r\nПравая опора=1\r\n";

// One 4 m span on hinges, with a comment before the first section, a key of its own in
// [Геометрия], a span section beyond the count, a line of text in [Отверстия], supports 0 and 3
// of a beam that has supports 1 and 2, and a note.
const std::string kWithNotes = "; Балка Б-3\r\n" + kGeometry +
                               "Заметка=над гаражом\r\n"
                               "[Пролет 1]\r\nДлина=4\r\n"
                               "[Пролет 2]\r\nДлина=3\r\n"
                               "[Нагрузки]\r\nКоличество нагрузок=0\r\n"
                               "[Отверстия]\r\nКоличество отверстий=0\r\nПроверил Иванов\r\n" +
                               kDesign +
                               "[Опора 0]\r\nДлина опирания=100\r\n"
                               "[Опора 3]\r\nДлина опирания=150\r\n"
                               "[Примечание]\r\nЗаказчик=Петров\r\nБалка над въездом в гараж.\r\n";

// The same project saved: the project's own sections first, as ever, each unused key and line
// after the project's keys of its section, the unused sections after the project's, in the
// file's order.
const std::string kSavedWithNotes = "; Балка Б-3\r\n" + kGeometry +
                                    "Заметка=над гаражом\r\n"
                                    "[Пролет 1]\r\nДлина=4\r\n"
                                    "[Нагрузки]\r\nКоличество нагрузок=0\r\n"
                                    "[Отверстия]\r\nКоличество отверстий=0\r\nПроверил Иванов\r\n" +
                                    kDesign +
                                    "[Пролет 2]\r\nДлина=3\r\n"
                                    "[Опора 0]\r\nДлина опирания=100\r\n"
                                    "[Опора 3]\r\nДлина опирания=150\r\n"
                                    "[Примечание]\r\nЗаказчик=Петров\r\n"
                                    "Балка над въездом в гараж.\r\n";

class UnusedFilePartsTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    std::string Write(const std::string& name, const std::string& utf8Text) const {
        const std::string path = (folder_.Path() / name).string();
        WriteFileReplacing(path, EncodeWindows1251(utf8Text));
        return path;
    }

    static std::string Text(const std::string& path) {
        return DecodeFileText(ReadWholeFile(path).value_or(""));
    }

    TempFolder folder_;
};

TEST_F(UnusedFilePartsTest, AreListedOnOpeningAndKeptOnSaving) {
    Session session;
    const std::string path = Write("Б-3.lvl", kWithNotes);
    ASSERT_EQ(OpenProject(session.Space, path), OpenResult::Opened);
    EXPECT_EQ(session.Messages.Messages,
              std::vector<std::string>{
                  "В файле Б-3.lvl не используются: строка \"; Балка Б-3\" до первого раздела; "
                  "[Геометрия] Заметка; раздел [Пролет 2]; [Отверстия] строка \"Проверил "
                  "Иванов\"; раздел [Опора 0]; раздел [Опора 3]; раздел [Примечание]."});
    EXPECT_FALSE(session.Space.IsModified());

    ASSERT_EQ(SaveProject(session.Space), SaveResult::Saved);
    EXPECT_EQ(Text(path), kSavedWithNotes);

    const std::string copy = (folder_.Path() / "Копия.lvl").string();
    SaveProjectAs(session.Space, copy);
    EXPECT_EQ(Text(copy), kSavedWithNotes);
}

// A section or key the project comes to use is the project's own: span 2 and support 3 exist
// once a span is added, and the file's old [Пролет 2] and [Опора 3] must not stand for them.
// Undone, the project leaves those names alone again and the file's lines come back.
TEST_F(UnusedFilePartsTest, AreKeptThroughEditingAndUndo) {
    Session session;
    const std::string path = Write("Б-3.lvl", kWithNotes);
    ASSERT_EQ(OpenProject(session.Space, path), OpenResult::Opened);

    session.Space.Geometry.SpanLengthText = "5";
    session.Space.Geometry.bAddClick();
    ASSERT_EQ(session.Space.Beam.SpanCount, 2);
    ASSERT_EQ(SaveProject(session.Space), SaveResult::Saved);
    const std::string twoSpans = Text(path);
    EXPECT_EQ(twoSpans.find("Длина=3\r\n"), std::string::npos) << twoSpans;
    EXPECT_EQ(twoSpans.find("[Опора 3]"), std::string::npos) << twoSpans;
    EXPECT_NE(twoSpans.find("[Пролет 2]\r\nДлина=5\r\n"), std::string::npos) << twoSpans;
    const std::string tail = "[Опора 0]\r\nДлина опирания=100\r\n"
                             "[Примечание]\r\nЗаказчик=Петров\r\nБалка над въездом в гараж.\r\n";
    EXPECT_TRUE(twoSpans.ends_with(tail)) << twoSpans;
    EXPECT_TRUE(twoSpans.starts_with("; Балка Б-3\r\n")) << twoSpans;
    EXPECT_NE(twoSpans.find("Правая опора=1\r\nЗаметка=над гаражом\r\n[Пролет 1]"),
              std::string::npos)
        << twoSpans;

    session.Space.Undo();
    ASSERT_EQ(session.Space.Beam.SpanCount, 1);
    ASSERT_EQ(SaveProject(session.Space), SaveResult::Saved);
    EXPECT_EQ(Text(path), kSavedWithNotes);

    session.Space.Redo();
    ASSERT_EQ(SaveProject(session.Space), SaveResult::Saved);
    EXPECT_EQ(Text(path), twoSpans);
}

// A new project starts without the old file's notes.
TEST_F(UnusedFilePartsTest, ANewProjectHasNone) {
    Session session;
    ASSERT_EQ(OpenProject(session.Space, Write("Б-3.lvl", kWithNotes)), OpenResult::Opened);
    session.Space.NewProject();
    const std::string path = (folder_.Path() / "Новый.lvl").string();
    SaveProjectAs(session.Space, path);
    const std::string text = Text(path);
    EXPECT_EQ(text.find("Примечание"), std::string::npos) << text;
    EXPECT_EQ(text.find("Балка Б-3"), std::string::npos) << text;
}

// Keys the program reads twice only once count, so the later one goes unused.
TEST_F(UnusedFilePartsTest, ARepeatedSectionOrKeyIsListed) {
    Session session;
    const std::string text = kGeometry + "Угол=15\r\n[Пролет 1]\r\nДлина=4\r\n" +
                             "[Нагрузки]\r\nКоличество нагрузок=0\r\n"
                             "[Отверстия]\r\nКоличество отверстий=0\r\n" +
                             kDesign + "[пролет 1]\r\nДлина=6\r\n";
    ASSERT_EQ(OpenProject(session.Space, Write("Дважды.lvl", text)), OpenResult::Opened);
    EXPECT_EQ(session.Space.Geometry.AngleText, "0");
    EXPECT_EQ(session.Space.Geometry.Grid.Cell(1, 1), "4");
    EXPECT_EQ(session.Messages.Messages,
              std::vector<std::string>{"В файле Дважды.lvl не используются: [Геометрия] Угол "
                                       "(повторно); раздел [пролет 1] (повторно)."});
}

// Missing parts and unused ones make one warning.
TEST_F(UnusedFilePartsTest, OneWarningTellsBoth) {
    Session session;
    const std::string text = kGeometry + "[Пролет 1]\r\nДлина=4\r\n[Примечание]\r\n" + kDesign;
    ASSERT_EQ(OpenProject(session.Space, Write("Оба.lvl", text)), OpenResult::Opened);
    EXPECT_EQ(session.Messages.Messages,
              std::vector<std::string>{
                  "В файле Оба.lvl отсутствует: раздел [Нагрузки]; раздел [Отверстия]. Вместо "
                  "них использованы значения по умолчанию: проверьте их, прежде чем нажать "
                  "«Расчет». Не используются: раздел [Примечание]."});
}

// A file the program wrote holds nothing else and is written back byte for byte.
TEST_F(UnusedFilePartsTest, AProgramsOwnFileIsWrittenBackAsItWas) {
    Session session;
    const std::string text = kGeometry + "[Пролет 1]\r\nДлина=4\r\n" +
                             "[Нагрузки]\r\nКоличество нагрузок=0\r\n"
                             "[Отверстия]\r\nКоличество отверстий=0\r\n" +
                             kDesign;
    const std::string path = Write("Свой.lvl", text);
    const auto before = ReadWholeFile(path);
    ASSERT_EQ(OpenProject(session.Space, path), OpenResult::Opened);
    EXPECT_TRUE(session.Messages.Messages.empty());
    ASSERT_EQ(SaveProject(session.Space), SaveResult::Saved);
    EXPECT_EQ(ReadWholeFile(path), before);
}

} // namespace
} // namespace balka
