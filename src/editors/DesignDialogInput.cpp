// Reading the design dialog's fields. The field checks run in a fixed order and stop at the
// first failure; whole numbers are read for the sizes, the element count, the service life
// (current rules only), the temperature and the restrained points, decimal numbers with the
// current separator for the stability values.
#include "editors/DesignDialog.h"

#include "design/SectionStiffness.h"
#include "editors/DesignDialogChoices.h"
#include "editors/WindowModels.h"
#include "model/Numbers.h"
#include "model/Ranges.h"
#include "refdata/LvlClasses.h"

#include <iterator>

namespace balka {
namespace {

using design_dialog::IndexIn;
using design_dialog::kDefaultDeflection;
using design_dialog::kDefaultUseClass;
using design_dialog::kDeflectionDivisors;
using design_dialog::kLoadModes;

// Appended to every refusal of the three optional stability fields, so that each of their messages
// tells the user the field may be left empty.
const char* const kOptionalTail =
    " Этот параметр не является обязательным, поле можно оставить пустым.";

// The service life the current rules' table 13 is asked for, years.
constexpr int32_t kShortestLife = 10;
// Both bounds are inclusive: 10 and 150 pass, 9 and 151 are refused. FirstRefusal and
// SectionBendingStiffness both use them, and the refusal text spells out the same range.
constexpr int32_t kLongestLife = 150;

// The panel a field stands in; the main panel is always open.
enum class FieldPanel { Main, Additional, Temperature, Stability, Fire };

// A value within CompareWithTolerance's tolerance of zero does not count as above zero, so a tiny
// positive entry is refused like 0.
bool AboveZero(float value) {
    return CompareWithTolerance(0.0f, value) == 1;
}

// A required whole number above zero (the sizes, the element count, the restrained points)
// with its three messages.
struct WholeField {
    const char* Control;
    FieldPanel Panel;
    const char* Empty;
    std::string NotNumber;
    const char* NotAboveZero;
    // IsAboveHighest checks only the upper end of Range, and TooLargeMessage words the message
    // from it. The lower end is the separate "> 0" test in the whole lambda.
    Quantity Range;
};

} // namespace

// The first field that fails. Panel selects the panel ReadInput expands, Control names the field
// it focuses, and Message is shown to the user. By default it points at the main panel, which
// needs no expanding.
struct DesignDialog::Refusal {
    FieldPanel Panel = FieldPanel::Main;
    const char* Control = "";
    std::string Message;
};

// Returns the first failure in a fixed order: width and height (only for SizeFields::Read),
// element count, service life, temperature, the three optional stability values, restraint count,
// fire factors, then material type. A nullopt means every text that InputFromSettings parses with
// the same sizes argument has passed its check.
std::optional<DesignDialog::Refusal> DesignDialog::FirstRefusal(SizeFields sizes) const {
    // The tests run in order: empty, not a number, not above zero, above the range. For example,
    // "abc" gets NotNumber and "0" gets NotAboveZero.
    const auto whole = [](const WholeField& field,
                          const std::string& text) -> std::optional<Refusal> {
        if (text.empty()) {
            return Refusal{field.Panel, field.Control, field.Empty};
        }
        const auto value = TryTextToInt(text);
        if (!value) {
            return Refusal{field.Panel, field.Control, field.NotNumber};
        }
        if (*value <= 0) {
            return Refusal{field.Panel, field.Control, field.NotAboveZero};
        }
        if (IsAboveHighest(field.Range, static_cast<float>(*value))) {
            return Refusal{field.Panel, field.Control, TooLargeMessage(field.Range)};
        }
        return std::nullopt;
    };
    // An empty text passes. Every refusal goes to the stability panel and ends with kOptionalTail.
    // Unlike the whole lambda, "above zero" here uses the tolerance in AboveZero.
    const auto optionalReal = [](const char* control, const char* label, const char* belowLimit,
                                 Quantity range,
                                 const std::string& text) -> std::optional<Refusal> {
        if (text.empty()) {
            return std::nullopt;
        }
        const auto value = TryTextToFloat(text);
        if (!value) {
            return Refusal{FieldPanel::Stability, control,
                           std::string("Значение в поле ") + label + "  не является числом." +
                               kOptionalTail};
        }
        if (!AboveZero(*value)) {
            return Refusal{FieldPanel::Stability, control, std::string(belowLimit) + kOptionalTail};
        }
        if (IsAboveHighest(range, *value)) {
            return Refusal{FieldPanel::Stability, control, TooLargeMessage(range) + kOptionalTail};
        }
        return std::nullopt;
    };

    // The sizes are skipped when the caller does not read them, and InputFromSettings then leaves
    // Width and Height unset.
    if (sizes == SizeFields::Read) {
        if (auto refusal =
                whole({"cbWidth", FieldPanel::Main, "Укажите значение ширины сечения.",
                       "Значение в поле ''Ширина, b, мм'' не является числом.",
                       "Значение ширины должно быть больше нуля.", Quantity::SectionWidth},
                      Settings.Width)) {
            return refusal;
        }
        if (auto refusal =
                whole({"cbHeight", FieldPanel::Main, "Укажите значение высоты сечения.",
                       "Значение в поле ''Высота, h, мм'' не является числом.",
                       "Значение высоты должно быть больше нуля.", Quantity::SectionHeight},
                      Settings.Height)) {
            return refusal;
        }
    }
    if (auto refusal =
            whole({"edWidthCount", FieldPanel::Main, "Укажите количество досок в сечении.",
                   "Значение в поле количества досок в сечении не является числом.",
                   "Значение количества досок в сечении должно быть больше нуля.",
                   Quantity::ElementCount},
                  Settings.WidthCount)) {
        return refusal;
    }
    // The service life stands in the panel before the temperature's.
    if (CurrentRules()) {
        // Required only under the current rules. A blank field, non-numeric text or a value
        // outside kShortestLife..kLongestLife is refused, all on the additional panel.
        if (Settings.ServiceLife.empty()) {
            return Refusal{FieldPanel::Additional, "edServiceLife",
                           "Укажите срок службы конструкции."};
        }
        const auto life = TryTextToInt(Settings.ServiceLife);
        if (!life) {
            return Refusal{FieldPanel::Additional, "edServiceLife",
                           "Значение в поле ''Срок службы, лет'' не является числом."};
        }
        if (*life < kShortestLife || *life > kLongestLife) {
            return Refusal{FieldPanel::Additional, "edServiceLife",
                           "Срок службы должен быть в пределах 10-150 лет."};
        }
    }
    // The temperature field counts only in the 35–50 °C mode. Its bounds are inclusive, so 35 and
    // 50 pass and 34 is refused.
    if (Settings.TemperatureMode == TTemperatureMode::From35To50) {
        if (Settings.Temp.empty()) {
            return Refusal{FieldPanel::Temperature, "edTemp",
                           "Укажите значение температуры эксплуатации."};
        }
        const auto value = TryTextToInt(Settings.Temp);
        if (!value) {
            return Refusal{FieldPanel::Temperature, "edTemp",
                           "Значение в поле температуры эксплуатации не является числом."};
        }
        if (*value < 35 || *value > 50) {
            return Refusal{FieldPanel::Temperature, "edTemp",
                           "Значение температуры должно быть в пределах 35-50 °С."};
        }
    }
    if (auto refusal = optionalReal(
            "edLP", "Расстояние между точками раскрепления сжатой кромки, lp, м",
            "Значение длины участка lp (расстояние между точками раскрепления сжатой кромки) "
            "должно быть больше нуля.",
            Quantity::Lp, Settings.LP)) {
        return refusal;
    }
    if (auto refusal =
            optionalReal("edMmax", "Максимальный момент на участке lp, кг*м",
                         "Значение максимального момента на участке lp должно быть больше нуля.",
                         Quantity::MomentLp, Settings.Mmax)) {
        return refusal;
    }
    if (auto refusal =
            optionalReal("edKf", "Коэффициент формы эпюры на участке lp, kф",
                         "Значение коэффициента эпюры на участке lp должно быть больше нуля.",
                         Quantity::Kf, Settings.Kf)) {
        return refusal;
    }
    // The restraint count is required only while the Rast box is checked. When unchecked, its text
    // is neither checked nor read.
    if (Settings.Rast) {
        if (auto refusal = whole(
                {"edRastCount", FieldPanel::Stability,
                 "Укажите количество точек подкрепления растянутой кромки.",
                 "Значение в поле Число подкрепленных точек растянутой кромки на участке lp не "
                 "является числом.",
                 "Значение количества точек подкрепления растянутой кромки должно быть больше "
                 "нуля.",
                 Quantity::RestraintCount},
                Settings.RastCount)) {
            return refusal;
        }
    }
    // The fire factors take part only in a fire check of the current rules.
    if (FireFactorsEnabled()) {
        // Unlike optionalReal, an empty factor is refused. IsWithin tests both ends of the range,
        // so a value below the range is refused here too, with RangeRequirement describing the
        // allowed interval.
        const auto factor = [](const char* control, const char* label, Quantity range,
                               const std::string& text) -> std::optional<Refusal> {
            const auto value = TryTextToFloat(text);
            if (text.empty()) {
                return Refusal{FieldPanel::Fire, control,
                               std::string("Укажите значение в поле ''") + label + "''."};
            }
            if (!value) {
                return Refusal{FieldPanel::Fire, control,
                               std::string("Значение в поле ''") + label +
                                   "'' не является числом."};
            }
            if (!IsWithin(range, *value)) {
                return Refusal{FieldPanel::Fire, control,
                               std::string("Значение в поле ''") + label +
                                   "'' недопустимо: " + RangeRequirement(range) + "."};
            }
            return std::nullopt;
        };
        if (auto refusal = factor("edFirePsi", "ψ кратковременных",
                                  Quantity::FireCombinationFactor, Settings.FirePsi)) {
            return refusal;
        }
        if (auto refusal = factor("edFireGammaF", "γf кратковременных при пожаре",
                                  Quantity::FireLoadFactor, Settings.FireGammaF)) {
            return refusal;
        }
    }
    // A material table without names offers no type to design with; the current rules take
    // the LVL classes built into the program.
    if (!CurrentRules() && !IndexIn(Settings.TypeIndex, Materials.size())) {
        // Under the former rules InputFromSettings indexes Materials with TypeIndex directly, so
        // only an index inside the table gets past this check.
        return Refusal{FieldPanel::Main, "cbType", "Выберите тип материала."};
    }
    return std::nullopt;
}

// Fills the fields that are specific to the current rules. Out-of-range list indices fall back:
// strength class to 0, load mode to the first of kLoadModes (floors), and use class to
// kDefaultUseClass. For example, a UseClassIndex of -1 gives use class 2.
void DesignDialog::PutCurrentRules(TDesignInput& input, int32_t serviceLife) const {
    input.Norms = TDesignNorms::Sp64;
    const TLvlClass& lvl = LvlClassAt(Settings.StrengthClassIndex);
    input.StrengthClass =
        IndexIn(Settings.StrengthClassIndex, LvlClassItems().size()) ? Settings.StrengthClassIndex
                                                                     : 0;
    input.MaterialName = lvl.Name;
    input.Material = lvl.Values;
    input.LoadMode =
        kLoadModes[IndexIn(Settings.LoadModeIndex, LoadModeItems().size()) ? Settings.LoadModeIndex
                                                                           : 0];
    input.UseClass = IndexIn(Settings.UseClassIndex, UseClassItems().size())
                         ? Settings.UseClassIndex
                         : kDefaultUseClass;
    input.ServiceLife = serviceLife;
}

// Parses with the unchecked TextToInt and TextToFloat, so it relies on FirstRefusal having passed
// with the same sizes argument, as ReadInput ensures.
TDesignInput DesignDialog::InputFromSettings(SizeFields sizes) const {
    TDesignInput input;
    if (CurrentRules()) {
        PutCurrentRules(input, TextToInt(Settings.ServiceLife));
    } else {
        input.MaterialIndex = Settings.TypeIndex;
        input.MaterialName = Materials[static_cast<size_t>(Settings.TypeIndex)];
        input.Material = models_.Material.Values(Settings.TypeIndex);
    }
    input.BearingLengths = models_.Reactions.SupportBearingLengths(models_.Beam);
    if (sizes == SizeFields::Read) {
        input.Width = TextToInt(Settings.Width);
        input.Height = TextToInt(Settings.Height);
    }
    input.Count = TextToInt(Settings.WidthCount);
    // The lists start at class 1, so an index of 0 becomes service class 1 and responsibility
    // class 1.
    input.ServiceClass = Settings.ClassExpIndex + 1;
    input.ResponsibilityClass = Settings.ClassRespIndex + 1;
    input.TemperatureMode = Settings.TemperatureMode;
    if (Settings.TemperatureMode == TTemperatureMode::From35To50) {
        input.Temperature = TextToInt(Settings.Temp);
    }
    input.Impregnated = Settings.Antipiren;
    // An out-of-range choice falls back to the table item. A choice maps to kDeflectionDivisors by
    // position, so index 2 gives a divisor of 200. An index past the nine divisors leaves
    // DeflectionDivisor at TDesignInput's default.
    const int32_t deflection = IndexIn(Settings.DeflectionIndex, DeflectionItems().size())
                                   ? Settings.DeflectionIndex
                                   : kDefaultDeflection;
    // The table's item has no fraction of its own: the input keeps its default n beside it.
    input.DeflectionByTable = deflection == TableDeflectionIndex;
    if (IndexIn(deflection, std::size(kDeflectionDivisors))) {
        input.DeflectionDivisor = kDeflectionDivisors[deflection];
    }
    input.TallRoom = Settings.TallRoom;
    input.LongTermDeflection = Settings.Loads == DeflectionLoads::LongTerm;
    // Each empty optional stability field leaves its member at TDesignInput's default, matching
    // optionalReal's acceptance of empty text.
    if (!Settings.LP.empty()) {
        input.Lp = TextToFloat(Settings.LP);
    }
    if (!Settings.Mmax.empty()) {
        input.MomentLp = TextToFloat(Settings.Mmax);
    }
    if (!Settings.Kf.empty()) {
        input.Kf = TextToFloat(Settings.Kf);
    }
    if (Settings.Rast) {
        input.RestraintCount = TextToInt(Settings.RastCount);
    }
    // The fire block is filled under the same condition under which FirstRefusal checked ψ and γf,
    // so their TextToFloat calls see text that has already passed the check.
    if (FireFactorsEnabled()) {
        input.Fire.RequiredMinutes = Settings.FireRating;
        input.Fire.Faces = Settings.FireFacesIndex == 1 ? TFireFaces::Four : TFireFaces::Three;
        // An out-of-range protection index falls back to 0, the "нет" item.
        input.Fire.Protection = IndexIn(Settings.FireProtectionIndex, FireProtectionItems().size())
                                    ? Settings.FireProtectionIndex
                                    : 0;
        input.Fire.LvlType = Settings.LvlTypeIndex == 1 ? TLvlType::Two : TLvlType::One;
        input.Fire.Formula95 = Settings.Formula95;
        input.Fire.Psi = TextToFloat(Settings.FirePsi);
        input.Fire.GammaF = TextToFloat(Settings.FireGammaF);
    }
    return input;
}

// On a refusal it expands the refusal's panel (the main panel is always open), focuses the field
// when a view is attached, shows the message and returns nullopt. Otherwise it builds the input.
std::optional<TDesignInput> DesignDialog::ReadInput(SizeFields sizes) {
    if (const auto refusal = FirstRefusal(sizes)) {
        if (refusal->Panel == FieldPanel::Additional) {
            ExpandPanel(Panel::Additional);
        } else if (refusal->Panel == FieldPanel::Temperature) {
            ExpandPanel(Panel::Temperature);
        } else if (refusal->Panel == FieldPanel::Stability) {
            ExpandPanel(Panel::Stability);
        } else if (refusal->Panel == FieldPanel::Fire) {
            ExpandPanel(Panel::Fire);
        }
        if (view_ != nullptr) {
            view_->FocusField(refusal->Control);
        }
        models_.Messages.ShowMessage(refusal->Message);
        return std::nullopt;
    }
    return InputFromSettings(sizes);
}

// A variant that shows no messages and returns 0 whenever a field it needs is missing or out of
// range, instead of refusing. Sizes and count must lie within their ranges by IsWithin, and the
// service life and temperature bounds repeat FirstRefusal's.
float DesignDialog::SectionBendingStiffness(const TBeam& beam) const {
    const auto whole = [](const std::string& text, Quantity range) {
        const std::optional<int32_t> value = TryTextToInt(text);
        // The result is the parsed value only when it lies inside the range; a non-numeric or
        // out-of-range entry gives nullopt.
        return value && IsWithin(range, static_cast<float>(*value)) ? value : std::nullopt;
    };
    const auto width = whole(Settings.Width, Quantity::SectionWidth);
    const auto height = whole(Settings.Height, Quantity::SectionHeight);
    const auto count = whole(Settings.WidthCount, Quantity::ElementCount);
    if (!width || !height || !count) {
        return 0;
    }
    TDesignInput input;
    if (CurrentRules()) {
        const std::optional<int32_t> life = TryTextToInt(Settings.ServiceLife);
        if (!life || *life < kShortestLife || *life > kLongestLife) {
            return 0;
        }
        PutCurrentRules(input, *life);
    } else {
        // The index is checked before TryValues is called, and a nullopt from either step makes
        // the stiffness 0.
        const std::optional<TMaterialValues> material =
            IndexIn(Settings.TypeIndex, Materials.size())
                ? models_.Material.TryValues(Settings.TypeIndex)
                : std::nullopt;
        if (!material) {
            return 0;
        }
        input.Material = *material;
    }
    input.Width = *width;
    input.Height = *height;
    input.Count = *count;
    input.ServiceClass = Settings.ClassExpIndex + 1;
    input.ResponsibilityClass = Settings.ClassRespIndex + 1;
    input.Impregnated = Settings.Antipiren;
    input.TemperatureMode = Settings.TemperatureMode;
    if (Settings.TemperatureMode == TTemperatureMode::From35To50) {
        const std::optional<int32_t> temperature = TryTextToInt(Settings.Temp);
        if (!temperature || *temperature < 35 || *temperature > 50) {
            return 0;
        }
        input.Temperature = *temperature;
    }
    return ComputeSectionStiffness(beam, input).Stiffness;
}

} // namespace balka
