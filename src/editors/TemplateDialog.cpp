// The template's checks and the rebuilding of the beam. Lengths are horizontal metres, the
// angle degrees; the derived slope value and the generated load are computed as 32-bit floats.
#include "editors/TemplateDialog.h"

#include "editors/WindowModels.h"
#include "model/LoadPermanence.h"
#include "model/Numbers.h"
#include "model/Ranges.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace balka {

namespace {

// Multiplying degrees by this gives radians for std::tan; the angle derived in SyncAngleAndHeight
// goes back the other way with its own 180/pi factor.
constexpr float kDegree = std::numbers::pi_v<float> / 180.0f;

// Support list items of the geometry editor.
constexpr int kHingeItem = 0;
// ApplyTemplate sets each end's support list to this item when that end's cantilever box is
// checked, and to kHingeItem otherwise.
constexpr int kFreeItem = 2;

// A value box's messages: empty, not a number, not greater than zero.
struct ValueMessages {
    // readValue in ApplyTemplate shows at most one of these per attempt, in this order of checks:
    // empty, then not a number, then not above zero.
    const char* Empty;
    const char* NotNumber;
    const char* NotPositive;
};

const ValueMessages kLoadMessages{
    "Укажите значение нагрузки.",
    "Значение в поле ''Нормативная нагрузка, кг/м2'' не является числом.",
    "Значение нагрузки должно быть больше нуля."};
const ValueMessages kStepMessages{"Укажите значение шага балок.",
                                  "Значение в поле ''Шаг балок, м'' не является числом.",
                                  "Значение шага балок должно быть больше нуля."};
const ValueMessages kYfMessages{"Укажите значение коэффициента надежности.",
                                "Значение в поле ''Коэффициент надежности'' не является числом.",
                                "Значение коэффициента надежности должно быть больше нуля."};

// This set and the next are used only when the temporary load box holds text.
const ValueMessages kLiveLoadMessages{
    "Укажите значение временной нагрузки.",
    "Значение в поле ''Временная нагрузка, кг/м2'' не является числом.",
    "Значение временной нагрузки должно быть больше нуля."};
const ValueMessages kLiveYfMessages{
    "Укажите значение коэффициента надежности временной нагрузки.",
    "Значение в поле ''Коэффициент надежности временной нагрузки'' не является числом.",
    "Значение коэффициента надежности временной нагрузки должно быть больше нуля."};

// One whole-beam row of the loads table.
void WriteBeamLoadRow(LoadsEditor& loads, int row, float value, float yf, const std::string& kd,
                      bool permanent) {
    // Eight cells for columns 1 to 8: "0" and "1", the linear load, Yf, Kd, two blanks and the
    // permanence text.
    const std::vector<std::string> cells = {
        "0", "1", FormatCompact(value), FormatCompact(yf), kd, " ", " ", PermanenceText(permanent)};
    for (size_t column = 0; column < cells.size(); ++column) {
        // The index is shifted by one, so cells[0] lands in column 1.
        loads.Grid.SetCell(static_cast<int>(column) + 1, row, cells[column]);
    }
}

} // namespace

TemplateDialog::TemplateDialog(WindowModels& models) : models_(models) {}

void TemplateDialog::cbSpansChange(int spanNumber) {
    // Clamps to 1..MaxSpans: 0 becomes 1 and 7 becomes 5.
    SpanNumber = spanNumber < 1 ? 1 : (spanNumber > MaxSpans ? MaxSpans : spanNumber);
    // The derived box depends on the sum of spans 1..n, so changing n derives it again.
    SyncAngleAndHeight();
    RequestRefresh();
}

void TemplateDialog::cbLeftClick(bool checked) {
    LeftChecked = checked;
    RequestRefresh();
}

void TemplateDialog::cbRightClick(bool checked) {
    RightChecked = checked;
    RequestRefresh();
}

void TemplateDialog::TextChanged(Box box, const std::string& text) {
    // The text is stored first, so the synchronisation below reads the new value.
    Text(box) = text;
    const bool slopeInput =
        (box >= Box::L1 && box <= Box::L5) || box == Box::Angle || box == Box::Height;
    if (slopeInput) {
        // Writing the derived box would run the synchronisation once more, which gives the same
        // text again; one pass is therefore the whole effect.
        SyncAngleAndHeight();
        RequestRefresh();
    }
}

