// The page's whole surface of the core: one session object and a line per operation, as the
// page's script calls them. Files live in the module's memory file system: the program's folder
// at /program (its reference files built in), the person's projects in /projects.
#include "model/Numbers.h"
#include "web/WebSession.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <memory>

namespace balka {
namespace {

std::shared_ptr<WebSession> MakeSession(int32_t width, int32_t height) {
    // The browser's language says nothing of the program's numbers: its interface and its files
    // are Russian, with the decimal comma, as the desktop's under the C locale.
    SetDecimalSeparator(',');
    const std::filesystem::path program = "/program";
    ProgramFolders folders;
    folders.Installation = program;
    folders.ReferenceFiles = program / "resource";
    folders.Reports = program / "temp";
    auto session = std::make_shared<WebSession>(folders, "/projects", width, height);
    session->AskConfirm = [](const std::string& question) {
        return emscripten::val::global("confirm")(question).as<bool>();
    };
    return session;
}

} // namespace
} // namespace balka

EMSCRIPTEN_BINDINGS(balka_page) {
    using balka::WebSession;
    emscripten::class_<WebSession>("Session")
        .smart_ptr<std::shared_ptr<WebSession>>("SessionPtr")
        .constructor(&balka::MakeSession)
        .function("state", &WebSession::State)
        .function("drawing", &WebSession::Drawing)
        .function("resize", &WebSession::Resize)
        .function("readout", &WebSession::Readout)
        .function("newProject", &WebSession::NewProject)
        .function("open", &WebSession::Open)
        .function("save", &WebSession::Save)
        .function("hasFileName", &WebSession::HasFileName)
        .function("unsavedQuestion", &WebSession::UnsavedQuestion)
        .function("answerUnsaved", &WebSession::AnswerUnsaved)
        .function("undo", &WebSession::Undo)
        .function("redo", &WebSession::Redo)
        .function("beginEdit", &WebSession::BeginEdit)
        .function("endEdit", &WebSession::EndEdit)
        .function("cellKeyPasses", &WebSession::CellKeyPasses)
        .function("selectRow", &WebSession::SelectRow)
        .function("act", &WebSession::Act)
        .function("windowAct", &WebSession::WindowAct)
        .function("reloadReferenceData", &WebSession::ReloadReferenceData)
        .function("restoreReferenceData", &WebSession::RestoreReferenceData)
        .function("referenceFileReadable", &WebSession::ReferenceFileReadable)
        .function("referenceFilesSetAside", &WebSession::ReferenceFilesSetAside)
        .function("materialPath", &WebSession::MaterialPath)
        .function("cataloguePath", &WebSession::CataloguePath)
        .class_function("picture", &WebSession::Picture)
        .function("setDesignField", &WebSession::SetDesignField)
        .function("designCommand", &WebSession::DesignCommand)
        .function("designKey", &WebSession::DesignKey)
        .function("boxKey", &WebSession::BoxKey)
        .function("chart", &WebSession::Chart)
        .function("chartClick", &WebSession::ChartClick)
        .function("explanation", &WebSession::Explanation)
        .class_function("about", &WebSession::About)
        .function("report", &WebSession::Report);
}
