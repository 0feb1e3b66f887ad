// Small things a person sees on the screen: every caption and list fits its place, every box
// has its label, the dialogs name γf as the tables do, the catalogue explains its colours and
// speaks of widths as the design dialog does, the main window opens at a working size and the
// project dialogs open where the projects are.
#include "ui/CatalogueWindow.h"
#include "ui/GeometryWindow.h"
#include "ui/LoadsWindow.h"
#include "ui/MainWindow.h"
#include "ui/MaterialWindow.h"
#include "ui/ProjectFileDialogs.h"

#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "refdata/CatalogueEditor.h"
#include "refdata/MaterialEditor.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

#include <filesystem>
#include <fstream>

namespace balka {

class ScreenDetailsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        SetDecimalSeparator(',');
        // The settings of this test, apart from the user's.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("dravolit-balka-test"));
        QCoreApplication::setApplicationName(QStringLiteral("ScreenDetailsTest"));
    }

    void init() { QSettings().clear(); }

    // "врем." in the in-place list of the "Вид" column is shown whole, not cut to "вре".
    void permanenceListShowsItsItemsWhole() {
        RecordingView view;
        RecordingMessageSink messages;
        Workspace workspace(view, messages);
        LoadsWindow window(workspace);
        window.resize(760, 420);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        AppendSpan(workspace, "4");
        AppendLoad(workspace, {"1", "2", "100", "1,2", "0,5", " ", " ", "врем."});
        workspace.Recalculate();
        workspace.Loads.RenumberLoads();
        auto* grid = window.findChild<QTableWidget*>("Grid");
        grid->editItem(grid->item(0, LoadsEditor::PermanenceColumn));
        auto* list = grid->viewport()->findChild<QComboBox*>();
        QVERIFY(list != nullptr);
        QVERIFY(list->isVisible());
        QVERIFY2(list->width() >= list->sizeHint().width(),
                 qPrintable(QString::number(list->width())));
    }

    // γf, as the dialogs and the report write it, in the table's header and the box's caption.
    void loadFactorIsCalledGammaF() {
        RecordingView view;
        RecordingMessageSink messages;
        Workspace workspace(view, messages);
        LoadsWindow window(workspace);
        auto* grid = window.findChild<QTableWidget*>("Grid");
        QCOMPARE(grid->horizontalHeaderItem(LoadsEditor::YfColumn)->text(), QStringLiteral("γf"));
        QCOMPARE(window.findChild<QLabel*>("leYfCaption")->text(),
                 QStringLiteral(" Коэф. надежности, γf"));
    }

    void spanLengthBoxHasItsLabel() {
        RecordingView view;
        RecordingMessageSink messages;
        Workspace workspace(view, messages);
        GeometryWindow window(workspace);
        auto* caption = window.findChild<QLabel*>("leSpanLengthCaption");
        QVERIFY(caption != nullptr);
        QCOMPARE(caption->text(), QStringLiteral(" Длина пролета, L, м"));
        QCOMPARE(caption->buddy(), window.findChild<QLineEdit*>("leSpanLength"));
    }

    // Every header of the material table keeps a margin from the lines between the columns.
    void materialHeadersKeepClearOfTheirBorders() {
        TempFolder folder;
        const std::filesystem::path file = folder.Path() / "material.txt";
        std::ofstream(file, std::ios::binary)
            << "A\r\n32;3;14000;4,9\r\nB\r\n28;2,5;12000;4,9\r\nC\r\n25;2;10000;4,9\r\n"
               "Custom\r\n25;2;10000;4,9\r\n";
        RecordingMessageSink messages;
        MaterialEditor editor(file, messages);
        editor.LoadMaterials();
        MaterialWindow window(editor);
        QTableWidget* table = window.Table();
        const QFontMetrics metrics = table->horizontalHeader()->fontMetrics();
        for (int column = 0; column < table->columnCount(); ++column) {
            const QString header = table->horizontalHeaderItem(column)->text();
            QVERIFY2(table->columnWidth(column) >= metrics.horizontalAdvance(header) + 16,
                     qPrintable(header));
        }
        QVERIFY(table->geometry().right() < window.width());
    }

    // The catalogue speaks of widths, as the design dialog does, and says what its colours mean.
    void catalogueNamesWidthsAndExplainsItsColours() {
        TempFolder folder;
        const std::filesystem::path file = folder.Path() / "sortament.txt";
        std::ofstream(file, std::ios::binary) << "2(40,51)\r\n2(200,240)\r\n12\r\n11\r\n";
        RecordingMessageSink messages;
        CatalogueEditor editor(file, messages);
        editor.LoadCatalogue();
        CatalogueWindow window(editor);
        window.show();
        QStringList texts;
        for (const QPushButton* button : window.findChildren<QPushButton*>()) {
            texts << button->text();
        }
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            texts << label->text();
        }
        QVERIFY(texts.contains(QStringLiteral("Добавить ширину")));
        QVERIFY(texts.contains(QStringLiteral("сечение есть в сортаменте")));
        QVERIFY(texts.contains(QStringLiteral("сечения нет в сортаменте")));
        for (const QString& text : texts) {
            QVERIFY2(!text.contains(QStringLiteral("толщин")), qPrintable(text));
        }
        QWidget* legend = window.findChild<QWidget*>("Legend");
        QVERIFY(legend != nullptr && legend->isVisible());
        QVERIFY(window.rect().contains(legend->geometry()));
        QVERIFY(!legend->geometry().intersects(window.Grid()->geometry()));

        QTest::keyClicks(window.WidthBox(), "0");
        for (QPushButton* button : window.findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("Добавить ширину")) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
        QCOMPARE(messages.Messages,
                 std::vector<std::string>{"Значение ширины должно быть больше нуля."});
    }

    // The main window opens large enough for the scheme, its diagrams and the read-out, within
    // the screen.
    void mainWindowStartsAtAWorkingSize() {
        MainWindow window;
        const QRect room = window.screen()->availableGeometry();
        const int toolbar = window.findChild<QToolBar*>()->sizeHint().width();
        QCOMPARE(window.width(), std::max(std::min(1100, room.width() * 9 / 10), toolbar));
        QCOMPARE(window.height(), std::min(750, room.height() * 9 / 10));
        QVERIFY(window.width() > 622 && window.height() > 497);
    }

    // With no folder used yet the project dialogs open among the examples; then in the folder
    // last used; and while a project with a file is open, in its folder.
    void projectDialogsOpenWhereTheProjectsAre() {
        TempFolder program;
        const ProgramFolders folders = BuildTreeFolders(program.Path());
        std::filesystem::create_directories(ExamplesFolder(folders));
        RecordingView view;
        RecordingMessageSink messages;
        Workspace workspace(view, messages, folders);
        QCOMPARE(QDir(StartFolder(workspace)),
                 QDir(QString::fromStdString(ExamplesFolder(folders).string())));

        TempFolder used;
        QSettings().setValue(QStringLiteral("lastFolder"),
                             QString::fromStdString(used.Path().string()));
        QCOMPARE(QDir(StartFolder(workspace)), QDir(QString::fromStdString(used.Path().string())));

        TempFolder opened;
        workspace.Beam.FilePath = (opened.Path() / "балка.lvl").string();
        workspace.Beam.FileName = "балка.lvl";
        QCOMPARE(QDir(StartFolder(workspace)),
                 QDir(QString::fromStdString(opened.Path().string())));
    }
};

} // namespace balka

QTEST_MAIN(balka::ScreenDetailsTest)
#include "ScreenDetailsTest.moc"
