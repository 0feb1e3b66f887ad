// The smaller windows of the page's session: the snow helper, the template, the support
// reactions with their bearing lengths and the two reference-data editors.
#include "graphics/ResourceBitmaps.h"
#include "model/Numbers.h"
#include "web/WebSession.h"

#include <utility>

namespace balka {
namespace {

using nlohmann::json;

// Text that TryTextToInt cannot read becomes -1. For example, "3" gives 3, while "" or "x" gives
// -1, and the dialogs receive that -1.
int ToIndex(const std::string& text) {
    return TryTextToInt(text).value_or(-1);
}

// The fifteen template boxes. WindowsState sends each one under its BoxName, and TemplateAct and
// WindowKey find a box by comparing the page's name with this list, so a box missing here is
// neither shown, edited nor filtered.
constexpr TemplateDialog::Box kTemplateBoxes[] = {
    TemplateDialog::Box::Left,   TemplateDialog::Box::L1,       TemplateDialog::Box::L2,
    TemplateDialog::Box::L3,     TemplateDialog::Box::L4,       TemplateDialog::Box::L5,
    TemplateDialog::Box::Right,  TemplateDialog::Box::Angle,    TemplateDialog::Box::Height,
    TemplateDialog::Box::Step,   TemplateDialog::Box::Load,     TemplateDialog::Box::Yf,
    TemplateDialog::Box::LiveLoad, TemplateDialog::Box::LiveYf, TemplateDialog::Box::LiveKd};

} // namespace

// Builds one JSON snapshot of all five windows. The show and close flags are read with
// std::exchange, so each request appears in one snapshot only and is then reset to false. Each
// view's requests are handed over through TakeRequests.
json WebSession::WindowsState() {
    const SnowDialog& snow = workspace_.Snow;
    const TemplateDialog& scheme = workspace_.Template;
    const ReactionsDialog& reactions = workspace_.Reactions;
    json boxes = json::object();
    // Each box is stored under its control name with its text and whether it is enabled.
    for (const TemplateDialog::Box box : kTemplateBoxes) {
        boxes[TemplateDialog::BoxName(box)] = {{"text", scheme.BoxText(box)},
                                               {"enabled", scheme.IsBoxEnabled(box)}};
    }
    return {{"snow",
             {{"regions", SnowDialog::RegionNames},
              {"region", snow.RegionIndex},
              {"width", snow.WidthText},
              {"aboveMinus5", snow.Temperature == JanuaryTemperature::AboveMinus5},
              {"label", snow.LoadLabel},
              {"show", std::exchange(showSnow_, false)},
              {"close", std::exchange(closeSnow_, false)},
              {"view", snowView_.TakeRequests()}}},
            {"template",
             {{"spans", scheme.SpanNumber},
              {"maxSpans", TemplateDialog::MaxSpans},
              {"left", scheme.LeftChecked},
              {"right", scheme.RightChecked},
              {"fixedHeight", scheme.FixedValue == TemplateDialog::Fixed::Height},
              {"scheme", scheme.SchemeName()},
              {"boxes", boxes},
              {"close", std::exchange(closeTemplate_, false)},
              {"view", templateView_.TakeRequests()}}},
            {"reactions",
             {{"rows", TableRows(reactions.Grid)},
              {"note", reactions.Note},
              {"warning", reactions.Warning},
              {"view", reactionsView_.TakeRequests()}}},
            {"material",
             {{"rows", TableRows(workspace_.Material.Table())},
              {"view", materialView_.TakeRequests()}}},
            {"catalogue",
             {{"rows", TableRows(workspace_.Catalogue.Grid())},
              {"view", catalogueView_.TakeRequests()}}}};
}

void WebSession::ReloadReferenceData() {
    // Reloading runs inside Guarded like the other actions from the page.
    Guarded([this] { workspace_.LoadReferenceData(); });
}

void WebSession::RestoreReferenceData() {
    Guarded([this] {
        // The material and catalogue are reloaded before FillLists, so the design dialog's lists
        // are rebuilt from the restored data.
        workspace_.Material.LoadMaterials();
        workspace_.Catalogue.LoadCatalogue();
        workspace_.Design.FillLists();
        // Only a section the restored catalogue lacks changes the project: an undo step.
        workspace_.ProjectChanged();
    });
}

// Loads into throwaway models that report to a counting sink. Any message makes the answer false,
// and the material file must also be loaded whole. Any name other than "material" checks the
// catalogue.
bool WebSession::ReferenceFileReadable(const std::string& name) const {
    // Read by models of their own, whose messages are only counted, so that the models in use
    // keep what they hold.
    struct CountingSink final : MessageSink {
        void ShowMessage(const std::string&) override { ++Count; }
        int Count = 0;
    } sink;
    if (name == "material") {
        MaterialEditor material(MaterialPath(), sink);
        material.LoadMaterials();
        return material.LoadedWhole() && sink.Count == 0;
    }
    CatalogueEditor catalogue(CataloguePath(), sink);
    catalogue.LoadCatalogue();
    return sink.Count == 0;
}

void WebSession::ReferenceFilesSetAside(const std::string& names) {
    for (const auto& [name, caption] : {std::pair{"material", "Характеристики материала"},
                                        std::pair{"catalogue", "Сортамент"}}) {
        // Names are matched as substrings, so "material,catalogue" shows both messages, one for
        // each name found.
        if (names.find(name) != std::string::npos) {
            ShowMessage(std::string("Данные «") + caption +
                        "», сохраненные в браузере, не удалось прочитать. Они отложены, "
                        "действуют встроенные данные; внесите свои изменения заново.");
        }
    }
}

std::string WebSession::MaterialPath() const {
    // The file name joined to the workspace's reference folder.
    return (workspace_.ReferenceFolder / MaterialFileName).string();
}

std::string WebSession::CataloguePath() const {
    return (workspace_.ReferenceFolder / CatalogueFileName).string();
}

// "width" and "height" with the box's text, "deleteRow" and "deleteColumn" with the current
// cell's row or column (0 when none), "toggle" with "column,row".
void WebSession::CatalogueAct(const std::string& action, const std::string& value) {
    // Actions other than the five listed are ignored. Indices go through ToIndex, so text that is
    // not a number arrives as -1.
    CatalogueEditor& catalogue = workspace_.Catalogue;
    if (action == "width") {
        catalogue.AddWidth(value);
    } else if (action == "height") {
        catalogue.AddHeight(value);
    } else if (action == "deleteRow") {
        catalogue.DeleteRow(ToIndex(value));
    } else if (action == "deleteColumn") {
        catalogue.DeleteColumn(ToIndex(value));
    } else if (action == "toggle") {
        const size_t comma = value.find(',');
        // For "2,5" this calls ToggleSize(2, 5). A value without a comma does nothing.
        if (comma != std::string::npos) {
            catalogue.ToggleSize(ToIndex(value.substr(0, comma)), ToIndex(value.substr(comma + 1)));
        }
    }
}

std::string WebSession::Picture(const std::string& name) {
    const std::optional<TextExtent> size = ResourceBitmapSize(name);
    // An unknown bitmap name gives an empty string.
    if (!size) {
        return {};
    }
    // An SVG canvas the size of the bitmap, which the bitmap is drawn onto and returned as a
    // document.
    SvgCanvas picture(size->Width, size->Height);
    DrawResourceBitmap(name, picture);
    return picture.Document();
}

void WebSession::WindowAct(const std::string& window, const std::string& action,
                           const std::string& value) {
    // Windows other than snow, template and catalogue are ignored.
    Guarded([&] {
        if (window == "snow") {
            SnowAct(action, value);
        } else if (window == "template") {
            TemplateAct(action, value);
        } else if (window == "catalogue") {
            CatalogueAct(action, value);
        }
    });
}

// "region" with the list's index, "width" with the box's text, "aboveMinus5" with "1" or "0",
// "add".
void WebSession::SnowAct(const std::string& action, const std::string& value) {
    SnowDialog& snow = workspace_.Snow;
    if (action == "region") {
        snow.cbSnowChange(ToIndex(value));
    } else if (action == "width") {
        snow.leBChange(value);
    } else if (action == "aboveMinus5") {
        snow.ChooseTemperature(value == "1" ? JanuaryTemperature::AboveMinus5
                                            : JanuaryTemperature::AtMostMinus5);
    } else if (action == "add") {
        // The close request is set only when bAddClick answers Close, and WindowsState reports it
        // once.
        closeSnow_ = snow.bAddClick() == DialogAfterAdd::Close;
    }
}

// "spans" with the count, "left" and "right" with "1" or "0", "fixedHeight" with "1" or "0",
// a box's control name ("leL1", "leAngle", ...) with its text, "apply", "ok".
void WebSession::TemplateAct(const std::string& action, const std::string& value) {
    TemplateDialog& scheme = workspace_.Template;
    if (action == "spans") {
        scheme.cbSpansChange(ToIndex(value));
    } else if (action == "left") {
        scheme.cbLeftClick(value == "1");
    } else if (action == "right") {
        scheme.cbRightClick(value == "1");
    } else if (action == "fixedHeight") {
        scheme.FixedChange(value == "1" ? TemplateDialog::Fixed::Height
                                        : TemplateDialog::Fixed::Angle);
    } else if (action == "apply") {
        scheme.bApplyClick();
    } else if (action == "ok") {
        // bOKClick's answer becomes the close request, which is reported once.
        closeTemplate_ = scheme.bOKClick();
    } else {
        // Any other action is taken as a box's control name. A name that matches no box changes
        // nothing.
        for (const TemplateDialog::Box box : kTemplateBoxes) {
            if (TemplateDialog::BoxName(box) == action) {
                scheme.TextChanged(box, value);
            }
        }
    }
}

// Returns nothing for a box without a filter, and BoxKey then lets the key through. All the
// template boxes share one filter, BoxKeyPress.
std::optional<bool> WebSession::WindowKey(const std::string& window, const std::string& box,
                                          NumericBox& text, char32_t key) {
    if (window == "snow" && box == "leB") {
        return workspace_.Snow.leBKeyPress(text, key);
    }
    if (window == "catalogue" && (box == "edWidth" || box == "edHeight")) {
        return CatalogueEditor::SizeKeyPress(text, key);
    }
    if (window == "template") {
        for (const TemplateDialog::Box known : kTemplateBoxes) {
            if (TemplateDialog::BoxName(known) == box) {
                return workspace_.Template.BoxKeyPress(text, key);
            }
        }
    }
    return std::nullopt;
}

} // namespace balka
