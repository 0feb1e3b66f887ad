#include "ui/DesktopIntegration.h"

#include "graphics/ResourceBitmaps.h"
#include "project/HelpFile.h"
#include "ui/QtCanvas.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>

namespace balka {

std::string FileIconPng() {
    const TextExtent size = *ResourceBitmapSize("LVL");
    QtCanvas icon(size.Width, size.Height);
    DrawResourceBitmap("LVL", icon);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    icon.Image().save(&buffer, "PNG");
    return bytes.toStdString();
}

TFileTypeSetup CurrentFileTypeSetup() {
    return {UserDataHome(ProcessUserEnvironment()),
            {QCoreApplication::applicationFilePath().toStdString(), FileIconPng()}};
}

std::string HelpPageOf(const QWidget& window) {
    // The windows' own titles; the class explanations of the design dialog start with "Класс".
    static const std::pair<const char*, const char*> kPages[] = {
        {"Геометрия", "02-beam"},         {"Шарниры", "02-beam"},
        {"Нагрузки", "03-loads"},         {"Снеговая нагрузка", "03-loads"},
        {"Шаблон", "03-loads"},           {"Отверстия", "04-holes"},
        {"Реакции опор", "05-diagrams"},  {"Расчет", "06-design"},
        {"Класс", "06-design"},           {"Сортамент", "11-reference-data"},
        {"Характеристики материала", "11-reference-data"},
    };
    const QString title = window.windowTitle();
    for (const auto& [start, page] : kPages) {
        const QString known = QString::fromUtf8(start);
        if (title == known || (known == QStringLiteral("Класс") && title.startsWith(known))) {
            return page;
        }
    }
    return "01-start";
}

void ShowHelp(const ProgramFolders& folders, const std::string& page, MessageSink& messages) {
    OpenHelp(
        folders, page,
        [&messages](const std::filesystem::path& help) {
            // xdg-open may wait for the browser it starts, so its end is awaited without
            // blocking. It fails at once when no browser is there; a browser that ran and ended
            // later, whatever its status, has been seen.
            auto* opener = new QProcess(qApp);
            const QString file = QString::fromStdString(help.string());
            QElapsedTimer running;
            running.start();
            QObject::connect(opener, &QProcess::finished, opener,
                             [opener, help, running, &messages](int code,
                                                                QProcess::ExitStatus status) {
                                 const bool failed = status != QProcess::NormalExit || code != 0;
                                 if (failed && running.elapsed() < 10000) {
                                     messages.ShowMessage(HelpNotShownMessage(help));
                                 }
                                 opener->deleteLater();
                             });
            // A browser still open when the program ends is no failure to tell.
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, opener,
                             [opener] { opener->disconnect(); });
            opener->setStandardOutputFile(QProcess::nullDevice());
            opener->setStandardErrorFile(QProcess::nullDevice());
            opener->start(QStringLiteral("xdg-open"),
                          {file});
            if (!opener->waitForStarted()) {
                opener->deleteLater();
                return false;
            }
            return true;
        },
        messages);
}

} // namespace balka
