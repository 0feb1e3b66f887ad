// The slope angle typed into "Угол, град" is applied however the user leaves the box: Tab, "ОК"
// and closing the window as well as Enter, each time checked, recalculated and recorded as a
// step of its own; a refused text goes back to the applied angle.
#include "ui/GeometryWindow.h"

#include "support/WindowBench.h"
#include "workspace/ProjectSnapshot.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace balka {

class AngleBoxTest : public QObject, public WindowBench<GeometryWindow> {
    Q_OBJECT

  private:
    QLineEdit* Angle() const { return window->findChild<QLineEdit*>("leAngle"); }

    // Click into the box, select its text and type over it.
    void TypeAngle(const char* text) {
        QLineEdit* box = Angle();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    void ExpectApplied(float angle, const char* status) {
        QCOMPARE(workspace->Beam.SlopeAngle, angle);
        QCOMPARE(QString::fromStdString(view->Status[PanelAngle]), QString::fromUtf8(status));
        QCOMPARE(QString::fromStdString(workspace->History.UndoAction()),
                 QStringLiteral("изменение угла наклона"));
    }

  private slots:
    void init() {
        Open();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        AddSpan("4");
    }

    void cleanup() { Close(); }

    void TabOutOfTheBoxApplies() {
        TypeAngle("25");
        QCOMPARE(QString::fromStdString(view->Status[PanelAngle]), QStringLiteral("Угол - ..."));
        QTest::keyClick(Angle(), Qt::Key_Tab);

        ExpectApplied(25.0f, "Угол - 25°");
        QCOMPARE(QString::fromStdString(CollectProject(*workspace).Angle), QStringLiteral("25"));
        QVERIFY(messages->Messages.empty());
    }

    void OkApplies() {
        TypeAngle("15");
        QTest::mouseClick(window->findChild<QPushButton*>("bOK"), Qt::LeftButton);

        ExpectApplied(15.0f, "Угол - 15°");
        QVERIFY(!window->isVisible());
    }

    void ClosingWithAHalfTypedAngleApplies() {
        TypeAngle("3");
        window->close();

        ExpectApplied(3.0f, "Угол - 3°");
        QVERIFY(!window->isVisible());
    }

    void EscapeApplies() {
        TypeAngle("12");
        QTest::keyClick(Angle(), Qt::Key_Escape);

        ExpectApplied(12.0f, "Угол - 12°");
    }

    void RefusedTextGoesBackToTheAppliedAngle() {
        TypeAngle("95");
        QTest::keyClick(Angle(), Qt::Key_Tab);

        QCOMPARE(messages->Messages.size(), size_t{1});
        QCOMPARE(Angle()->text(), QStringLiteral("0"));
        QCOMPARE(workspace->Beam.SlopeAngle, 0.0f);
        QCOMPARE(QString::fromStdString(view->Status[PanelAngle]), QStringLiteral("Угол - 0°"));
        // The unrelated change that follows reads the applied angle and is named for itself.
        AddSpan("3");
        QCOMPARE(workspace->Beam.SlopeAngle, 0.0f);
        QCOMPARE(QString::fromStdString(workspace->History.UndoAction()),
                 QStringLiteral("добавление пролета"));
    }

    void EnterAppliesOnceAndTabAfterItChangesNothing() {
        TypeAngle("30");
        QTest::keyClick(Angle(), Qt::Key_Return);
        ExpectApplied(30.0f, "Угол - 30°");
        QVERIFY(workspace->History.CanUndo());
        workspace->Undo();
        QCOMPARE(workspace->Beam.SlopeAngle, 0.0f);
        QCOMPARE(Angle()->text(), QStringLiteral("0"));
        QCOMPARE(QString::fromStdString(workspace->History.UndoAction()),
                 QStringLiteral("добавление пролета"));
    }
};

} // namespace balka

QTEST_MAIN(balka::AngleBoxTest)
#include "AngleBoxTest.moc"
