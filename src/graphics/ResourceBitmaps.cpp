// The names of the pictures and their sizes; the template names spell the scheme: "K" for a
// left cantilever, "L" and the number of spans, "K" for a right cantilever.
#include "graphics/ResourceBitmaps.h"

#include "graphics/CommandPictures.h"
#include "graphics/EmblemPictures.h"
#include "graphics/LoadPictures.h"
#include "graphics/TemplatePictures.h"

#include <array>
#include <utility>

namespace balka {
namespace {

// Width by height in pixels of each kind of picture, as ResourceBitmapSize hands them out by name.
constexpr TextExtent LoadPictureSize{193, 65};
constexpr TextExtent HolePictureSize{193, 100};
constexpr TextExtent TemplatePictureSize{411, 75};
constexpr TextExtent LogoSize{225, 77};
constexpr TextExtent IconSize{48, 48};
constexpr TextExtent CommandSize{CommandPictureSize, CommandPictureSize};

// Pairs a command name with its pictogram. The array below serves both as the lookup table for
// ParseCommandPictureName and as the order of the command names in ResourceBitmapNames.
struct NamedCommandPicture {
    const char* Name;
    CommandPicture Picture;
};

// The length 19 equals the number of entries listed; a new command needs both an entry and a
// larger length.
constexpr std::array<NamedCommandPicture, 19> CommandPictureNames = {{
    {"CMD_NEW", CommandPicture::NewProject},
    {"CMD_OPEN", CommandPicture::Open},
    {"CMD_SAVE", CommandPicture::Save},
    {"CMD_SAVEAS", CommandPicture::SaveAs},
    {"CMD_DIAGRAMS", CommandPicture::Diagrams},
    {"CMD_REPORT", CommandPicture::Report},
    {"CMD_PREVIEW", CommandPicture::Preview},
    {"CMD_PRINT", CommandPicture::Print},
    {"CMD_PDF", CommandPicture::ExportPdf},
    {"CMD_WORD", CommandPicture::ExportWord},
    {"CMD_GEOMETRY", CommandPicture::Geometry},
    {"CMD_LOADS", CommandPicture::Loads},
    {"CMD_TEMPLATE", CommandPicture::Template},
    {"CMD_HOLES", CommandPicture::Holes},
    {"CMD_HINGES", CommandPicture::Hinges},
    {"CMD_DESIGN", CommandPicture::Design},
    {"CMD_REACTIONS", CommandPicture::Reactions},
    {"CMD_CATALOGUE", CommandPicture::Catalogue},
    {"CMD_MATERIAL", CommandPicture::Material},
}};

// Linear search by exact, case-sensitive match; an unknown name gives nothing.
std::optional<CommandPicture> ParseCommandPictureName(const std::string& name) {
    for (const NamedCommandPicture& named : CommandPictureNames) {
        if (name == named.Name) {
            return named.Picture;
        }
    }
    return std::nullopt;
}

// Accepts an optional leading K, then L and one digit from 1 to 5, then an optional trailing K.
// E.g. "KL3K" sets both cantilevers, leaves "L3" and gives 3 spans; "L6", "L" and "KLK" all fail.
std::optional<TemplateScheme> ParseTemplateName(const std::string& name) {
    std::string_view rest = name;
    TemplateScheme scheme;
    if (rest.starts_with('K')) {
        scheme.Left = Cantilever::Present;
        rest.remove_prefix(1);
    }
    // The right K is tested on what is left after the left one is removed, so a single K is never
    // taken for both ends.
    if (rest.ends_with('K')) {
        scheme.Right = Cantilever::Present;
        rest.remove_suffix(1);
    }
    if (rest.size() != 2 || rest[0] != 'L' || rest[1] < '1' || rest[1] > '5') {
        return std::nullopt;
    }
    // rest[1] is known to lie in '1'..'5' here, so the subtraction yields 1 to 5.
    scheme.SpanCount = rest[1] - '0';
    return scheme;
}

} // namespace

// The fixed names are checked first, then template and command names are recognised by parsing.
// The sizes therefore follow the same naming rules that DrawResourceBitmap uses.
std::optional<TextExtent> ResourceBitmapSize(const std::string& name) {
    if (name == "GLL" || name == "PLL" || name == "DL" || name == "TLL" || name == "CL" ||
        name == "HINGES") {
        return LoadPictureSize;
    }
    if (name == "HOLES") {
        return HolePictureSize;
    }
    if (name == "LOGO") {
        return LogoSize;
    }
    if (name == "LVL") {
        return IconSize;
    }
    if (ParseTemplateName(name)) {
        return TemplatePictureSize;
    }
    if (ParseCommandPictureName(name)) {
        return CommandSize;
    }
    return std::nullopt;
}

std::vector<std::string> ResourceBitmapNames() {
    std::vector<std::string> names = {"GLL", "PLL", "DL", "TLL", "CL", "HINGES", "HOLES"};
    // Each pair is the prefix and suffix placed around "L<n>", giving the groups L1..L5, KL1..KL5,
    // L1K..L5K and KL1K..KL5K in that order. In all, 7 + 20 + 2 + 19 = 48 names.
    const std::pair<const char*, const char*> ends[] = {{"", ""}, {"K", ""}, {"", "K"}, {"K", "K"}};
    for (const auto& [left, right] : ends) {
        for (int spans = 1; spans <= 5; ++spans) {
            names.push_back(std::string(left) + "L" + std::to_string(spans) + right);
        }
    }
    names.insert(names.end(), {"LOGO", "LVL"});
    for (const NamedCommandPicture& named : CommandPictureNames) {
        names.emplace_back(named.Name);
    }
    return names;
}

// Every name that ResourceBitmapSize gives a size for has a branch here, tested in the same order,
// so any sized name draws.
bool DrawResourceBitmap(const std::string& name, Canvas& target) {
    if (name == "GLL") {
        DrawUniformLoadPicture(target);
    } else if (name == "PLL") {
        DrawPartLoadPicture(target);
    } else if (name == "DL") {
        DrawPointLoadPicture(target);
    } else if (name == "TLL") {
        DrawTrapezoidLoadPicture(target);
    } else if (name == "CL") {
        DrawCoupleLoadPicture(target);
    } else if (name == "HINGES") {
        DrawHingePicture(target);
    } else if (name == "HOLES") {
        DrawHolePicture(target);
    } else if (name == "LOGO") {
        DrawLogoPicture(target);
    } else if (name == "LVL") {
        DrawFileIconPicture(target);
    } else if (const std::optional<TemplateScheme> scheme = ParseTemplateName(name)) {
        DrawTemplatePicture(target, *scheme);
    } else if (const std::optional<CommandPicture> command = ParseCommandPictureName(name)) {
        DrawCommandPicture(target, *command);
    } else {
        return false;
    }
    return true;
}

} // namespace balka
