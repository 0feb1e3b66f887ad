// The desktop commands' Qt side: the file icon comes out as a 48 x 48 PNG, and the setup names
// the running program and the data folder of the environment, so registering lands there (a
// temporary folder: the real user's folders are never touched); "Справка" hands the page of the
// window in front to xdg-open and says, naming the file, when no browser can show it.
#include "ui/DesktopIntegration.h"
#include "model/FileAccess.h"
#include "project/FileTypeCommands.h"
#include "project/HelpFile.h"
#include "support/RecordingMessageSink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace balka {

// initTestCase points HOME and XDG_DATA_HOME at one temporary folder before any slot runs. The
// help slots swap PATH for their own folder and put it back at their end.
class DesktopIntegrationTest : public QObject {
    Q_OBJECT

  private:
    // home_ is a member, so the folder the environment points to lasts through every slot.
    QTemporaryDir home_;

    // A help of two pages in a program folder, and PATH holding only a stand-in xdg-open that
    // runs `script` (none when empty).
    ProgramFolders HelpWithOpener(const QTemporaryDir& folder, const QByteArray& script) {
        // Help pages are written under Installation/help: the default page and "06-design", both
        // as minimal HTML.
        const ProgramFolders folders = BuildTreeFolders(folder.filePath("build").toStdString());
        std::filesystem::create_directories(folders.Installation / "help");
        WriteFileReplacing(HelpFilePath(folders), "<html></html>");
        WriteFileReplacing(HelpFilePath(folders, "06-design"), "<html></html>");
        // The bin folder is made even without a script, so PATH then names a folder with no
        // xdg-open in it.
        QDir(folder.path()).mkdir("bin");
        if (!script.isEmpty()) {
            QFile opener(folder.filePath("bin/xdg-open"));
            opener.open(QIODevice::WriteOnly);
            opener.write("#!/bin/sh\n" + script + "\n");
            opener.close();
            // The owner-execute bit lets the shell run the written script through its #!/bin/sh
            // line.
            opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        // PATH is replaced whole, not extended, so no xdg-open elsewhere on the system can be
        // found. Callers save and restore the old value.
        qputenv("PATH", folder.filePath("bin").toUtf8());
        return folders;
    }

  private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        qputenv("HOME", home_.path().toUtf8());
        qputenv("XDG_DATA_HOME", home_.filePath("data").toUtf8());
    }

    void iconIsA48PixelPng() {
        const std::string png = FileIconPng();
        // rfind with position 0 is a starts-with check: the bytes must begin with the PNG
        // signature before QImage decodes them.
        QVERIFY(png.rfind("\x89PNG", 0) == 0);
        QImage icon;
        QVERIFY(icon.loadFromData(QByteArray::fromStdString(png), "PNG"));
        QCOMPARE(icon.size(), QSize(48, 48));
    }

    void registrationPointsToTheRunningProgram() {
        const TFileTypeSetup setup = CurrentFileTypeSetup();
        // DataHome must be the folder set in XDG_DATA_HOME, and Target.Program the running test
        // binary.
        QVERIFY(setup.DataHome.has_value());
        QCOMPARE(QString::fromStdString(setup.DataHome->string()), home_.filePath("data"));
        QCOMPARE(QString::fromStdString(setup.Target.Program.string()),
                 QCoreApplication::applicationFilePath());

        RecordingMessageSink messages;
        SpawnedToolRunner tools;
        FileTypeCommands commands(setup, messages, tools);
        // Registering must give exactly one message and write the desktop entry, the MIME package
        // and a 48 by 48 icon. Unregistering must leave it not registered.
        commands.RegisterCommand();
        QCOMPARE(messages.Messages.size(), size_t{1});
        const TFileAssociationFiles files = FileAssociationFiles(*setup.DataHome);
        QVERIFY(QFile::exists(QString::fromStdString(files.DesktopEntry.string())));
        QVERIFY(QFile::exists(QString::fromStdString(files.MimePackage.string())));
        QVERIFY(QImage(QString::fromStdString(files.Icon.string())).size() == QSize(48, 48));
        commands.UnregisterCommand();
        QVERIFY(!commands.IsRegistered());
    }

    void helpOpensThePageOfTheWindow() {
        const QByteArray path = qgetenv("PATH");
        QTemporaryDir folder;
        const ProgramFolders folders =
            HelpWithOpener(folder, "echo \"$1\" > \"" + folder.filePath("opened").toUtf8() + "\"");
        RecordingMessageSink messages;
        QWidget design;
        design.setWindowTitle(QStringLiteral("Расчет"));
        // HelpPageOf is expected to map the window title "Расчет" to page "06-design", as the path
        // compared below shows.
        ShowHelp(folders, HelpPageOf(design), messages);
        // The opener runs as a separate process, so the file is waited for instead of checked at
        // once.
        QTRY_VERIFY(QFile::exists(folder.filePath("opened")));
        QFile opened(folder.filePath("opened"));
        QVERIFY(opened.open(QIODevice::ReadOnly));
        QCOMPARE(opened.readAll().trimmed().toStdString(),
                 HelpFilePath(folders, "06-design").string());
        // A short wait gives a late failure message time to arrive before the list is checked for
        // being empty.
        QTest::qWait(100);
        QVERIFY(messages.Messages.empty());
        qputenv("PATH", path);
    }

    void noBrowserIsToldNamingTheFile() {
        const QByteArray path = qgetenv("PATH");
        // Two cases: no xdg-open on PATH at all, and one that exits with 3. Each must give exactly
        // one message, equal to HelpNotShownMessage and naming the page's file.
        for (const QByteArray& script : {QByteArray(), QByteArray("exit 3")}) {
            QTemporaryDir folder;
            const ProgramFolders folders = HelpWithOpener(folder, script);
            RecordingMessageSink messages;
            ShowHelp(folders, "06-design", messages);
            QTRY_COMPARE(messages.Messages.size(), size_t{1});
            QCOMPARE(messages.Messages[0], HelpNotShownMessage(HelpFilePath(folders, "06-design")));
            QVERIFY(messages.Messages[0].find(HelpFilePath(folders, "06-design").string()) !=
                    std::string::npos);
        }
        qputenv("PATH", path);
    }

    void everyWindowTitleHasItsPage() {
        const std::pair<const char*, const char*> pages[] = {
            {"Геометрия", "02-beam"},
            {"Снеговая нагрузка", "03-loads"},
            {"Класс сооружения (ГОСТ 27751-2014)", "06-design"},
            {"Характеристики материала", "11-reference-data"},
            {"Драволит-Балка - Перекрытие.lvl", "01-start"},
        };
        // The title pairs cover a dialog, a title with a standard's number, and the main window's
        // title with a file name, which maps to "01-start".
        for (const auto& [title, page] : pages) {
            QWidget window;
            window.setWindowTitle(QString::fromUtf8(title));
            QCOMPARE(HelpPageOf(window), std::string(page));
        }
    }
};

} // namespace balka

QTEST_MAIN(balka::DesktopIntegrationTest)
#include "DesktopIntegrationTest.moc"
