// A design dialog on the screen over a workspace of its own in a temporary folder, with the
// delivered material table and a small catalogue (45 and 75 mm wide, 200 to 400 mm high), and
// the one-span beam its tests calculate.
#pragma once

#include "ui/DesignWindow.h"

#include "model/Numbers.h"
#include "project/TempFolder.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

namespace balka {

// Writes into `program`'s "resource" folder the delivered material table and the small
// catalogue the design tests choose from.
inline void WriteDesignReferenceData(const TempFolder& program) {
    const std::filesystem::path resource = program.Path() / "resource";
    std::filesystem::create_directories(resource);
    std::filesystem::copy_file(std::filesystem::path(BALKA_TEST_DATA) / ".." / ".." / "resource" /
                                   "material.txt",
                               resource / "material.txt");
    std::ofstream(resource / "sortament.txt", std::ios::binary)
        << "2(45,75)\r\n3(200,300,400)\r\n111\r\n112\r\n";
}

struct DesignWindowBench {
    // True once the window is shown on the screen.
    bool Open() {
        SetDecimalSeparator(',');
        Folder = std::make_unique<TempFolder>();
        WriteDesignReferenceData(*Folder);
        Space = std::make_unique<Workspace>(View, Messages, BuildTreeFolders(Folder->Path()));
        Space->LoadReferenceData();
        Window = std::make_unique<DesignWindow>(Space->Design);
        Window->show();
        return QTest::qWaitForWindowExposed(Window.get());
    }

    void Close() {
        Window.reset();
        Space.reset();
        Folder.reset();
    }

    // One 6 m span with 200 kg/m over it, recalculated.
    void EnterBeam() {
        TextTable& spans = Space->Geometry.Grid;
        spans.SetCell(0, 1, "1");
        spans.SetCell(1, 1, "6");
        Space->Beam.SpanCount = 1;
        TextTable& loads = Space->Loads.Grid;
        const char* cells[] = {"1", "1", "2", "200", "1", "1", " ", " "};
        for (int column = 0; column < 8; ++column) {
            loads.SetCell(column, 1, cells[column]);
        }
        Space->Beam.LoadCount = 1;
        Space->Recalculate();
    }

    RecordingView View;
    RecordingMessageSink Messages;
    std::unique_ptr<TempFolder> Folder;
    std::unique_ptr<Workspace> Space;
    std::unique_ptr<DesignWindow> Window;
};

} // namespace balka
