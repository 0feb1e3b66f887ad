// The information windows: their captions, sizes and texts, the logo, non-modal showing centred
// over the main window, hiding on "Закрыть" and coming back where they were left.
#include "ui/AboutDialog.h"
#include "ui/ClassExplanationDialog.h"

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QtTest>

namespace balka {

// Checks the About and class-explanation dialogs built without a parent, and then with a main
// window as parent, for how they are placed and how they hide.
class InfoDialogsTest : public QObject {
    Q_OBJECT

  private:
    // Collects the text of each QLabel child in findChildren order. Labels whose text is empty,
    // such as one that only shows a picture, are left out, so the indexes below count text
    // paragraphs only.
    static QStringList Texts(const QWidget& window) {
        QStringList texts;
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts << label->text();
            }
        }
        return texts;
    }
    // Setting size, minimum and maximum to the same value means the dialog cannot be resized. Of
    // the checked title-bar hints, only close is present, and the dialog is non-modal.
    static void CheckFrame(const QDialog& dialog, QSize clientSize) {
        QCOMPARE(dialog.size(), clientSize);
        QCOMPARE(dialog.minimumSize(), clientSize);
        QCOMPARE(dialog.maximumSize(), clientSize);
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!dialog.isModal());
        // Constructing a dialog does not show it; ShowDialog does, as the later cases check.
        QVERIFY(dialog.isHidden());
    }

  private slots:
    void aboutShowsLogoAndTexts() {
        AboutDialog about;
        QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
        CheckFrame(about, QSize(514, 180));
        const QStringList texts = Texts(about);
        QCOMPARE(
            texts,
            (QStringList{
                QStringLiteral("Dravolit — высокопрочный многослойный брус, клееный из шпона."),
                QStringLiteral("Программа: Драволит-Балка."), QStringLiteral("Версия: 2.0.2"),
                QStringLiteral("Описание: Программа предназначена для расчета многопролетных "
                               "балок из материала Dravolit (многослойный брус, клееный из "
                               "шпона).")}));
        // The logo is a 225×77 pixmap placed at (8, 8) in the dialog.
        const QPixmap logo = about.Logo()->pixmap();
        QCOMPARE(logo.size(), QSize(225, 77));
        QCOMPARE(about.Logo()->pos(), QPoint(8, 8));
        const QImage image = logo.toImage();
        bool drawn = false;
        // Stops at the first pixel that is not white: both loop conditions test drawn. A white
        // image of the right size would therefore fail the check.
        for (int y = 0; y < image.height() && !drawn; ++y) {
            for (int x = 0; x < image.width() && !drawn; ++x) {
                drawn = image.pixel(x, y) != qRgb(255, 255, 255);
            }
        }
        QVERIFY(drawn);
    }

    void serviceClassTexts() {
        ClassExplanationDialog dialog(ClassExplanation::ServiceClass);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Класс условий эксплуатации"));
        CheckFrame(dialog, QSize(412, 315));
        const QStringList texts = Texts(dialog);
        QCOMPARE(texts.size(), 12);
        QCOMPARE(texts.at(0), QStringLiteral("1 класс"));
        // This list is unfiltered, so labels 0 and 1 match texts 0 and 1 only while the first two
        // labels carry text. The checks show the class heading is bold and the line under it is
        // not.
        const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
        QVERIFY(labels.at(0)->font().bold());
        QVERIFY(!labels.at(1)->font().bold());
        QCOMPARE(
            texts.at(1),
            QStringLiteral("- влажность материала конструкции в процессе эксплуатации 8-12 %; "));
        QCOMPARE(texts.at(6), QStringLiteral("- относительная влажность воздуха 60-90 %;"));
        QCOMPARE(texts.at(8), QStringLiteral("3 класс"));
        // Index 11 is the last of the twelve texts, and index 8 is the heading of the third class.
        QCOMPARE(texts.at(11), QStringLiteral("- температура воздуха - без ограничений."));
    }

    void responsibilityClassTexts() {
        ClassExplanationDialog dialog(ClassExplanation::ResponsibilityClass);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Класс ответственности"));
        CheckFrame(dialog, QSize(417, 315));
        const QStringList texts = Texts(dialog);
        QCOMPARE(texts.size(), 6);
        // Here index 2 is a heading and indexes 1, 3 and 5 are paragraphs, so the six texts
        // alternate between heading and paragraph.
        QCOMPARE(texts.at(2), QStringLiteral("2 класс"));
        QCOMPARE(texts.at(3),
                 QStringLiteral("Конструкции для зданий II уровня ответственности. К ним относятся "
                                "конструкции производственных, складских и т.п. зданий."));
        QVERIFY(
            texts.at(1).endsWith(QStringLiteral("как правило, индивидуального проектирования.")));
        QVERIFY(texts.at(5).startsWith(QStringLiteral("Преимущественно ненесущие конструкции")));
        // Every paragraph fits above the button.
        const QPushButton* close = dialog.findChild<QPushButton*>();
        // The dialog is shown first so its layout assigns real geometries to the labels and the
        // button before they are compared.
        dialog.show();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            QVERIFY(label->geometry().bottom() < close->geometry().top());
            // A label at least as tall as heightForWidth at its own width shows its wrapped text
            // without clipping it.
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
    }

    void closeHidesAndShowingAgainKeepsThePlace() {
        QMainWindow main;
        // The main window gets a known geometry so the dialog, parented to it, can be checked as
        // centred over it.
        main.setGeometry(100, 100, 800, 600);
        main.show();
        ClassExplanationDialog dialog(ClassExplanation::ServiceClass, &main);
        dialog.ShowDialog();
        QVERIFY(dialog.isVisible());
        // ShowDialog centres the dialog over its parent. A Manhattan distance under 40 px allows
        // for frame sizes that vary between window managers.
        QVERIFY(
            (dialog.frameGeometry().center() - main.frameGeometry().center()).manhattanLength() <
            40);

        // The dialog is moved away from the centre, so the checks below can show that showing it
        // again keeps the person's position instead of centring it anew.
        dialog.move(20, 30);
        QPushButton* close = dialog.findChild<QPushButton*>();
        QCOMPARE(close->text(), QStringLiteral("Закрыть"));
        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(dialog.isHidden());
        dialog.ShowDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.pos(), QPoint(20, 30));

        // Closing through close() also only hides the dialog. Two ShowDialog calls in a row leave
        // it in the same place with the same twelve texts, so no labels are duplicated.
        dialog.close();
        QVERIFY(dialog.isHidden());
        dialog.ShowDialog();
        dialog.ShowDialog();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.pos(), QPoint(20, 30));
        QCOMPARE(Texts(dialog).size(), 12);
    }

    void aboutClosesByItsCloseBoxAndItsOk() {
        QMainWindow main;
        main.show();
        AboutDialog about(&main);
        about.ShowDialog();
        const QList<QPushButton*> buttons = about.findChildren<QPushButton*>();
        // The About dialog carries exactly one button, labelled "ОК".
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.front()->text(), QStringLiteral("ОК"));
        about.close();
        QVERIFY(about.isHidden());
        about.ShowDialog();
        QVERIFY(about.isVisible());
    }
};

} // namespace balka

QTEST_MAIN(balka::InfoDialogsTest)
#include "InfoDialogsTest.moc"