bool TemplateDialog::BoxKeyPress(NumericBox& box, char32_t key) const {
    return FilterNumericKey(box, key, MinusSign::Refused, NumberKind::Real);
}

bool TemplateDialog::IsBoxEnabled(Box box) const {
    if (box == Box::Left) {
        return LeftChecked;
    }
    if (box == Box::Right) {
        return RightChecked;
    }
    if (box >= Box::L1 && box <= Box::L5) {
        // The span's number is its offset from L1 plus one: L3 gives 3 and is enabled only while
        // SpanNumber is at least 3.
        return static_cast<int>(box) - static_cast<int>(Box::L1) + 1 <= SpanNumber;
    }
    return true;
}

std::string TemplateDialog::SchemeName() const {
    // Left checked, three spans, right unchecked gives "KL3".
    return std::string(LeftChecked ? "K" : "") + "L" + std::to_string(SpanNumber) +
           (RightChecked ? "K" : "");
}

std::string TemplateDialog::BoxName(Box box) {
    switch (box) {
    case Box::Left:
        return "leLeft";
    case Box::Right:
        return "leRight";
    case Box::Angle:
        return "leAngle";
    case Box::Height:
        return "leH";
    case Box::Step:
        return "leStep";
    case Box::Load:
        return "leLoad";
    case Box::Yf:
        return "leYf";
    case Box::LiveLoad:
        return "leLiveLoad";
    case Box::LiveYf:
        return "leLiveYf";
    case Box::LiveKd:
        return "leLiveKd";
    default:
        // Only L1..L5 reach here: L2 gives "leL2".
        return "leL" + std::to_string(static_cast<int>(box) - static_cast<int>(Box::L1) + 1);
    }
}

void TemplateDialog::SyncAngleAndHeight() {
    std::optional<float> total = 0.0f;
    // The loop stops at the first span that does not convert, and total then stays empty.
    for (int span = 1; span <= SpanNumber && total; ++span) {
        const std::optional<float> length =
            TryTextToFloat(SpanTexts[static_cast<size_t>(span - 1)]);
        total = length ? std::optional<float>(*total + *length) : std::nullopt;
    }
    if (FixedValue == Fixed::Angle) {
        const std::optional<float> angle = TryTextToFloat(AngleText);
        // With spans totalling 6 m and an angle of 10, the height is tan(10°) x 6, about 1.06 m; a
        // failed conversion gives NaN, and the height box is emptied.
        const float height = (total && angle) ? std::tan(*angle * kDegree) * *total : std::nanf("");
        HeightText = std::isfinite(height) ? FormatCompact(height) : std::string();
        return;
    }
    const std::optional<float> height = TryTextToFloat(HeightText);
    // A zero sum of spans is a failed division, as it always was: the angle is emptied.
    const float angle = (total && height && *total != 0.0f)
                            ? std::atan(*height / *total) * 180.0f / std::numbers::pi_v<float>
                            : std::nanf("");
    AngleText = std::isfinite(angle) ? FormatCompact(angle) : std::string();
}

