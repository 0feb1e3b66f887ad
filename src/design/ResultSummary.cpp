// The exact Russian wording of the result lines; the holes are numbered over the whole beam.
#include "design/ResultSummary.h"

#include "design/BearingCheck.h"
#include "design/HoleChecks.h"
#include "model/Numbers.h"

#include <string>
#include <utility>

namespace balka {
namespace {

// The fixed parts of one verdict line: "<symbol> > <limit>, a > b [unit], проверка <what> ...".
struct CheckWording {
    // Symbol is printed before the sign and Limit after it, Unit goes in the brackets after the
    // two numbers, and What follows "проверка"; FireCheckLine uses the first three only.
    const char* Symbol;
    const char* Limit;
    const char* Unit;
    const char* What;
};

// One wording per kind of check, shared by the beam's own lines, the hole lines and the fire
// lines, so a change here changes all three.
constexpr CheckWording BendingWording{"M", "Mпред", "кг*м", "по моменту"};
constexpr CheckWording ShearWording{"Q", "Qпред", "кг", "по поперечной силе"};
constexpr CheckWording StabilityWording{"G", "Gпред", "МПа", "по устойчивости"};
constexpr CheckWording DeflectionWording{"U", "Uпред", "мм", "по прогибам"};

// Collects the result lines in the order they are written and keeps calc.AllChecksPassed in step
// with them; it owns the lines until Take hands them over.
class SummaryWriter {
  public:
    // Starting at true keeps a failure from an earlier summary from carrying over; only Fail can
    // make it false again, so one writer is needed per summary.
    explicit SummaryWriter(TBeamCalc& calc) : calc_(calc) { calc_.AllChecksPassed = true; }

    // One verdict line with the share of the limit it uses and the check's name.
    void Check(const CheckWording& wording, float value, float limit, float utilisation,
               std::string check) {
        // One comparison picks both the sign and the ending: with 1320 against 3993 the line reads
        // "M < Mпред, 1320 < 3993 [кг*м], проверка по моменту выполняется.", numbers as
        // FormatCompact writes them.
        const bool fails = ExceedsLimit(value, limit);
        const std::string sign = fails ? " > " : " < ";
        std::string text = std::string(wording.Symbol) + sign + wording.Limit + ", " +
                           FormatCompact(value) + sign + FormatCompact(limit) + " [" +
                           wording.Unit + "], проверка " + wording.What +
                           (fails ? " не выполняется." : " выполняется.");
        if (fails) {
            Fail(std::move(text));
        } else {
            Add(std::move(text));
        }
        // Share writes into the last line, so it has to come after the Add or Fail that made this
        // line.
        Share(utilisation, std::move(check));
    }

    void Add(std::string text, TResultStyle style = TResultStyle::Normal) {
        TResultLine line;
        line.Text = std::move(text);
        line.Style = style;
        lines_.push_back(std::move(line));
    }

    // The share and check name of the line just written.
    void Share(float utilisation, std::string check) {
        // back() needs at least one line; every caller adds the verdict line just before this
        // call.
        lines_.back().Utilisation = utilisation;
        lines_.back().Check = std::move(check);
    }

    void Fail(std::string text) {
        // The flag is cleared before the line is stored, and nothing in the writer sets it back to
        // true.
        calc_.AllChecksPassed = false;
        Add(std::move(text), TResultStyle::Failed);
    }

    // Moves the lines out, which leaves the writer's vector emptied; call it once, after the last
    // line.
    std::vector<TResultLine> Take() { return std::move(lines_); }

