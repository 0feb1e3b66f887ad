// The read-out's values: the statics' own at the samples and at the loads, the moment's parabola
// and the shear's line between samples, the shear's two sides at a point load and at an inner
// support, a free end without shear, and the deflection line interpolated between its samples.
#include "statics/PointValues.h"

#include "model/Numbers.h"
#include "statics/Statics.h"

#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace balka {
namespace {

using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;
using statics_test::SampleIndex;

class PointValuesTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }

    static TPointValues At(const TBeam& beam, float h, const TBeamCalc* calc = nullptr) {
        const std::optional<TPointValues> values = ValuesAt(beam, calc, h);
        EXPECT_TRUE(values.has_value()) << h;
        return values.value_or(TPointValues{});
    }
};

TEST_F(PointValuesTest, AtASampleTheValuesAreTheStatics) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    RunStatics(beam);
    const TSpan& span = beam.Spans[0];
    const std::size_t k = SampleIndex(span, 1250);
    const TPointValues values = At(beam, 1250);
    EXPECT_EQ(values.M, span.M[k]);
    EXPECT_EQ(values.QLeft, span.QLeft[k]);
    EXPECT_EQ(values.QRight, span.QRight[k]);
    EXPECT_FLOAT_EQ(values.X, 1.25f);
    EXPECT_FALSE(values.Deflection.has_value());
}

// w x (L - x) / 2 and w (L / 2 - x) with w = 100 kg/m, L = 6 m, between the samples 1250, 1300.
TEST_F(PointValuesTest, BetweenSamplesTheMomentIsTheParabola) {
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    RunStatics(beam);
    for (const float h : {1263.0f, 1275.0f, 2990.0f, 3021.5f}) {
        const double x = h * 0.001;
        const TPointValues values = At(beam, h);
        ExpectClose(values.M, 100 * x * (6 - x) / 2);
        ExpectClose(values.QLeft, 100 * (3 - x));
        EXPECT_EQ(values.QLeft, values.QRight);
    }
}

TEST_F(PointValuesTest, AtAPointLoadTheShearHasTwoSides) {
    TBeam beam = MakeBeam({4000}, SupportHinge, SupportHinge);
    AddPointLoad(beam, 0, {1000}, 1300);
    RunStatics(beam);
    const TPointValues values = At(beam, 1300);
    ExpectClose(values.M, 1000 * 1.3 * 2.7 / 4);
    ExpectClose(values.QLeft, 1000 * 2.7 / 4);
    ExpectClose(values.QRight, -1000 * 1.3 / 4);
    EXPECT_EQ(PointValueLines(values),
              (std::vector<std::string>{"x = 1,3 м", "M = 877,5 кг*м", "Q = 675 / -325 кг"}));
}

// A couple of 500 kg*m at the middle of a simple span of 2 m: -C / 2 left of it and C / 2 right
// of it, read as both sides; just beside it the one side, and the shear -C / L on both.
TEST_F(PointValuesTest, AtACoupleTheMomentHasTwoSides) {
    TBeam beam = MakeBeam({2000}, SupportHinge, SupportHinge);
    statics_test::AddCouple(beam, 0, {500}, 1000);
    RunStatics(beam);
    const TPointValues values = At(beam, 1000);
    ExpectClose(values.M, -250);
    ExpectClose(values.MRight, 250);
    EXPECT_EQ(PointValueLines(values),
              (std::vector<std::string>{"x = 1 м", "M = -250 / 250 кг*м", "Q = -250 кг"}));
    const TPointValues left = At(beam, 999);
    ExpectClose(left.M, -249.75);
    EXPECT_EQ(left.M, left.MRight);
    const TPointValues right = At(beam, 1001);
    ExpectClose(right.M, 249.75);
    EXPECT_EQ(right.M, right.MRight);
}