// Every box is checked before any model is touched; the first failure refuses and returns false,
// leaving the beam as it was.
bool TemplateDialog::ApplyTemplate() {
    std::vector<float> lengths;
    // Lengths are collected as left cantilever, spans 1..n, right cantilever, the same order the
    // geometry rows get below.
    const auto readLength = [&](Box box) {
        const std::optional<float> length = ReadLength(box);
        if (length) {
            lengths.push_back(*length);
        }
        return length.has_value();
    };
    if (LeftChecked && !readLength(Box::Left)) {
        return false;
    }
    for (int span = 1; span <= SpanNumber; ++span) {
        if (!readLength(SpanBox(span))) {
            return false;
        }
    }
    if (RightChecked && !readLength(Box::Right)) {
        return false;
    }

    // The angle, and not the height, is checked and passed to the geometry, whichever of the two
    // was the input.
    if (AngleText.empty()) {
        return Refuse("Укажите угол наклона балки.", Box::Angle);
    }
    const std::optional<float> angle = TryTextToFloat(AngleText);
    if (!angle) {
        return Refuse("Значение угла наклона не является числом.", Box::Angle);
    }
    // Only a value below zero by more than the tolerance is refused; an angle of zero passes.
    if (CompareWithTolerance(0, *angle) == -1) {
        return Refuse("Значение угла не может быть отрицательным.", Box::Angle);
    }
    if (IsAboveHighest(Quantity::SlopeAngle, *angle)) {
        return Refuse(TooLargeMessage(Quantity::SlopeAngle), Box::Angle);
    }

    const auto readValue = [&](Box box, const ValueMessages& messages,
                               Quantity quantity) -> std::optional<float> {
        const std::string& text = Text(box);
        if (text.empty()) {
            Refuse(messages.Empty, box);
            return std::nullopt;
        }
        const std::optional<float> value = TryTextToFloat(text);
        if (!value) {
            Refuse(messages.NotNumber, box);
            return std::nullopt;
        }
        // Zero, within the tolerance, counts as not positive and is refused.
        if (CompareWithTolerance(0, *value) != 1) {
            Refuse(messages.NotPositive, box);
            return std::nullopt;
        }
        if (IsAboveHighest(quantity, *value)) {
            Refuse(TooLargeMessage(quantity), box);
            return std::nullopt;
        }
        return value;
    };
    // Load, step and Yf are checked in this order, so the first failing box among them is the one
    // that gets focus.
    const std::optional<float> load = readValue(Box::Load, kLoadMessages, Quantity::AreaLoad);
    if (!load) {
        return false;
    }
    const std::optional<float> step = readValue(Box::Step, kStepMessages, Quantity::BeamStep);
    if (!step) {
        return false;
    }
    const std::optional<float> yf = readValue(Box::Yf, kYfMessages, Quantity::LoadFactor);
    if (!yf) {
        return false;
    }
    // The temporary load is optional: its factors are read only when it is given.
    std::optional<float> liveLoad;
    std::optional<float> liveYf;
    std::optional<float> liveKd;
    // When the temporary load box is empty, its Yf and Kd boxes are not read at all, even if they
    // hold text that would not convert.
    if (!LiveLoadText.empty()) {
        liveLoad = readValue(Box::LiveLoad, kLiveLoadMessages, Quantity::AreaLoad);
        if (!liveLoad) {
            return false;
        }
        liveYf = readValue(Box::LiveYf, kLiveYfMessages, Quantity::LoadFactor);
        if (!liveYf) {
            return false;
        }
        liveKd = ReadLiveKd();
        if (!liveKd) {
            return false;
        }
    }

    TBeam& beam = models_.Beam;
    GeometryEditor& geometry = models_.Geometry;
    geometry.ClearSpans();
    for (const float length : lengths) {
        // The first length goes into the row already in the grid without appending; each later
        // length appends a row, and SpanCount numbers it: a 1.2 m cantilever followed by spans of
        // 4 m and 5 m fills rows 1 to 3.
        if (beam.SpanCount > 0) {
            geometry.Grid.AppendRow();
        }
        ++beam.SpanCount;
        geometry.Grid.SetCell(1, beam.SpanCount, FormatMetres(length));
    }
    geometry.LeftSupportIndex = LeftChecked ? kFreeItem : kHingeItem;
    geometry.RightSupportIndex = RightChecked ? kFreeItem : kHingeItem;
    geometry.SetAngleText(AngleText);
    // The span lists of loads, holes and hinges are refreshed after the new rows are in, and
    // before the holes and hinges are filtered by span below.
    geometry.RenumberSpans();
    models_.Loads.RefreshSpanList();
    models_.Holes.RefreshSpanList();
    models_.Hinges.RefreshSpanList();

    LoadsEditor& loads = models_.Loads;
    loads.ClearLoads();
    // An area load of 200 kg/m2 with a spacing of 1.2 m gives 240 kg/m in row 1, with a Kd of "1"
    // and marked permanent.
    WriteBeamLoadRow(loads, 1, *load * *step, *yf, "1", true);
    beam.LoadCount = 1;
    if (liveLoad) {
        loads.Grid.AppendRow();
        // The temporary load goes in row 2 with its own Kd and is marked not permanent; LoadCount
        // then says there are two rows.
        WriteBeamLoadRow(loads, 2, *liveLoad * *step, *liveYf, FormatCompact(*liveKd), false);
        beam.LoadCount = 2;
    }
    loads.RenumberLoads();

    // Holes and hinges keep their span numbers; those that no longer fit the new spans go.
    models_.Holes.DropHolesOutsideSpans();
    models_.Hinges.DropHingesOutsideSpans();
    // A typical beam built anew is designed to the current rules.
    models_.Design.Settings.Norms = TDesignNorms::Sp64;
    // The name is set just before Recalculate, which consumes it for this change.
    models_.NameNextChange("применение шаблона");
    // The outcome of the recalculation is not checked; once the checks have passed, the template
    // counts as applied.
    models_.Recalculate();
    return true;
}

