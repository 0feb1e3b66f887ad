// The keys typed into the page's number boxes and table cells: each goes to the key filter of
// the window model the desktop's box asks, so that both refuse and put in the same.
#include "web/WebSession.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace balka {
namespace {

using nlohmann::json;

std::string KeyAnswer(bool pass, const NumericBox& box) {
    const size_t caret = std::min(box.Caret, box.Text.size());
    return json{
        {"pass", pass}, {"before", box.Text.substr(0, caret)}, {"after", box.Text.substr(caret)}}
        .dump();
}

std::optional<LoadBox> LoadBoxNamed(const std::string& name) {
    for (const auto& [boxName, box] :
         {std::pair{"F", LoadBox::F}, std::pair{"Yf", LoadBox::Yf}, std::pair{"Kd", LoadBox::Kd},
          std::pair{"X", LoadBox::X}, std::pair{"S", LoadBox::S}, std::pair{"F2", LoadBox::F2}}) {
        if (name == boxName) {
            return box;
        }
    }
    return std::nullopt;
}

} // namespace

bool WebSession::CellKeyPasses(const std::string& table, int codePoint) {
    const auto key = static_cast<char32_t>(codePoint);
    if (table == "material") {
        return MaterialEditor::AcceptsCellKey(key);
    }
    const TableEditor* editor = Table(table);
    return editor != nullptr && editor->GridKeyPress(key);
}

std::string WebSession::DesignKey(const std::string& field, const std::string& before,
                                  const std::string& after, int codePoint) const {
    NumericBox box{before + after, before.size()};
    const bool pass = DesignDialog::FieldKeyPasses(field, box, static_cast<char32_t>(codePoint));
    return KeyAnswer(pass, box);
}

std::string WebSession::BoxKey(const std::string& editor, const std::string& box,
                               const std::string& before, const std::string& after,
                               int codePoint) {
    NumericBox text{before + after, before.size()};
    const auto key = static_cast<char32_t>(codePoint);
    // Enter, Backspace and the other control keys stay with the page's own handlers: asked
    // here, Enter would add a span or a load a second time.
    if (key < U' ' || key == U'\x7f') {
        return KeyAnswer(true, text);
    }
    std::optional<bool> pass;
    if (editor == "geometry" && box == "leSpanLength") {
        pass = workspace_.Geometry.leSpanLengthKeyPress(text, key);
    } else if (editor == "geometry" && box == "leAngle") {
        pass = workspace_.Geometry.leAngleKeyPress(text, key);
    } else if (const std::optional<LoadBox> load = LoadBoxNamed(box); editor == "loads" && load) {
        pass = workspace_.Loads.KeyPress(*load, text, key);
    } else if (editor == "holes" && box == "D") {
        pass = workspace_.Holes.leDKeyPress(text, key);
    } else if (editor == "holes" && box == "X") {
        pass = workspace_.Holes.leXKeyPress(text, key);
    } else if (editor == "holes" && box == "Y") {
        pass = workspace_.Holes.leYKeyPress(text, key);
    } else if (editor == "hinges" && box == "X") {
        pass = workspace_.Hinges.leXKeyPress(text, key);
    } else {
        pass = WindowKey(editor, box, text, key);
    }
    // A box the session does not know has no filter: the key goes in as typed.
    return KeyAnswer(pass.value_or(true), text);
}

} // namespace balka
