// The design dialog's size as a person meets it: it can be made taller, its panels and buttons
// follow, and opened again it keeps the height it was given; it never gets smaller than the
// height at which everything is in sight.
#include "DesignWindowBench.h"

#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

namespace balka {

class DesignWindowSizeTest : public QObject, public DesignWindowBench {
    Q_OBJECT

  private:
    QPushButton* Button(const char* caption) const {
        for (auto* button : Window->findChildren<QPushButton*>()) {
            if (button->text() == QString::fromUtf8(caption)) {
                return button;
            }
        }
        return nullptr;
    }

  private slots:
    void init() { QVERIFY(Open()); }
    void cleanup() { Close(); }

    void itIsEnlargedAndKeepsItsHeightWhenOpenedAgain() {
        const int smallest = Window->height();
        QVERIFY(Window->maximumHeight() > smallest);
        Window->resize(Window->width(), smallest + 200);
        QTRY_COMPARE(Window->height(), smallest + 200);
        auto* scroll = Window->findChild<QScrollArea*>();
        QVERIFY(Button("Расчет")->geometry().top() > scroll->geometry().bottom());
        QVERIFY(Button("Расчет")->geometry().bottom() < Window->height());

        Window->hide();
        EnterBeam();
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
        QCOMPARE(Window->height(), smallest + 200);

        Window->resize(Window->width(), smallest - 100);
        QTRY_VERIFY(Window->height() >= smallest);
    }
};

} // namespace balka

QTEST_MAIN(balka::DesignWindowSizeTest)
#include "DesignWindowSizeTest.moc"