std::string& TemplateDialog::Text(Box box) {
    // Reuses BoxText's mapping from box to member and returns a writable reference to the same
    // string.
    return const_cast<std::string&>(static_cast<const TemplateDialog*>(this)->BoxText(box));
}

const std::string& TemplateDialog::BoxText(Box box) const {
    switch (box) {
    case Box::Left:
        return LeftText;
    case Box::Right:
        return RightText;
    case Box::Angle:
        return AngleText;
    case Box::Height:
        return HeightText;
    case Box::Step:
        return StepText;
    case Box::Load:
        return LoadText;
    case Box::Yf:
        return YfText;
    case Box::LiveLoad:
        return LiveLoadText;
    case Box::LiveYf:
        return LiveYfText;
    case Box::LiveKd:
        return LiveKdText;
    default:
        // L1..L5 map to SpanTexts[0..4]; this mapping relies on the span boxes being consecutive
        // in the enum.
        return SpanTexts[static_cast<size_t>(static_cast<int>(box) - static_cast<int>(Box::L1))];
    }
}

// Runs the same four checks as readValue, but its not-a-number message names the box by control
// name, such as "leL2".
std::optional<float> TemplateDialog::ReadLength(Box box) {
    const std::string& text = Text(box);
    if (text.empty()) {
        Refuse("Укажите значение длины.", box);
        return std::nullopt;
    }
    const std::optional<float> length = TryTextToFloat(text);
    if (!length) {
        Refuse("Значение в поле ''" + BoxName(box) + "'' не является числом.", box);
        return std::nullopt;
    }
    if (CompareWithTolerance(0, *length) != 1) {
        Refuse("Значение длины должно быть больше нуля.", box);
        return std::nullopt;
    }
    if (IsAboveHighest(Quantity::SpanLength, *length)) {
        Refuse(TooLargeMessage(Quantity::SpanLength), box);
        return std::nullopt;
    }
    return length;
}

// Kd may range from 0 to 1 inclusive, within the tolerance; unlike the other factors, zero is
// accepted.
std::optional<float> TemplateDialog::ReadLiveKd() {
    if (LiveKdText.empty()) {
        Refuse("Укажите значение коэффициента длительности временной нагрузки.", Box::LiveKd);
        return std::nullopt;
    }
    const std::optional<float> kd = TryTextToFloat(LiveKdText);
    if (!kd) {
        Refuse("Значение в поле ''Коэффициент длительности временной нагрузки'' не является "
               "числом.",
               Box::LiveKd);
        return std::nullopt;
    }
    if (CompareWithTolerance(0, *kd) == -1) {
        Refuse("Значение коэффициента длительности не может быть отрицательным.", Box::LiveKd);
        return std::nullopt;
    }
    if (CompareWithTolerance(1, *kd) == 1) {
        Refuse("Значение коэффициента длительности не может быть больше единицы.", Box::LiveKd);
        return std::nullopt;
    }
    return kd;
}

// Always returns false, so a check can end with return Refuse(...); focus is requested only while
// a view is attached.
bool TemplateDialog::Refuse(const std::string& message, Box box) {
    models_.Messages.ShowMessage(message);
    if (view_ != nullptr) {
        view_->FocusField(BoxName(box));
    }
    return false;
}

void TemplateDialog::RequestRefresh() {
    // With no view attached, nothing is redrawn; the texts are still updated.
    if (view_ != nullptr) {
        view_->Refresh();
    }
}

} // namespace balka
