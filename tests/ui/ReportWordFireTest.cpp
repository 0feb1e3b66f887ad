// "Экспорт в Word" of a report with the fire check: the document and the clipboard carry the
// section's own picture (fire.jpg) beside the scheme's, and only the scheme's without the check.
// The workspace is wired as the desktop wires it: pictures drawn by the toolkit, "Отчет" of the
// design dialog showing the report in the main window.
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "ui/DesignWindowBench.h"
#include "ui/MainWindow.h"
#include "ui/QtCanvas.h"
#include "workspace/Workspace.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QtTest>

#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>

using namespace balka;

namespace {

struct WordBench {
    TempFolder program;
    MainWindow window;
    RecordingMessageSink messages;
    std::unique_ptr<Workspace> ws;
    QStringList opened;

    WordBench() {
        SetDecimalSeparator(',');
        WriteDesignReferenceData(program);
        std::filesystem::create_directories(program.Path() / "temp");
        ws = std::make_unique<Workspace>(window, messages, BuildTreeFolders(program.Path()));
        window.AttachWorkspace(*ws);
        ws->LoadReferenceData();
        ws->Design.MakeReportPicture = [](int32_t width, int32_t height) {
            return std::unique_ptr<Canvas>(std::make_unique<QtCanvas>(width, height));
        };
        ws->Design.ShowReport = [this] { window.ShowReport(); };
        window.Desktop.OpenDocument = [this](const QString& file) {
            opened << file;
            return true;
        };
        // One 6 m span with 200 kg/m over it, a section of 75 x 400 under the current rules.
        TextTable& spans = ws->Geometry.Grid;
        spans.SetCell(0, 1, "1");
        spans.SetCell(1, 1, "6");
        ws->Beam.SpanCount = 1;
        const char* cells[] = {"1", "1", "2", "200", "1", "1", " ", " "};
        for (int column = 0; column < 8; ++column) {
            ws->Loads.Grid.SetCell(column, 1, cells[column]);
        }
        ws->Beam.LoadCount = 1;
        ws->Recalculate();
        ws->Design.cbNormsChange(0); // СП 64.13330.2017, where the fire check belongs
        ws->Design.cbWidthChange("75");
        ws->Design.cbHeightChange("400");
    }
    ~WordBench() { ws.reset(); }

    // "Расчет", "Отчет" and "Экспорт в Word"; the distinct pictures of the document written.
    std::set<std::string> ExportedPictures() {
        ws->Design.OnCalculate();
        ws->Design.OnReport();
        opened.clear();
        window.CommandAction(Command::ExportWord)->trigger();
        if (opened.size() != 1) {
            return {};
        }
        const std::string odt = ReadWholeFile(opened.front().toStdString()).value_or("");
        // The names of the document's parts stand uncompressed in the archive's directory; the
        // toolkit numbers its pictures.
        const std::regex part("Pictures/Picture[0-9]+");
        std::set<std::string> pictures;
        for (auto it = std::sregex_iterator(odt.begin(), odt.end(), part);
             it != std::sregex_iterator(); ++it) {
            pictures.insert(it->str());
        }
        return pictures;
    }

    QString ClipboardHtml() const { return QGuiApplication::clipboard()->mimeData()->html(); }
};

} // namespace

class ReportWordFireTest : public QObject {
    Q_OBJECT
  private slots:
    void theFireSectionPictureGoesWithTheDocument() {
        WordBench bench;
        bench.ws->Design.cbFireRatingChange(4);
        QCOMPARE(bench.ws->Design.Settings.FireRating, 60);

        const std::set<std::string> pictures = bench.ExportedPictures();

        QVERIFY(bench.messages.Messages.empty());
        QVERIFY(bench.ws->BeamCalc.Report.find("fire.jpg") != std::string::npos);
        QCOMPARE(pictures.size(), size_t{2});
        // Pasted elsewhere, both pictures are found by their full names.
        const QString folder =
            QUrl::fromLocalFile(QString::fromStdString(bench.ws->ReportFolder().string()))
                .toString();
        QVERIFY(bench.ClipboardHtml().contains(folder + QStringLiteral("/fire.jpg")));
        QVERIFY(bench.ClipboardHtml().contains(folder + QStringLiteral("/picture.jpg")));
    }

    void withoutTheFireCheckOnlyTheSchemeGoes() {
        WordBench bench;

        const std::set<std::string> pictures = bench.ExportedPictures();

        QVERIFY(bench.messages.Messages.empty());
        QCOMPARE(pictures.size(), size_t{1});
        QVERIFY(!bench.ClipboardHtml().contains(QStringLiteral("fire.jpg")));
    }
};

QTEST_MAIN(ReportWordFireTest)
#include "ReportWordFireTest.moc"