  private:
    TBeamCalc& calc_;
    std::vector<TResultLine> lines_;
};

// index counts from zero and is printed from one; the stability line always comes before the
// deflection line.
void WriteSpanLines(SummaryWriter& writer, const TSpanCalc& span, size_t index) {
    const std::string number = std::to_string(index + 1);
    writer.Check(StabilityWording, span.Stress, span.StressLimit, span.StabilityUtilisation,
                 "устойчивость, пролет " + number);
    writer.Check(DeflectionWording, span.Deflection, span.DeflectionLimit,
                 span.DeflectionUtilisation, "прогиб, пролет " + number);
}

// "Опора i: N < Nпред, ..." for a checked seat; the required length where none is given and
// where the given one fails.
void WriteBearingLines(SummaryWriter& writer, const TBeamCalc& calc) {
    // A blank line and a heading set the bearing block apart from the span lines.
    writer.Add("");
    writer.Add("Проверка на смятие на опорах", TResultStyle::SpanHeading);
    for (const TBearingCalc& bearing : calc.Bearings) {
        const std::string support = "Опора " + std::to_string(bearing.Support) + ": ";
        // Neither NoSeatNeeded nor NotGiven calls Fail or Share, so these lines carry no share and
        // never clear AllChecksPassed.
        switch (bearing.Verdict) {
        case TBearingVerdict::NoSeatNeeded:
            writer.Add(support + "реакция R = " + FormatCompact(bearing.Reaction) +
                       " [кг] не прижимает балку к опоре, смятия нет, длина опирания не "
                       "требуется.");
            break;
        case TBearingVerdict::NotGiven:
            writer.Add(support + "длина опирания не задана, требуется не менее " +
                       FormatCompact(RequiredLengthMm(bearing.Required)) + " мм.");
            break;
        case TBearingVerdict::Passed:
        case TBearingVerdict::Failed: {
            const bool fails = bearing.Verdict == TBearingVerdict::Failed;
            const std::string sign = fails ? " > " : " < ";
            // The failing text has no closing period because the required length is appended to it
            // below; the passing text ends with one.
            std::string text = support + "N" + sign + "Nпред, " + FormatCompact(bearing.Reaction) +
                               sign + FormatCompact(bearing.Capacity) +
                               " [кг], проверка на смятие" +
                               (fails ? " не выполняется" : " выполняется.");
            if (fails) {
                // The seat the support needs, as the report gives it.
                text += ", требуется не менее " +
                        FormatCompact(RequiredLengthMm(bearing.Required)) + " мм.";
                writer.Fail(std::move(text));
            } else {
                writer.Add(std::move(text));
            }
            // Passed and failed seats both get a share, taken from the bearing's own utilisation.
            writer.Share(bearing.Utilisation,
                         "смятие, опора " + std::to_string(bearing.Support));
            break;
        }
        }
    }
}

// The hole number runs over the whole beam, not per span: two holes in span 1 and one in span 2
// give "Ослабление 3, пролет 2." for the last.
void WriteHoleLines(SummaryWriter& writer, const TBeam& beam) {
    writer.Add("");
    writer.Add("Проверка ослабленных сечений", TResultStyle::SpanHeading);
    int number = 0;
    for (size_t spanIndex = 0; spanIndex < beam.Spans.size(); ++spanIndex) {
        for (const TWeak& hole : beam.Spans[spanIndex].Weaks) {
            ++number;
            const std::string name = std::to_string(number);
            writer.Add("");
            writer.Add("Ослабление " + std::to_string(number) + ", пролет " +
                           std::to_string(spanIndex + 1) + ".",
                       TResultStyle::HoleHeading);
            // An outside hole gets two plain lines with no share and no failure, matching the
            // Ignored verdict of HoleVerdict.
            if (hole.Outside) {
                writer.Add("Вертикальная привязка отверстия ''у'' находится вне пределов "
                           "сечения.");
                writer.Add("Данное отверстие в проверках не учитывалось.");
            } else if (hole.TooWeak) {
                writer.Fail("Отверстие имеет недопустимо большие размеры.");
                writer.Share(hole.AreaUtilisation, "сечение нетто, ослабление " + name);
            } else {
                // The moment and shear here come from CheckedMoment and CheckedShear, the same
                // values HoleVerdict compares, so the printed sign agrees with the selection's
                // verdict.
                writer.Check(BendingWording, CheckedMoment(hole), hole.MomentCapacity,
                             hole.MomentUtilisation, "момент, ослабление " + name);
                writer.Check(ShearWording, CheckedShear(hole), hole.ShearCapacity,
                             hole.ShearUtilisation, "поперечная сила, ослабление " + name);
            }
        }
    }
}

// "Огнестойкость R60: M < Mпред, 1320 < 3993 [кг*м], обеспечена." for each check in fire, and
// the beam's own rating.
void FireCheckLine(SummaryWriter& writer, const std::string& rating, const CheckWording& wording,
                   float value, float limit, float utilisation, std::string check) {
    // Same comparison and sign as SummaryWriter::Check, but the line ends in "обеспечена" or "не
    // обеспечена" instead of the check's name.
    const bool fails = ExceedsLimit(value, limit);
    const std::string sign = fails ? " > " : " < ";
    std::string text = rating + std::string(wording.Symbol) + sign + wording.Limit + ", " +
                       FormatCompact(value) + sign + FormatCompact(limit) + " [" + wording.Unit +
                       "], " + (fails ? "не обеспечена." : "обеспечена.");
    if (fails) {
        writer.Fail(std::move(text));
    } else {
        writer.Add(std::move(text));
    }
    writer.Share(utilisation, std::move(check));
}

void WriteFireLines(SummaryWriter& writer, const TFireCalc& fire) {
    // With RequiredMinutes of 60 this is "Огнестойкость R60", used both as the heading and as the
    // prefix of every fire line.
    const std::string rating = "Огнестойкость R" + std::to_string(fire.RequiredMinutes);
    writer.Add("");
    writer.Add(rating, TResultStyle::SpanHeading);
    // A section that burns through gets one failing line, which takes its share from
    // MomentUtilisation; no moment, shear or stability lines follow.
    if (fire.BurnsThrough) {
        writer.Fail(rating + ": сечение выгорает (bef = " + FormatCompact(fire.EffectiveWidth) +
                    " мм, hef = " + FormatCompact(fire.EffectiveHeight) + " мм), не обеспечена.");
        writer.Share(fire.MomentUtilisation, "огнестойкость, сечение выгорает");
    } else {
        FireCheckLine(writer, rating + ": ", BendingWording, fire.FireMoment, fire.MomentCapacity,
                      fire.MomentUtilisation, "огнестойкость, момент");
        FireCheckLine(writer, rating + ": ", ShearWording, fire.FireShear, fire.ShearCapacity,
                      fire.ShearUtilisation, "огнестойкость, поперечная сила");
        for (std::size_t i = 0; i < fire.Spans.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            // The span number is left out when there is only one span; every span's stress is
            // compared with the same FireStrength.
            const bool one = fire.Spans.size() == 1;
            FireCheckLine(writer, rating + (one ? "" : ", пролет " + number) + ": ",
                          StabilityWording, fire.Spans[i].Stress, fire.FireStrength,
                          fire.Spans[i].Utilisation,
                          "огнестойкость, устойчивость" + (one ? "" : ", пролет " + number));
        }
    }
    // The clock is stepped no further than 180 min: a beam that holds then holds at least that.
    writer.Add("Предел огнестойкости по расчету: " +
               std::string(fire.ResistanceMinutes >= 180 ? "не менее " : "") +
               std::to_string(fire.ResistanceMinutes) + " мин");
}

} // namespace

// The blocks come in a fixed order: beam moment and shear, spans, bearings, holes, fire, then
// Take.
std::vector<TResultLine> WriteResultSummary(TBeamCalc& calc, const TBeam& beam) {
    SummaryWriter writer(calc);
    writer.Check(BendingWording, calc.MaxMoment, calc.MomentCapacity, calc.MomentUtilisation,
                 "момент");
    writer.Check(ShearWording, calc.MaxShear, calc.ShearCapacity, calc.ShearUtilisation,
                 "поперечная сила");
    // A single span prints its lines without a heading; with several spans each gets a heading,
    // with a blank line between spans.
    if (calc.SpanCalcs.size() == 1) {
        WriteSpanLines(writer, calc.SpanCalcs.front(), 0);
    } else if (!calc.SpanCalcs.empty()) {
        writer.Add("");
        for (size_t i = 0; i < calc.SpanCalcs.size(); ++i) {
            if (i > 0) {
                writer.Add("");
            }
            writer.Add("Пролет " + std::to_string(i + 1), TResultStyle::SpanHeading);
            WriteSpanLines(writer, calc.SpanCalcs[i], i);
        }
    }
    if (!calc.Bearings.empty()) {
        WriteBearingLines(writer, calc);
    }
    // The hole block depends on beam.HoleCount, not on the span lists, and reads fields that
    // CheckHoles must already have written.
    if (beam.HoleCount > 0) {
        WriteHoleLines(writer, beam);
    }
    // Only runs when the calculation holds a fire result.
    if (calc.Fire) {
        WriteFireLines(writer, *calc.Fire);
    }
    return writer.Take();
}

// AllChecksPassed is read as WriteResultSummary left it, so call this after the summary has been
// written.
TPanelColour VerdictColour(const TBeamCalc& calc) {
    return calc.AllChecksPassed ? TPanelColour{0, 202, 0} : TPanelColour{255, 0, 0};
}

} // namespace balka
