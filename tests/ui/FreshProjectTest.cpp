// "Новый проект" and "Очистить" as a person meets them in the main window: nothing of the
// previous beam is left to read over the empty drawing, a new project starts from the defaults
// of the design dialog and of the editors' boxes (whatever was chosen and typed before), and a
// project without a file shows its changes with "*" in the caption as a named one does.
#include "ui/DesignWindow.h"
#include "ui/DrawingArea.h"
#include "ui/GeometryWindow.h"
#include "ui/HolesWindow.h"
#include "ui/LoadsWindow.h"
#include "ui/MainWindow.h"

#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "model/TextEncoding.h"
#include "project/ProjectCommands.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/TableRows.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <filesystem>
#include <memory>

namespace balka {

class FreshProjectTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        SetDecimalSeparator(',');
        folder_ = std::make_unique<TempFolder>();
        const std::filesystem::path resource = folder_->Path() / "resource";
        std::filesystem::create_directories(resource);
        const std::filesystem::path delivered =
            std::filesystem::path(BALKA_TEST_DATA) / ".." / ".." / "resource";
        for (const char* name : {"material.txt", "sortament.txt"}) {
            std::filesystem::copy_file(delivered / name, resource / name);
        }
        window_ = std::make_unique<MainWindow>();
        window_->resize(800, 560);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        ws_ = std::make_unique<Workspace>(*window_, messages_, BuildTreeFolders(folder_->Path()));
        ws_->LoadReferenceData();
        window_->AttachWorkspace(*ws_);
        area_ = window_->findChild<DrawingArea*>();
        QVERIFY(area_ != nullptr);
    }

    void cleanup() {
        ws_.reset();
        window_.reset();
        folder_.reset();
    }

    // After "Новый проект" the hint "Задайте пролеты" stands alone: no M or Q of the old beam.
    void newProjectLeavesNothingToRead() {
        EnterBeam();
        const int middle = BeamPixelX(ws_->Style, 2000);
        QTest::mouseMove(area_, QPoint(middle, 200));
        QVERIFY(area_->HoverReadout().has_value());

        window_->CommandAction(Command::NewProject)->trigger();
        QTest::mouseMove(area_, QPoint(middle + 1, 200));
        QVERIFY(!area_->HoverReadout().has_value());
        QVERIFY(messages_.Messages.empty());
    }

    // The same after "Очистить" in the geometry window.
    void clearingTheSpansLeavesNothingToRead() {
        GeometryWindow geometry(*ws_);
        geometry.show();
        EnterBeam();
        const int middle = BeamPixelX(ws_->Style, 2000);
        QTest::mouseClick(area_, Qt::LeftButton, {}, QPoint(middle, 200));
        QVERIFY(area_->KeptReadout().has_value());

        QTest::mouseClick(geometry.findChild<QPushButton*>("bClear"), Qt::LeftButton);
        QCOMPARE(ws_->Beam.SpanCount, 0);
        QTest::mouseMove(area_, QPoint(middle + 1, 200));
        QVERIFY(!area_->HoverReadout().has_value());
        QVERIFY(!area_->KeptReadout().has_value());
    }

    // Whatever the previous project chose and the boxes held, a new project starts from the
    // defaults, and a file saved at once carries them.
    void newProjectStartsFromTheDefaults() {
        DesignWindow design(ws_->Design);
        GeometryWindow geometry(*ws_);
        LoadsWindow loads(*ws_);
        HolesWindow holes(*ws_);
        for (QWidget* shown : std::initializer_list<QWidget*>{&design, &geometry, &loads, &holes}) {
            shown->show();
        }
        const std::string firstWidth = ws_->Design.Widths.front();
        const std::string firstHeight = ws_->Design.Heights.front();

        // The previous project: 2 x 63 x 400, a span of 6 m on a slope, F 250, γf 1,2.
        auto* width = static_cast<QComboBox*>(design.Control("cbWidth"));
        auto* height = static_cast<QComboBox*>(design.Control("cbHeight"));
        width->setCurrentIndex(width->findText(QStringLiteral("63")));
        height->setCurrentIndex(height->findText(QStringLiteral("400")));
        auto* count = static_cast<QLineEdit*>(design.Control("edWidthCount"));
        count->selectAll();
        QTest::keyClicks(count, "2");
        auto* length = geometry.findChild<QLineEdit*>("leSpanLength");
        QTest::keyClicks(length, "6");
        QTest::keyClick(length, Qt::Key_Return);
        auto* angle = geometry.findChild<QLineEdit*>("leAngle");
        angle->selectAll();
        QTest::keyClicks(angle, "10");
        QTest::keyClick(angle, Qt::Key_Return);
        geometry.findChild<QComboBox*>("cbRightSupport")->setCurrentIndex(1);
        QTest::keyClicks(loads.findChild<QLineEdit*>("leF"), "250");
        QTest::keyClicks(loads.findChild<QLineEdit*>("leYf"), "1,2");
        QTest::mouseClick(loads.findChild<QRadioButton*>("rbPost"), Qt::LeftButton);
        QTest::mouseClick(loads.findChild<QPushButton*>("bAdd"), Qt::LeftButton);
        QTest::keyClicks(holes.findChild<QLineEdit*>("leD"), "50");
        QCOMPARE(ws_->Beam.LoadCount, 1);
        QCOMPARE(ws_->Design.Settings.Height, std::string("400"));
        QVERIFY(messages_.Messages.empty());

        window_->CommandAction(Command::NewProject)->trigger();

        QCOMPARE(width->currentText(), QString::fromStdString(firstWidth));
        QCOMPARE(height->currentText(), QString::fromStdString(firstHeight));
        QCOMPARE(count->text(), QStringLiteral("1"));
        QCOMPARE(ws_->Design.Settings, ws_->Design.DefaultSettings());
        QCOMPARE(length->text(), QString());
        QCOMPARE(angle->text(), QStringLiteral("0"));
        QCOMPARE(geometry.findChild<QComboBox*>("cbRightSupport")->currentIndex(), 0);
        for (const char* box : {"leF", "leYf", "leKd"}) {
            QCOMPARE(loads.findChild<QLineEdit*>(box)->text(), QString());
        }
        QVERIFY(loads.findChild<QRadioButton*>("rbVrem")->isChecked());
        QVERIFY(loads.findChild<QRadioButton*>("rbBeamLoad")->isChecked());
        QCOMPARE(holes.findChild<QLineEdit*>("leD")->text(), QString());

        const std::string path = (folder_->Path() / "новый.lvl").string();
        SaveProjectAs(*ws_, path);
        const std::string saved = DecodeFileText(*ReadWholeFile(path));
        QVERIFY(saved.find("Ширина сечения=" + firstWidth + "\r\n") != std::string::npos);
        QVERIFY(saved.find("Высота сечения=" + firstHeight + "\r\n") != std::string::npos);
        QVERIFY(saved.find("Количество элементов=1\r\n") != std::string::npos);
        QVERIFY2(saved.find("Угол=0\r\n") != std::string::npos, saved.c_str());
        QVERIFY(messages_.Messages.empty());
    }

    // An unnamed project gains "*" with its first change and loses it when the change is undone.
    void anUnnamedProjectShowsItsChanges() {
        GeometryWindow geometry(*ws_);
        geometry.show();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Драволит-Балка"));
        auto* length = geometry.findChild<QLineEdit*>("leSpanLength");
        QTest::keyClicks(length, "4");
        QTest::keyClick(length, Qt::Key_Return);
        QCOMPARE(window_->windowTitle(), QStringLiteral("Драволит-Балка*"));
        window_->CommandAction(Command::Undo)->trigger();
        QCOMPARE(window_->windowTitle(), QStringLiteral("Драволит-Балка"));
    }

  private:
    // One 4 m span on hinges with 1000 kg at 2 m.
    void EnterBeam() {
        AppendSpan(*ws_, "4");
        AppendLoad(*ws_, {"1", "4", "1000", "1", "1", "2", " "});
        ws_->Recalculate();
    }

    std::unique_ptr<TempFolder> folder_;
    RecordingMessageSink messages_;
    std::unique_ptr<MainWindow> window_;
    std::unique_ptr<Workspace> ws_;
    DrawingArea* area_ = nullptr;
};

} // namespace balka

QTEST_MAIN(balka::FreshProjectTest)
#include "FreshProjectTest.moc"
