// The design dialog's scrolling panel under the mouse wheel, as a person scrolls it: the wheel
// over an unfocused drop-down list scrolls the panel and leaves the choice alone; once the list
// has the focus (a click), the wheel changes it.
#include "ui/DesignWindowBench.h"

#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtTest>

namespace balka {

class DesignWheelTest : public QObject, public DesignWindowBench {
    Q_OBJECT

  private:
    static void Wheel(QWidget* target, int steps) {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

  private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    void theWheelScrollsPastAnUnfocusedListAndChangesAFocusedOne() {
        auto* list = Window->findChild<QComboBox*>("cbClassResp");
        QVERIFY(list != nullptr);
        // Open the panel that holds it, as the person would.
        if (!Space->Design.IsExpanded(DesignDialog::Panel::Additional)) {
            Space->Design.ExpandPanel(DesignDialog::Panel::Additional);
        }
        Window->Refresh();
        const int before = list->currentIndex();
        QVERIFY(before + 1 < list->count());
        Window->setFocus();
        QVERIFY(!list->hasFocus());
        auto* bar = Window->findChild<QScrollArea*>()->verticalScrollBar();
        bar->setValue(0);
        Wheel(list, 1);
        QCOMPARE(list->currentIndex(), before);
        QVERIFY(bar->value() > 0 || bar->maximum() == 0);

        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        Wheel(list, 1);
        QCOMPARE(list->currentIndex(), before + 1);
    }
};

} // namespace balka

QTEST_MAIN(balka::DesignWheelTest)
#include "DesignWheelTest.moc"
