/*
 * Builds HTML reports from hand-made records of beam variants and checks them by exact substring,
 * markup included. Each FragmentCase pairs a builder of ReportRecords with texts the report must
 * hold and texts it must not. The builders start from RecordsOfSpans and set the results directly
 * in Calc, Beam, Design or the loads table, so the report's wording is checked against chosen
 * values. One table of cases drives two parameterised suites: one checks the fragments, the other
 * passes every report through MarkupProblem, a small scanner for malformed HTML. Frame tests fix
 * the report's opening and closing text, the order of its section titles and which load rows are
 * read.
 */
#include "report/ComposeReport.h"

#include "model/Numbers.h"
#include "report/ReportCheckSections.h"
#include "report/ReportRecords.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace balka {
namespace {

using test::CheckedHole;
using test::RecordsOfSpans;
using test::ReportRecords;

// Records of one variant of the beam and what its report must and must not contain.
struct FragmentCase {
    // Becomes the test-name suffix through the instantiation's name generator, so it must be
    // unique within the table and made only of letters, digits and underscores, as gtest requires.
    const char* Name;
    // Called separately by each test, and each builder returns a new value, so no test sees
    // records changed by another.
    ReportRecords (*Make)();
    // Each text must occur somewhere in the report exactly as written, tags and entities included.
    std::vector<std::string> Present;
    // Each text must occur nowhere in the report; an empty list asks for nothing.
    std::vector<std::string> Absent;
};

// Found by gtest through argument lookup, so a failing case is printed by its name rather than as
// raw bytes.
void PrintTo(const FragmentCase& value, std::ostream* out) {
    *out << value.Name;
}

// Each row of FragmentCases runs once in this suite.
class ReportFragmentsTest : public ::testing::TestWithParam<FragmentCase> {
  protected:
    // The expected numbers are written with a decimal comma, so the separator is set before any
    // report is composed.
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(ReportFragmentsTest, HoldsAndLacksItsFragments) {
    // The records are kept alive in a local because Input() is taken from them for ComposeReport.
    const ReportRecords records = GetParam().Make();
    const std::string report = ComposeReport(records.Input());
    for (const std::string& fragment : GetParam().Present) {
        // The fragment is printed with the failure so a case with many fragments shows which one
        // went missing.
        EXPECT_NE(report.find(fragment), std::string::npos) << "missing: " << fragment;
    }
    for (const std::string& fragment : GetParam().Absent) {
        EXPECT_EQ(report.find(fragment), std::string::npos) << "unexpected: " << fragment;
    }
}

ReportRecords OneSpan() {
    return RecordsOfSpans({6000});
}

// Four holes over two spans, one for each kind of row the holes table shows: a checked hole in
// span 1, a hole whose vertical position lies outside the section, one that fails the net-area
// rule of п.6.2, and one whose zone shear of 1600,5 the report marks as failing.
ReportRecords TwoSpansWithHoles() {
    ReportRecords records = RecordsOfSpans({6000, 4500});
    records.Beam.Spans[0].Weaks.push_back(CheckedHole(50, 1500, 150));
    TWeak outside = CheckedHole(40, 500, 350);
    outside.Outside = true;
    records.Beam.Spans[1].Weaks.push_back(outside);
    TWeak tooWeak = CheckedHole(280, 1000, 150);
    tooWeak.TooWeak = true;
    records.Beam.Spans[1].Weaks.push_back(tooWeak);
    TWeak overloaded = CheckedHole(60, 2250, 150);
    overloaded.ZoneMaxQ = 1600.5f;
    records.Beam.Spans[1].Weaks.push_back(overloaded);
    // HoleCount is set to match the four holes pushed above.
    records.Beam.HoleCount = 4;
    return records;
}

// Two restraints of the tensile edge: the report writes the factor [m² / (m² + 1)] with m = 2, and
// φм 2,5 times kpm 1,5 gives the PhiMTotal of 3,75 set here.
ReportRecords FewTensileRestraints() {
    ReportRecords records = OneSpan();
    records.Calc.RestraintCount = 2;
    records.Calc.SpanCalcs[0].Kpm = 1.5f;
    records.Calc.SpanCalcs[0].PhiMTotal = 3.75f;
    return records;
}

// With more than three restraints the report sets the m-factor to one and must not write it out
// with 5.
ReportRecords ManyTensileRestraints() {
    ReportRecords records = FewTensileRestraints();
    records.Calc.RestraintCount = 5;
    return records;
}

// Given values for Lp, the moment over it and Kf, which the stability step must show in place of
// the span's 6000 mm, its largest moment and the default shape factor 1,13.
ReportRecords GivenStabilityInputs() {
    ReportRecords records = OneSpan();
    records.Calc.Lp = 2.5f;
    records.Calc.MomentLp = 300;
    records.Calc.Kf = 1.75f;
    return records;
}

// The overhang's moment drops by 140 kg*m from its support to its free end: with G = 11200 / 20
// = 560 MPa and A = 10 x 30 = 300 cm2 its shear deflection is 100 x 140 / (5/6 x 560 x 300) =
// 0,1 mm, added to its U0 of 8 mm.
ReportRecords OverhangOnTheRight() {
    ReportRecords records = RecordsOfSpans({6000, 1500});
    // A free right end with span 2 of type 4 makes that span an overhang, whose deflection limit
    // uses twice its length: 2 · 1500 / 200 = 15 mm.
    records.Beam.RightSupport = SupportFree;
    records.Beam.Spans[1].Type = 4;
    TSpanCalc& overhang = records.Calc.SpanCalcs[1];
    overhang.DeflectionLimit = 15;
    // Read back in metres in the report, as "x = 1,5 м".
    overhang.MaxDeflectionX = 1.5f;
    overhang.ShearMoment = 140;
    overhang.ShearDeflection = 0.1f;
    overhang.Deflection = 8.1f;
    return records;
}

// The same overhang turned up by the span behind it: its shear brings it down.
ReportRecords OverhangLiftedByTheSpanBehind() {
    ReportRecords records = OverhangOnTheRight();
    // BendsUpward makes the report subtract instead of add: |0,1 - 8| = 7,9, the Deflection set on
    // the next line.
    records.Calc.SpanCalcs[1].BendsUpward = true;
    records.Calc.SpanCalcs[1].Deflection = 7.9f;
    return records;
}

// A deflection 10^18 times its limit, as a material of 0,001 MPa gives.
ReportRecords DeflectionFarBeyondItsLimit() {
    // A utilisation of 1e20 lies beyond any 64-bit integer; the summary must read "> 999999" and
    // must not show the most negative 64-bit value.
    ReportRecords records = OneSpan();
    TSpanCalc& span = records.Calc.SpanCalcs[0];
    span.Deflection = 3e19f;
    span.DeflectionUtilisation = 1e20f;
    records.Calc.AllChecksPassed = false;
    return records;
}

ReportRecords SingleCantileverFreeOnTheLeft() {
    // A free left end over a fixed right end, span type 5: the report puts the largest deflection
    // at x = 0 m and never prints the 0,123 left in the records. A single span gets no "Пролет"
    // heading.
    ReportRecords records = OneSpan();
    records.Beam.LeftSupport = SupportFree;
    records.Beam.RightSupport = SupportFixed;
    records.Beam.Spans[0].Type = 5;
    // The single cantilever's deflection step leaves the position as it found it.
    records.Calc.SpanCalcs[0].MaxDeflectionX = 0.123f;
    return records;
}

ReportRecords SingleCantileverFreeOnTheRight() {
    // The mirror of the left-free case: fixed left, free right, type 4, so the reported position
    // is the span's far end at 6 m.
    ReportRecords records = SingleCantileverFreeOnTheLeft();
    records.Beam.LeftSupport = SupportFixed;
    records.Beam.RightSupport = SupportFree;
    records.Beam.Spans[0].Type = 4;
    return records;
}

ReportRecords ThreeElementsHotImpregnated() {
    // Sets at once every input that changes a factor paragraph: three elements 135 mm wide in all,
    // 41 °C in the 35–50 band with mт 0,92, impregnation with mа 0,9, service class 3,
    // responsibility class 1 and long-term deflections.
    ReportRecords records = OneSpan();
    records.Calc.ElementCount = 3;
    records.Calc.WidthMm = 135;
    records.Design.TemperatureMode = TTemperatureMode::From35To50;
    records.Design.Temperature = 41;
    records.Calc.TemperatureFactor = 0.92f;
    records.Design.Impregnated = true;
    records.Calc.ImpregnationFactor = 0.9f;
    records.Design.ServiceClass = 3;
    records.Design.ResponsibilityClass = 1;
    records.Design.LongTermDeflection = true;
    return records;
}

ReportRecords AboveFifty() {
    // Above 50 °C the report names the band and shows mт 0,8.
    ReportRecords records = OneSpan();
    records.Design.TemperatureMode = TTemperatureMode::From50;
    records.Calc.TemperatureFactor = 0.8f;
    return records;
}

ReportRecords EveryLoadKind() {
    // Adds one row for each kind code 2, 3 and 4, which the table shows as whole-span, partial and
    // point loads; blank cells print as "-". With no trapezoid the table has no end-value column,
    // and its first row comes from the records RecordsOfSpans builds.
    ReportRecords records = RecordsOfSpans({6000, 4500});
    records.AddLoadRow({"1", "2", "50", "1,3", "0,5", " ", " "});
    records.AddLoadRow({"2", "3", "75,5", "1,2", "0,35", "0,5", "1,25"});
    records.AddLoadRow({"2", "4", "1200", "1,05", "1", "2,25", " "});
    return records;
}

// A trapezoid among the loads: the table gains the end value's column.
ReportRecords TrapezoidAmongTheLoads() {
    // A kind-5 row with an end value of 300 adds the F2 column; every other row, the first table
    // row and the point load included, shows "-" in it.
    ReportRecords records = RecordsOfSpans({6000, 4500});
    records.AddLoadRow({"2", "5", "100", "1,2", "0,5", "0,5", "3", "врем.", "300"});
    records.AddLoadRow({"2", "4", "1200", "1,05", "1", "2,25", " ", "пост.", " "});
    return records;
}

ReportRecords EveryCheckFails() {
    // Each utilisation is 100 times the acting value over the limit the report compares it with,
    // every one above 100: for example, shear 100 · 2400,4 / 2400 ≈ 100,02 and moment 100 ·
    // 12345,6 / 1200 ≈ 1028,8. The conclusion must then use the failing wording.
    ReportRecords records = RecordsOfSpans({6000});
    records.Calc.MaxMoment = 12345.6f;
    records.Calc.MaxShear = 2400.4f;
    records.Calc.SpanCalcs[0].Stress = 20.01f;
    records.Calc.SpanCalcs[0].Deflection = 30.5f;
    records.Calc.MomentUtilisation = 100 * 12345.6f / 1200;
    records.Calc.ShearUtilisation = 100 * 2400.4f / 2400;
    records.Calc.SpanCalcs[0].StabilityUtilisation = 100 * 20.01f / 20;
    records.Calc.SpanCalcs[0].DeflectionUtilisation = 100 * 30.5f / 30;
    records.Calc.AllChecksPassed = false;
    return records;
}

// The moment a hair above its capacity: its share rounds to 100 and must not read as passing.
ReportRecords MomentJustAboveItsCapacity() {
    ReportRecords records = RecordsOfSpans({6000});
    // 100 · 1200,1 / 1200 ≈ 100,008, which rounds to 100; the summary must still say "> 100".
    records.Calc.MaxMoment = 1200.1f;
    records.Calc.MomentUtilisation = 100 * 1200.1f / 1200;
    records.Calc.AllChecksPassed = false;
    return records;
}

ReportRecords MaterialNameWithMarkup() {
    // Markup characters in the material name and in a load cell must reach the report as entities,
    // not as tags.
    ReportRecords records = OneSpan();
    records.Design.MaterialName = "<b>B & \"C\"";
    records.Loads.SetCell(3, 1, "<i>100");
    return records;
}

// 100 kg/m with Yf 1,2 and Kd 0,5 over the 6 m span, held by the beam model as the statics reads
// it; the loads table keeps its own row.
TLoad SpanLoad(int32_t slopeLength) {
    TLoad load;
    load.Type = LoadWholeSpan;
    load.F = 100;
    load.Yf = 1.2f;
    load.Kd = 0.5f;
    // F times Yf: 100 · 1,2 = 120 kg/m.
    load.DesignValue = 120;
    load.Length = 6000;
    // The length the statics loads: FixedEndUnderLoad passes the span's own 6000,
    // ReactionsThatDoNotAddUp twice that.
    load.SlopeLength = slopeLength;
    return load;
}

ReportRecords FixedEndUnderLoad() {
    ReportRecords records = OneSpan();
    // With w = 120 kg/m over 6 m: 5 · 120 · 6 / 8 = 450 at the fixed end, 3 · 120 · 6 / 8 = 270 at
    // the hinge, and -120 · 6² / 8 = -540. The normative 100 kg/m gives 375 and 225, and the
    // long-term 50 kg/m gives 187,5 and 112,5.
    records.Beam.LeftSupport = SupportFixed;
    records.Beam.Spans[0].Loads.push_back(SpanLoad(6000));
    return records;
}

ReportRecords SlopedSpan() {
    ReportRecords records = OneSpan();
    // A 30° slope adds the note that the reactions are vertical forces.
    records.Beam.SlopeAngle = 30;
    return records;
}

// A load the statics sees over twice its horizontal length.
ReportRecords ReactionsThatDoNotAddUp() {
    ReportRecords records = OneSpan();
    // Loaded over 12000 mm, the reactions add up to 120 · 12 = 1440 kg, while the design load on
    // the 6 m span is 120 · 6 = 720 kg, so the report flags the mismatch.
    records.Beam.Spans[0].Loads.push_back(SpanLoad(12000));
    return records;
}

// Both parameterised suites read this table. Some builders appear under more than one name
// (OneSpan four times, TwoSpansWithHoles twice), so one report is checked for different fragments
// under different test names.
const FragmentCase FragmentCases[] = {
    {"OneSpanWithoutHoles",
     OneSpan,
     {"Расчетная длина пролета, l = 6000 мм.<br>", "Ширина сечения: 100 мм.<br>",
      "Прогибы определяются от постоянных и временных кратковременных нагрузок.<br><br>",
      "<tr align=\"center\"><td>1</td><td>6</td><td>1200</td><td>450</td><td>2400</td>"
      "<td>360</td><td>20</td><td>6,5</td><td>30</td><td>8,5</td><td>3</td>"
      "<td>38 (момент)</td></tr>",
      "Так как все проверки выполняются - необходимая прочность и жесткость балки "
      "обеспечена.<br><br>"},
     {"<b>Пролет ", "Ослабленные сечения", "Согласно требованиям п.6.2 [1]",
      "Проверка по прогибам и устойчивости с учетом ослабленных сечений"}},
    {"TwoSpansWithHoles",
     TwoSpansWithHoles,
     {"<b>Пролет 1.</b><br>Расстояние между точками раскрепления сжатой кромки, "
      "l<font size=\"1\"> p</font> = 6000 мм.<br>",
      "<b>Пролет 2.</b><br>Расстояние между точками раскрепления сжатой кромки, "
      "l<font size=\"1\"> p</font> = 4500 мм.<br>",
      "<b>Пролет 2.</b><br>Расчетная длина пролета, l = 4500 мм.<br>",
      "<b><u>Ослабленные сечения</u></b><br><br>",
      "<tr align=\"center\"><td>1</td><td>1</td><td>50</td><td>1,5</td><td>0,15</td>"
      "<td>1000</td><td>15000</td><td>30</td><td>800</td><td>300</td><td>1600</td>"
      "<td>200</td><td>проходит</td></tr>",
      "<tr align=\"center\"><td>2</td><td>2</td><td>40</td><td>0,5</td><td>0,35</td>"
      "<td colspan=\"8\">вертикальная привязка ''у'' находится вне сечения</td></tr>",
      "<tr align=\"center\"><td>3</td><td>2</td><td>280</td><td>1</td><td>0,15</td>"
      "<td colspan=\"8\">не выполняются требования п.6.2 [1]</td></tr>",
      "<td>1600,5</td><td>не проходит</td></tr></table><br>Поперечную силу в сечении по "
      "отверстию воспринимают только пояса над и под ним",
      "Согласно требованиям п.6.2 [1]",
      "быть не менее 0,67 полной площади брутто.<br><br>Проверка по прогибам и устойчивости"},
     {}},
    {"FewTensileRestraints",
     FewTensileRestraints,
     {"Количество точек раскрепления растянутой кромки, m = 2.<br>",
      "k<font size=\"1\"> пм</font> = 1 + [0,142 &middot; 6000 / 300 + 1,76 &middot; 300 / "
      "6000 - 1] &middot; [2&sup2; / (2&sup2; + 1)] = 1,5.<br>",
      "&phi;<font size=\"1\"> м</font> = &phi;<font size=\"1\"> м</font> &middot; "
      "k<font size=\"1\"> пм</font> = 2,5 &middot; 1,5 = 3,75.<br>",
      "&sigma; = (10) &middot; 450 / (3,75 &middot; 1500) = 6,5 МПа.<br>"},
     {"более трех"}},
    {"ManyTensileRestraints",
     ManyTensileRestraints,
     {"Количество точек раскрепления растянутой кромки, m = 5.<br>",
      "Количество точек раскрепления растянутой кромки более трех, следовательно выражение "
      "[m&sup2; / (m&sup2; + 1)] из формулы 24 [1] принимаем равным единице.<br>"
      "k<font size=\"1\"> пм</font> = 1 + [0,142 &middot; 6000 / 300 + 1,76 &middot; 300 / "
      "6000 - 1] &middot; 1 = 1,5.<br>"},
     {"[5&sup2;"}},
    {"UnrestrainedWithDefaultShape",
     OneSpan,
     {"k<font size=\"1\"> ф</font> = 1,13.<br>", "M = 450 кг&middot;м.<br>",
      "&phi;<font size=\"1\"> м</font> = 140 &middot; 100&sup2; &middot; 1,13 / (6000 "
      "&middot; 300) = 2,5 .<br>Определим максимальное напряжение изгиба &sigma;.<br>"},
     {"Количество точек раскрепления растянутой кромки", "умножим на коэффициент",
      "k<font size=\"1\"> пм</font> = 1 + [0,142 &middot; 6000"}},
    {"GivenStabilityInputs",
     GivenStabilityInputs,
     {"l<font size=\"1\"> p</font> = 2500 мм.<br>",
      "Максимальный момент на участке l<font size=\"1\"> p</font>, M = 300 кг&middot;м.<br>",
      "k<font size=\"1\"> ф</font> = 1,75.<br>",
      "&phi;<font size=\"1\"> м</font> = 140 &middot; 100&sup2; &middot; 1,75 / (2500 "
      "&middot; 300) = 2,5 .<br>"},
     {"1,13"}},
    {"OverhangOnTheRight",
     OverhangOnTheRight,
     {"Так как пролет консольный, расчетную длину нужно удвоить в соответствии с "
      "примечанием 1 к табл.Е.1 [3].<br>U<font size=\"1\"> пред</font> = 2 &middot; l / 200 "
      "= 2 &middot; 1500 / 200 = 15 мм. <br>",
      "U<font size=\"1\"> пред</font> = l / 200 = 6000 / 200 = 30 мм. <br>",
      "координата максимального прогиба x = 1,5 м).<br>",
      "<div align=\"center\">U<font size=\"1\"> сдв</font> = (M(x) - M<font size=\"1\"> "
      "оп</font>) / (k<font size=\"1\"> сдв</font> &middot; G &middot; A) , где</div><br>",
      "k<font size=\"1\"> сдв</font> = 5/6 - коэффициент сдвига прямоугольного сечения,<br>",
      "M<font size=\"1\"> оп</font> = -140 кг&middot;м, на свободном конце M(x) = 0",
      "Модуль сдвига, G = E / 20 = 11200 / 20 = 560 МПа.<br>",
      "Площадь сечения, A = b &middot; h = 10 &middot; 30 = 300 см&sup2;.<br>",
      "U<font size=\"1\"> сдв</font> = (100) &middot; (0 - (-140)) / (5/6 &middot; 560 "
      "&middot; 300) = 0,1 мм.<br>",
      "U = U<font size=\"1\"> 0</font> + U<font size=\"1\"> сдв</font> = 8 + 0,1 = 8,1 "
      "мм.<br>",
      // The span between supports keeps its factor; the overhang has none.
      "U = [1 + 19,2 &middot; (300 / 6000)&sup2;] &middot; 8 / 1 = 8,5 мм.<br>"},
     {"U = [1 + 19,2 &middot; (300 / 1500)", "направлен вверх"}},
    {"DeflectionFarBeyondItsLimit",
     DeflectionFarBeyondItsLimit,
     {"<td>&gt; 999999 (прогиб)</td></tr>"},
     {"-9223372036854775808"}},
    {"OverhangLiftedByTheSpanBehind",
     OverhangLiftedByTheSpanBehind,
     {"Прогиб без учета деформаций сдвига направлен вверх, прогиб от деформаций сдвига - "
      "вниз.<br>U = |U<font size=\"1\"> сдв</font> - U<font size=\"1\"> 0</font>| = |0,1 - 8| "
      "= 7,9 мм.<br>"},
     {"U = U<font size=\"1\"> 0</font> + U<font size=\"1\"> сдв</font>"}},
    {"SingleCantileverFreeOnTheLeft",
     SingleCantileverFreeOnTheLeft,
     {"координата максимального прогиба x = 0 м).<br>", "<td>8,5</td><td>0</td><td>38 (момент)</td></tr>",
      "U<font size=\"1\"> пред</font> = 2 &middot; l / 200"},
     {"0,123", "<b>Пролет "}},
    {"SingleCantileverFreeOnTheRight",
     SingleCantileverFreeOnTheRight,
     {"координата максимального прогиба x = 6 м).<br>", "<td>8,5</td><td>6</td><td>38 (момент)</td></tr>"},
     {"0,123"}},
    {"ThreeElementsHotImpregnated",
     ThreeElementsHotImpregnated,
     {"Ширина сечения: 135 мм (составная из 3 элементов).<br>",
      "соответствуют классу 3 по табл.6 [2]. В соответствии с п.7.5 [2], коэффициент условий "
      "эксплуатации  m<font size=\"1\"> в</font> = 1.<br><br>",
      "Конструкция эксплуатируется при установившейся температуре воздуха 41°С. В "
      "соответствии с п.3.2б [1], коэффициент m<font size=\"1\"> т</font> = 0,92.<br><br>",
      "Балка подвергнута глубокой пропитке антипиренами под давлением. В соответствии с "
      "п.3.2ж [1], коэффициент m<font size=\"1\"> а</font> = 0,9.<br><br>",
      "класс ответственности конструкции - 1. В соответствии с п.3.2 [1] и табл.9а [1], "
      "коэффициент &gamma;<font size=\"1\"> к/о</font> =  1.<br><br>",
      "Прогибы определяются от постоянных и временных длительных нагрузок.<br><br>"},
     {"Балка не подвергнута", "до 35°С"}},
    {"UpToThirtyFive",
     OneSpan,
     {"Конструкция эксплуатируется при установившейся температуре воздуха до 35°С. В "
      "соответствии с п.3.2б [1], коэффициент m<font size=\"1\"> т</font> = 1.<br><br>",
      "Балка не подвергнута глубокой пропитке антипиренами под давлением. В соответствии с "
      "п.3.2ж [1] коэффициент m<font size=\"1\"> а</font> = 1.<br><br>"},
     // A beam without a free end has no shear deflection of its own to show.
     {"более 50°С", "U<font size=\"1\"> сдв</font>"}},
    {"AboveFifty",
     AboveFifty,
     {"Конструкция эксплуатируется при установившейся температуре воздуха более 50°С. В "
      "соответствии с п.3.2б [1], коэффициент m<font size=\"1\"> т</font> = 0,8.<br><br>"},
     {}},
    {"EveryLoadKind",
     EveryLoadKind,
     {"<td width=\"90\">Длина S, м</td></tr><tr align=\"center\"><td>0</td><td>распределенная</td>"
      "<td>100</td><td>1,2</td><td>1</td><td>-</td><td>-</td></tr>",
      "<tr align=\"center\"><td>1</td><td>распределенная</td><td>50</td><td>1,3</td>"
      "<td>0,5</td><td>-</td><td>-</td></tr>",
      "<tr align=\"center\"><td>2</td><td>распределенная на части</td><td>75,5</td>"
      "<td>1,2</td><td>0,35</td><td>0,5</td><td>1,25</td></tr>",
      "<tr align=\"center\"><td>2</td><td>сосредоточенная</td><td>1200</td><td>1,05</td>"
      "<td>1</td><td>2,25</td><td>-</td></tr></table><br><br>"},
     {"Значение в конце"}},
    {"TrapezoidAmongTheLoads",
     TrapezoidAmongTheLoads,
     {"<td width=\"80\">Значение F,<br>кг(кг/м.п.)</td><td width=\"80\">Значение в<br>конце "
      "F2,<br>кг/м.п.</td><td width=\"100\">Коэф.<br>надежности",
      "<tr align=\"center\"><td>0</td><td>распределенная</td><td>100</td><td>-</td><td>1,2</td>"
      "<td>1</td><td>-</td><td>-</td></tr>",
      "<tr align=\"center\"><td>2</td><td>трапециевидная</td><td>100</td><td>300</td>"
      "<td>1,2</td><td>0,5</td><td>0,5</td><td>3</td></tr>",
      "<tr align=\"center\"><td>2</td><td>сосредоточенная</td><td>1200</td><td>-</td>"
      "<td>1,05</td><td>1</td><td>2,25</td><td>-</td></tr></table><br><br>"},
     {"<td width=\"90\">Значение,<br>"}},
    {"MomentJustAboveItsCapacity",
     MomentJustAboveItsCapacity,
     {"<td>3</td><td>&gt; 100 (момент)</td></tr>"},
     {"<td>100 (момент)</td>"}},
    {"EveryCheckFails",
     EveryCheckFails,
     {"Максимальный действующий момент из статического расчета балки, М = 12346 "
      "кг&middot;м.<br>Так как максимальный действующий момент больше "
      "предельно-допустимого (12346 &gt; 1200), несущая способность по моменту не "
      "обеспечена.<br><br>",
      "Так как максимальная поперечная сила больше предельно-допустимой (2400,4 &gt; 2400), "
      "несущая способность по поперечной силе не обеспечена.<br><br>",
      "Условие 22 [1] не выполняется (&sigma; &gt; R , 20,01 &gt; 20), устойчивость плоской формы "
      "деформирования не обеспечена.<br><br>",
      "Так как максимальный прогиб больше предельно-допустимого (30,5 &gt; 30), необходимая "
      "жесткость не обеспечена.<br><br>",
      "Так как некоторые проверки не выполняются - необходимая прочность и/или жесткость "
      "балки не обеспечена.<br><br>"},
     {"обеспечена.<br><br>Так как все проверки"}},
    {"FixedEndReactions",
     FixedEndUnderLoad,
     // 5wL/8 with -wL^2/8 at the fixed end, 3wL/8 at the hinge.
     {"<b><u>Опорные реакции</u></b><br><br>Реакции опор от расчетных (F &middot; "
      "&gamma;<font size=\"1\"> f</font>), нормативных (F) и длительных нормативных (F "
      "&middot; &gamma;<font size=\"1\"> d</font>) нагрузок; реакции, направленные вверх, "
      "положительны. Момент в заделке - от расчетных нагрузок, знак как на эпюре "
      "моментов.<br><br><table",
      "<td width=\"90\">длительная</td></tr><tr align=\"center\"><td>1</td><td>0</td>"
      "<td>450</td><td>375</td><td>187,5</td><td>-540</td></tr>",
      "<tr align=\"center\"><td>2</td><td>6000</td><td>270</td><td>225</td><td>112,5</td>"
      "<td>-</td></tr></table><br><br>"},
     {"Балка наклонная", "Сумма реакций"}},
    {"SlopedReactions",
     SlopedSpan,
     {"знак как на эпюре моментов.<br>Балка наклонная: реакции опор - вертикальные "
      "силы.<br><br><table"},
     {}},
    {"ReactionsThatDoNotAddUp",
     ReactionsThatDoNotAddUp,
     {"</table><br><b>Сумма реакций опор (1440 кг) не совпадает с суммой расчетных нагрузок "
      "(720 кг).</b><br><br>"},
     {}},
    {"EveryCheckPasses",
     OneSpan,
     {"Так как максимальный действующий момент меньше предельно-допустимого (450 &lt; 1200), "
      "несущая способность по моменту обеспечена.<br><br>",
      "Так как максимальная поперечная сила меньше предельно-допустимой (360 &lt; 2400), "
      "несущая способность по поперечной силе обеспечена.<br><br>",
      "Условие 22 [1] выполняется (&sigma; &lt; R , 6,5 &lt; 20), устойчивость плоской формы "
      "деформирования обеспечена.<br><br>",
      "Так как максимальный прогиб меньше предельно-допустимого (8,5 &lt; 30), необходимая "
      "жесткость обеспечена.<br><br>"},
     {" < ", " > "}},
    // The slips of spelling and punctuation are mended; formulas carry the decimal comma and the
    // units their superscripts.
    {"WordingMended",
     TwoSpansWithHoles,
     {"Момент инерции, I = b &middot; h&sup3; / 12 = 10 &middot; 30&sup3; / 12 = 22500 "
      "см&#8308;.<br>",
      "М<font size=\"1\"> пред</font> = (0,1) &middot; 1500 &middot; 20 = 1200 кг&middot;м.<br>",
      "I - момент инерции сечения, см&#8308;,<br>",
      "<div align=\"center\">k<font size=\"1\"> пм</font> = 1 + [0,142 &middot; l<font "
      "size=\"1\"> p</font> / h + 1,76 &middot; h / l<font size=\"1\"> p</font> - 1] &middot; "
      "[m&sup2; / (m&sup2; + 1)] , где</div><br>",
      "h, l<font size=\"1\"> p</font> - то же, что и в формуле 23 [1],<br>",
      "Определим максимальное напряжение изгиба &sigma;.<br>",
      "Предельно-допустимый прогиб определяется как доля пролета в соответствии с табл.16 [1] "
      "и табл.Е.1 [3].<br><br>",
      "<div align=\"center\">U = [1 + c &middot; (h / l)&sup2;] &middot; U<font size=\"1\"> "
      "0</font> / k , где</div><br>",
      "k - коэффициент принимаемый равным 1 для балок постоянного сечения,<br>",
      "c - коэффициент, учитывающий влияние деформаций сдвига и определяемый по табл.Г.3 "
      "[1],<br>",
      "U = [1 + 19,2 &middot; (300 / 6000)&sup2;] &middot; 8 / 1 = 8,5 мм.<br>",
      "Определим предельно допустимый прогиб U<font size=\"1\"> пред</font>.<br>",
      "<td width=\"55\" rowspan=\"2\">I, см&#8308;</td>",
      "Согласно требованиям п.6.2 [1], площадь поперечного сечения нетто деревянных элементов "
      "сквозных несущих конструкций (к коим можно отнести балку, ослабленную отверстием) "
      "должна быть не менее 50 см&sup2;, а также не менее 0,5 полной площади сечения брутто при "
      "симметричном ослаблении. Этот пункт можно дополнить требованиями других нормативов "
      "указывающих, что при несимметричном ослаблении площадь поперечного сечения нетто должна "
      "быть не менее 0,67 полной площади брутто.<br><br>",
      "нужно всячески избегать случаев, когда сквозь балку пропускаются какие-либо "
      "коммуникации, если же"},
     {"определется", "принмиаемый", "напряжения изгиба", "Согласно требований", "не симметричном",
      "какие либо", "коэффициент учитывающий", "же что и", "определим предельно", "c примечанием",
      "(0.1)", "0.142", "1.76", "1.13", "0.5 ", "0.67", "см4", "см2", "&sup2]"}},
    {"MaterialNameWithMarkup",
     MaterialNameWithMarkup,
     {"Тип материала Dravolit: &lt;b&gt;B &amp; &quot;C&quot;.<br>", "<td>&lt;i&gt;100</td>"},
     {"<b>B", "<i>"}},
};

// Each case's Name becomes the test suffix, for example
// Variants/ReportFragmentsTest.HoldsAndLacksItsFragments/OneSpanWithoutHoles.
INSTANTIATE_TEST_SUITE_P(Variants, ReportFragmentsTest, ::testing::ValuesIn(FragmentCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The first problem an HTML reader would meet in the text, or nothing: a "<" that opens no tag,
// a ">" outside a tag, an "&" that starts no known character reference, an element closed out of
// order or never closed (br and img have no end tag).
std::string MarkupProblem(const std::string& html) {
    // Elements without an end tag; they are never pushed on the open stack.
    const std::set<std::string> empty = {"br", "img"};
    // The only named references accepted; any other name, or an "&" with no later ";", is
    // reported.
    const std::set<std::string> references = {"lt",   "gt",   "amp",   "quot",  "middot", "le",
                                              "sup2", "sup3", "gamma", "sigma", "phi"};
    // Names of elements opened and not yet closed; a closing tag must match the top of this stack.
    std::vector<std::string> open;
    for (std::size_t i = 0; i < html.size(); ++i) {
        // Up to 40 characters from the current position, quoted in a message so a failure shows
        // where it occurred.
        const std::string near = html.substr(i, 40);
        // Any ">" reached here lies outside a tag, because after each tag the scan jumps past that
        // tag's ">".
        if (html[i] == '>') {
            return "bare '>' at: " + near;
        }
        if (html[i] == '&') {
            const std::size_t end = html.find(';', i);
            // The text between "&" and the next ";". With no ";" it is empty, so it is reported as
            // unknown; "&#8308;" gives "#8308".
            const std::string name = html.substr(i + 1, end == std::string::npos ? 0 : end - i - 1);
            // A numeric reference needs "#" and at least one decimal digit and nothing else, so
            // "&#x…;" forms are rejected.
            const bool numeric = name.size() > 1 && name[0] == '#' &&
                                 name.find_first_not_of("0123456789", 1) == std::string::npos;
            if (!numeric && references.count(name) == 0) {
                return "unknown reference at: " + near;
            }
            // The scan resumes one character after "&", so the reference's letters and ";" pass as
            // plain text.
            continue;
        }
        if (html[i] != '<') {
            continue;
        }
        const std::size_t end = html.find('>', i);
        // i + 1 is at most the string's size, so compare never throws; at the end it compares an
        // empty string and gives false.
        const bool closing = html.compare(i + 1, 1, "/") == 0;
        const std::size_t nameStart = i + (closing ? 2 : 1);
        // Only lowercase letters and digits count as name characters. Because ">" is not one and
        // end exists, nameEnd stops at or before end.
        const std::size_t nameEnd =
            html.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789", nameStart);
        // Rejects a "<" with no ">" after it, a "<" followed at once by a space or a non-name
        // character (as in "< 2160"), and a name followed by anything other than ">" or a space.
        if (end == std::string::npos || nameEnd == nameStart ||
            (html[nameEnd] != '>' && html[nameEnd] != ' ')) {
            return "'<' that opens no tag at: " + near;
        }
        const std::string name = html.substr(nameStart, nameEnd - nameStart);
        if (closing) {
            // A closing tag with nothing open, or not matching the innermost open element, is out
            // of order.
            if (open.empty() || open.back() != name) {
                return "</" + name + "> out of order at: " + near;
            }
            open.pop_back();
        } else if (empty.count(name) == 0) {
            open.push_back(name);
        }
        // Jumps to the tag's ">", attributes included; the loop's ++i then moves past it.
        i = end;
    }
    // When elements stay open, the innermost one is named.
    return open.empty() ? "" : "<" + open.back() + "> never closed";
}

class ReportMarkupTest : public ::testing::TestWithParam<FragmentCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(ReportMarkupTest, IsWellFormedHtml) {
    // Every case's report must scan clean, whatever fragments that case checks.
    EXPECT_EQ(MarkupProblem(ComposeReport(GetParam().Make().Input())), "");
}

INSTANTIATE_TEST_SUITE_P(Variants, ReportMarkupTest, ::testing::ValuesIn(FragmentCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ReportMarkupCheckTest, FindsWhatBrokeEarlierReports) {
    // A bare "<" before a number opens no tag.
    EXPECT_NE(MarkupProblem("<html><body>(1155,6 < 2160)</body></html>"), "");
    // No ";" follows "&sup2", so the reference name is empty and unknown.
    EXPECT_NE(MarkupProblem("<html><body>(h / l)&sup2] </body></html>"), "");
    // The first <tr> is never closed, so the first </tr> closes the second <tr> and </table> then
    // finds the first <tr> still open.
    EXPECT_NE(MarkupProblem("<html><body><table><tr><td>a</td><tr><td>b</td></tr></table>"
                            "</body></html>"),
              "");
    // The two closing tags come in reverse order.
    EXPECT_NE(MarkupProblem("<html><body></html></body>"), "");
    // img and br need no end tag, and "&lt;" and a numeric reference are accepted.
    EXPECT_EQ(MarkupProblem("<html><body><img src=\"picture.jpg\"><br>&lt;&#8308;</body></html>"),
              "");
}

class ReportFrameTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_F(ReportFrameTest, SectionsFollowInTheirOrderBetweenTheOpeningAndClosingTags) {
    // TwoSpansWithHoles is used because only with holes does the report have its "Ослабленные
    // сечения" section.
    const std::string report = ComposeReport(TwoSpansWithHoles().Input());
    const std::string head = "<html><body><div align=\"center\"><font face=\"TimesNewRoman\">"
                             "<h2>Расчет балки Dravolit</h2></font></div><br><b><u>Расчетная "
                             "схема</u></b><br><br><div align=\"center\"><img "
                             "src=\"picture.jpg\"></div><br><b><u>Нагрузки";
    EXPECT_EQ(report.substr(0, head.size()), head);
    const std::string tail =
        "<br>3. СП 20.13330.2011 ''Нагрузки и воздействия''.<br></body></html>";
    // Stops before the subtraction below could wrap around if the report were shorter than the
    // tail.
    ASSERT_GE(report.size(), tail.size());
    EXPECT_EQ(report.substr(report.size() - tail.size()), tail);

    const char* titles[] = {"Расчетная схема",
                            "Нагрузки",
                            "Исходные данные",
                            "Геометрические характеристики",
                            "Прочностные характеристики",
                            "Коэффициенты условий работы",
                            "Расчетные значения прочностных характеристик",
                            "Проверка по моменту",
                            "Проверка по поперечной силе",
                            "Проверка устойчивости плоской формы деформирования",
                            "Проверка по прогибам",
                            "Итоговая сводная таблица",
                            "Опорные реакции",
                            "Ослабленные сечения",
                            "Заключение по расчету",
                            "Список литературы"};
    // Position of the previous title; 0 works for the first title because the report starts with
    // <html>, not a title.
    std::size_t previous = 0;
    for (const char* title : titles) {
        const std::string fragment = std::string("<b><u>") + title + "</u></b><br><br>";
        const std::size_t at = report.find(fragment);
        ASSERT_NE(at, std::string::npos) << title;
        // Each title must come strictly after the one before it.
        EXPECT_GT(at, previous) << title;
        // Searching again from just after the match ensures each title occurs only once.
        EXPECT_EQ(report.find(fragment, at + 1), std::string::npos) << title;
        previous = at;
    }
}

TEST_F(ReportFrameTest, SecondLiteratureEntryNamesTheMaterialStandard) {
    const std::string report = ComposeReport(OneSpan().Input());
    // The designation comes from the same constant the report uses; the test fixes only the
    // wording around it and its place as the second entry, before the third.
    EXPECT_NE(report.find("<br>2. " + std::string(DravolitStandard) +
                          " ''Деревянные конструкции. Многослойный клееный из шпона материал "
                          "Dravolit (Драволит). Общие технические требования''.<br>3. "),
              std::string::npos);
}

TEST_F(ReportFrameTest, ReadsOnlyTheCountedLoadRows) {
    ReportRecords records = OneSpan();
    // A second row is added to the loads table with 99 in one of its cells, so the test can tell
    // whether that row is read.
    records.Loads.AppendRow();
    records.Loads.SetCell(1, 2, "99");
    records.Beam.LoadCount = 5; // more than the table holds: only its real rows are read
    const std::string report = ComposeReport(records.Input());
    EXPECT_NE(report.find("<td>99</td>"), std::string::npos);
    // With the count at 1 only the first row is read, so the 99 must not appear.
    records.Beam.LoadCount = 1;
    EXPECT_EQ(ComposeReport(records.Input()).find("<td>99</td>"), std::string::npos);
}

} // namespace
} // namespace balka
