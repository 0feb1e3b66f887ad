// The manual (docs/manual), which the help of both views is written from, names every window by
// its title and every caption of the design dialog's inputs. The texts are taken from the windows
// themselves, built as the program builds them, so a window or an input added later without a
// word in the manual fails here.
#include "ui/AboutDialog.h"
#include "ui/CatalogueWindow.h"
#include "ui/DesktopIntegration.h"
#include "ui/ClassExplanationDialog.h"
#include "ui/DesignWindow.h"
#include "ui/GeometryWindow.h"
#include "ui/HingesWindow.h"
#include "ui/HolesWindow.h"
#include "ui/LoadsWindow.h"
#include "ui/MainWindow.h"
#include "ui/MaterialWindow.h"
#include "ui/ReactionsWindow.h"
#include "ui/SnowWindow.h"
#include "ui/TemplateWindow.h"

#include "model/Numbers.h"
#include "support/RecordingMessageSink.h"
#include "workspace/Workspace.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

using namespace balka;

namespace {

// White space as single spaces, Markdown's emphasis dropped.
QString Plain(QString text) {
    text.remove(QLatin1Char('*'));
    text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    return text.trimmed();
}

// Every Markdown file of the manual, one text, its white space and emphasis made plain.
QString ManualText() {
    const QDir manual(QStringLiteral(BALKA_TEST_DATA "/../../docs/manual"));
    QString text;
    for (const QString& name : manual.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        QFile file(manual.filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            text += QString::fromUtf8(file.readAll()) + QLatin1Char('\n');
        }
    }
    return Plain(text);
}

} // namespace

namespace {

// A caption of an input: a label's, a check box's or a radio button's text, a group's title.
// Signs and numbers alone (the "х" between b and h, a tick) are no captions.
QStringList InputCaptions(const QWidget& window) {
    QStringList captions;
    const auto take = [&captions](const QString& text) {
        const QString plain = Plain(text);
        static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
        if (!plain.isEmpty() && word.match(plain).hasMatch()) {
            captions << plain;
        }
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->textFormat() != Qt::RichText && !Qt::mightBeRichText(label->text())) {
            take(label->text());
        }
    }
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        if (button->isCheckable()) {
            take(button->text());
        }
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        take(group->title());
    }
    return captions;
}

} // namespace

class ManualCoversWindowsTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { SetDecimalSeparator(','); }

    void manualNamesEveryWindowAndEveryDesignCaption() {
        const QString manual = ManualText();
        QVERIFY2(manual.size() > 1000, "docs/manual is missing");

        MainWindow main;
        RecordingMessageSink messages;
        Workspace workspace(main, messages);
        main.AttachWorkspace(workspace);
        GeometryWindow geometry(workspace, &main);
        LoadsWindow loads(workspace, &main);
        CatalogueWindow catalogue(workspace.Catalogue, &main);
        MaterialWindow material(workspace.Material, &main);
        HolesWindow holes(workspace, &main);
        HingesWindow hinges(workspace, &main);
        AboutDialog about(&main);
        DesignWindow design(workspace.Design, &main);
        SnowWindow snow(workspace, &main);
        TemplateWindow templates(workspace, &main);
        ReactionsWindow reactions(workspace, &main);
        QList<QWidget*> windows{&main,  &geometry, &loads,  &catalogue, &material, &holes,
                                &hinges, &about,   &design, &snow,      &templates, &reactions};
        std::vector<std::unique_ptr<ClassExplanationDialog>> explanations;
        for (ClassExplanation kind :
             {ClassExplanation::ServiceClass, ClassExplanation::ResponsibilityClass,
              ClassExplanation::UseClass, ClassExplanation::ConsequenceClass}) {
            explanations.push_back(std::make_unique<ClassExplanationDialog>(kind, &main));
            windows << explanations.back().get();
        }

        QStringList missing;
        const QDir manualFolder(QStringLiteral(BALKA_TEST_DATA "/../../docs/manual"));
        for (const QWidget* window : windows) {
            const QString title = Plain(window->windowTitle());
            QVERIFY2(!title.isEmpty(), "a window without a title");
            if (!manual.contains(title)) {
                missing << QStringLiteral("окно «%1»").arg(title);
            }
            // F1 in the window opens a page the manual has, its own unless it is the main
            // window or "О программе".
            const QString page = QString::fromStdString(HelpPageOf(*window));
            if (!manualFolder.exists(page + QStringLiteral(".md"))) {
                missing << QStringLiteral("страница справки %1 окна «%2»").arg(page, title);
            }
            if (window != &main && window != &about && page == QStringLiteral("01-start")) {
                missing << QStringLiteral("своя страница справки окна «%1»").arg(title);
            }
        }
        // Both rules' inputs: some show under one of them only.
        for (const int rules : {0, 1}) {
            workspace.Design.cbNormsChange(rules);
            for (const QString& caption : InputCaptions(design)) {
                if (!manual.contains(caption) && !missing.contains(caption)) {
                    missing << caption;
                }
            }
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("нет в docs/manual: ") + missing.join(QStringLiteral(" | "))));
    }
};

QTEST_MAIN(ManualCoversWindowsTest)
#include "ManualCoversWindowsTest.moc"