// A couple standing on the support between two spans, at the first one's end or the second one's
// start: the read-out over the support gives both sides either way.
TEST_F(PointValuesTest, AtASupportACoupleOnEitherSpanHasTwoSides) {
    for (const bool onFirst : {true, false}) {
        SCOPED_TRACE(onFirst ? "at the first span's end" : "at the second span's start");
        TBeam beam = MakeBeam({3000, 3000}, SupportHinge, SupportHinge);
        statics_test::AddCouple(beam, onFirst ? 0 : 1, {600}, onFirst ? 3000 : 0);
        RunStatics(beam);
        const TPointValues values = At(beam, 3000);
        EXPECT_FLOAT_EQ(values.MRight - values.M, 600);
    }
}

TEST_F(PointValuesTest, AtAnInnerSupportTheShearIsEachSpans) {
    TBeam beam = MakeBeam({4000, 4000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    AddSpanLoad(beam, 1, {100});
    RunStatics(beam);
    const TPointValues values = At(beam, 4000);
    // w L^2 / 8 over the middle support, 5 w L / 8 on either side.
    ExpectClose(values.M, -200);
    ExpectClose(values.QLeft, -250);
    ExpectClose(values.QRight, 250);
}

TEST_F(PointValuesTest, AFreeEndCarriesNoShear) {
    TBeam beam = MakeBeam({1500, 4000}, SupportFree, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    AddSpanLoad(beam, 1, {100});
    RunStatics(beam);
    const TPointValues end = At(beam, 0);
    EXPECT_EQ(end.QLeft, 0.0f);
    EXPECT_EQ(end.QRight, 0.0f);
    // Halfway out along the overhang: -w x^2 / 2 and -w x from the free end.
    const TPointValues inside = At(beam, 25);
    ExpectClose(inside.M, -100 * 0.025 * 0.025 / 2);
    ExpectClose(inside.QLeft, -100 * 0.025);

    // So does its envelope, with the loads temporary and their arrangements taken.
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = false;
    }
    beam.Patterning = true;
    RunStatics(beam);
    const TPointValues arranged = At(beam, 0);
    ASSERT_TRUE(arranged.QRange.has_value());
    EXPECT_EQ(arranged.QRange->Max, 0.0f);
    EXPECT_EQ(arranged.QRange->Min, 0.0f);
}

TEST_F(PointValuesTest, TheDeflectionIsReadOffItsLine) {
    TBeam beam = MakeBeam({1000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    RunStatics(beam);
    TBeamCalc calc;
    calc.SpanCalcs.resize(1);
    for (std::size_t k = 0; k < beam.Spans[0].SampleX.size(); ++k) {
        calc.SpanCalcs[0].DeflectionLine.push_back(static_cast<float>(k));
    }
    EXPECT_EQ(*At(beam, 100, &calc).Deflection, 2.0f);
    EXPECT_FLOAT_EQ(*At(beam, 110, &calc).Deflection, 2.2f);
    // A line that does not match the samples is no line of this beam.
    calc.SpanCalcs[0].DeflectionLine.pop_back();
    EXPECT_FALSE(At(beam, 110, &calc).Deflection.has_value());
}

// Two equal spans under a temporary w: the envelope at a sample is the statics' own envelope,
// linear between samples, and the lines name both edges.
TEST_F(PointValuesTest, WithTheArrangementsTheEnvelopesAreRead) {
    TBeam beam = MakeBeam({6000, 6000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    AddSpanLoad(beam, 1, {100});
    for (TSpan& span : beam.Spans) {
        span.Loads.back().Permanent = false;
    }
    beam.Patterning = true;
    RunStatics(beam);
    const TSpan& span = beam.Spans[0];
    const TSpanEnvelope& e = span.Envelope;
    const std::size_t k = SampleIndex(span, 2500);
    TBeamCalc calc;
    calc.SpanCalcs.resize(2);
    for (std::size_t i = 0; i < 2; ++i) {
        for (std::size_t j = 0; j < beam.Spans[i].SampleX.size(); ++j) {
            calc.SpanCalcs[i].DeflectionLine.push_back(static_cast<float>(j));
            calc.SpanCalcs[i].DeflectionLineMin.push_back(-static_cast<float>(j));
        }
    }

    const TPointValues atSample = At(beam, 2500, &calc);
    ASSERT_TRUE(atSample.MRange && atSample.QRange && atSample.DeflectionRange);
    EXPECT_EQ(atSample.MRange->Max, e.MMax[k]);
    EXPECT_EQ(atSample.MRange->Min, e.MMin[k]);
    EXPECT_EQ(atSample.QRange->Max, e.QMax[k]);
    EXPECT_EQ(atSample.QRange->Min, e.QMin[k]);
    // One span loaded: 0,0957 wL2 at most, more than the 9/128 wL2 of both loaded.
    EXPECT_GT(atSample.MRange->Max, atSample.M);
    EXPECT_EQ(atSample.DeflectionRange->Max, static_cast<float>(k));
    EXPECT_EQ(atSample.DeflectionRange->Min, -static_cast<float>(k));

    const int32_t next = span.SampleX[k + 1];
    const float h = (2500.0f + static_cast<float>(next)) / 2;
    const TPointValues between = At(beam, h, &calc);
    ASSERT_TRUE(between.MRange.has_value());
    EXPECT_FLOAT_EQ(between.MRange->Max, (e.MMax[k] + e.MMax[k + 1]) / 2);
    EXPECT_FLOAT_EQ(between.QRange->Min, (e.QMin[k] + e.QMin[k + 1]) / 2);
    EXPECT_FLOAT_EQ(between.DeflectionRange->Max, static_cast<float>(k) + 0.5f);

    const std::vector<std::string> lines = PointValueLines(atSample);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "x = 2,5 м");
    EXPECT_EQ(lines[1], "Mmax = " + FormatCompact(e.MMax[k]) + " кг*м");
    EXPECT_EQ(lines[2], "Mmin = " + FormatCompact(e.MMin[k]) + " кг*м");
    EXPECT_EQ(lines[3].rfind("Qmax = ", 0), 0u);
    EXPECT_EQ(lines[4].rfind("Qmin = ", 0), 0u);
    EXPECT_EQ(lines[5], "Umax = " + FormatCompact(static_cast<float>(k)) + " мм");
    EXPECT_EQ(lines[6], "Umin = " + FormatCompact(-static_cast<float>(k)) + " мм");

    // Over the inner support the shear's envelope takes both sides, as Q does.
    const TSpanEnvelope& right = beam.Spans[1].Envelope;
    const TPointValues support = At(beam, 6000, &calc);
    EXPECT_EQ(support.QRange->Max, std::max(e.QMax.back(), right.QMax.front()));
    EXPECT_EQ(support.QRange->Min, std::min(e.QMin.back(), right.QMin.front()));
    EXPECT_GT(support.QRange->Max, 0);
    EXPECT_LT(support.QRange->Min, 0);

    // Without the choice the envelopes are gone and the lines are the single values.
    beam.Patterning = false;
    RunStatics(beam);
    const TPointValues plain = At(beam, 2500, &calc);
    EXPECT_FALSE(plain.MRange || plain.QRange || plain.DeflectionRange);
    EXPECT_EQ(PointValueLines(plain)[1].rfind("M = ", 0), 0u);
}

TEST_F(PointValuesTest, NothingOffTheBeamOrWithoutStatics) {
    TBeam beam = MakeBeam({4000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    EXPECT_FALSE(ValuesAt(beam, nullptr, 100).has_value());
    RunStatics(beam);
    EXPECT_FALSE(ValuesAt(beam, nullptr, -1).has_value());
    EXPECT_FALSE(ValuesAt(beam, nullptr, 4000.5f).has_value());
    EXPECT_TRUE(ValuesAt(beam, nullptr, 4000).has_value());
}

} // namespace
} // namespace balka
