// Loads that vary linearly along the span (kind 5): textbook values of triangles and trapezoids
// (simple span, fixed ends, propped span, cantilever), a trapezoid against a uniform load plus a
// triangle, and beams of every span type, sloped and horizontal, against an independent finite
// element solution in double precision.
#include "statics/DeflectionLine.h"
#include "statics/Deflections.h"
#include "statics/LoadArrangements.h"
#include "statics/SpanTerms.h"
#include "statics/Statics.h"
#include "statics/SupportReactions.h"

#include "ReferenceSolver.h"
#include "StaticsTestBeam.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace balka {
namespace {

using statics_test::AddPartLoad;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::AddTrapezoidLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;
using statics_test::ReferenceBeam;

constexpr double kSqrt3 = 1.7320508075688772;

// E I times the deflections, as the selection computes them once for every section.
TBeamCalc DeflectionNumerators(TBeam& beam) {
    TBeamCalc calc;
    calc.SpanCalcs.assign(beam.Spans.size(), TSpanCalc{});
    RecordingMessageSink messages;
    ComputeDeflectionNumerators(beam, calc, TDeflectionLoads::ShortTerm, messages);
    return calc;
}

class TrapezoidLoadTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_F(TrapezoidLoadTest, SimplySupportedTriangleTakesItsLargestMomentAtLOverRootThree) {
    const double w = 1000;
    const double L = 6;
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddTrapezoidLoad(beam, 0, {0}, static_cast<float>(w), 0, 6000);
    RunStatics(beam);
    const TSpan& span = beam.Spans[0];
    ExpectClose(span.RA0, w * L / 6);
    ExpectClose(span.RB0, w * L / 3);
    // The zero of the shear lies between samples; the quadratic puts it at L / sqrt(3).
    EXPECT_NEAR(span.XMax, 1000 * L / kSqrt3, 1);
    ExpectClose(span.MMax, w * L * L / (9 * kSqrt3));
    ExpectClose(beam.MaxAbsM, w * L * L / (9 * kSqrt3));
    ExpectClose(beam.MaxAbsQ, w * L / 3);

    // y = w x (7 L^4 - 10 L^2 x^2 + 3 x^4) / (360 L E I), largest at x = L sqrt(1 - sqrt(8/15)).
    const TBeamCalc calc = DeflectionNumerators(beam);
    const double x = L * std::sqrt(1 - std::sqrt(8.0 / 15));
    const double largest =
        w * x * (7 * std::pow(L, 4) - 10 * L * L * x * x + 3 * std::pow(x, 4)) / (360 * L);
    ExpectClose(calc.SpanCalcs[0].DeflectionNumerator, largest);
    EXPECT_NEAR(calc.SpanCalcs[0].MaxDeflectionX, x, 1e-3);
}

TEST_F(TrapezoidLoadTest, FallingTriangleMirrorsTheRisingOne) {
    const double w = 1000;
    const double L = 6;
    TBeam beam = MakeBeam({6000}, SupportHinge, SupportHinge);
    AddTrapezoidLoad(beam, 0, {static_cast<float>(w)}, 0, 0, 6000);
    RunStatics(beam);
    const TSpan& span = beam.Spans[0];
    ExpectClose(span.RA0, w * L / 3);
    ExpectClose(span.RB0, w * L / 6);
    EXPECT_NEAR(span.XMax, 1000 * (L - L / kSqrt3), 1);
    ExpectClose(span.MMax, w * L * L / (9 * kSqrt3));
}

struct EndMomentCase {
    const char* Name;
    int32_t Left;
    int32_t Right;
    float F;   // at the left end
    float F2;  // at the right end
    double MA; // times w L^2
    double MB;
};

void PrintTo(const EndMomentCase& c, std::ostream* out) {
    *out << c.Name;
}

class TriangleEndMomentTest : public ::testing::TestWithParam<EndMomentCase> {};

TEST_P(TriangleEndMomentTest, MatchTheTextbook) {
    const EndMomentCase& c = GetParam();
    const double w = 1200;
    const double L = 5;
    TBeam beam = MakeBeam({5000}, c.Left, c.Right);
    AddTrapezoidLoad(beam, 0, {c.F * static_cast<float>(w)}, c.F2 * static_cast<float>(w), 0, 5000);
    RunStatics(beam);
    ExpectClose(beam.Spans[0].MA, c.MA * w * L * L);
    ExpectClose(beam.Spans[0].MB, c.MB * w * L * L);
}

INSTANTIATE_TEST_SUITE_P(
    FullTriangles, TriangleEndMomentTest,
    ::testing::Values(
        // Both ends fixed: wL^2/30 at the end where the load is 0, wL^2/20 where it is w.
        EndMomentCase{"FixedRising", SupportFixed, SupportFixed, 0, 1, -1.0 / 30, -1.0 / 20},
        EndMomentCase{"FixedFalling", SupportFixed, SupportFixed, 1, 0, -1.0 / 20, -1.0 / 30},
        // Fixed and pinned: wL^2/15 with the load's peak at the fixed end, 7wL^2/120 with it at
        // the pin.
        EndMomentCase{"ProppedPeakAtTheFixedEnd", SupportFixed, SupportHinge, 1, 0, -1.0 / 15, 0},
        EndMomentCase{"ProppedPeakAtThePin", SupportFixed, SupportHinge, 0, 1, -7.0 / 120, 0},
        EndMomentCase{"ProppedMirrored", SupportHinge, SupportFixed, 1, 0, 0, -7.0 / 120},
        // A cantilever held at the left: the resultant wL/2 at L/3 or 2L/3 from the support.
        EndMomentCase{"CantileverPeakAtTheSupport", SupportFixed, SupportFree, 1, 0, -1.0 / 6, 0},
        EndMomentCase{"CantileverPeakAtTheFreeEnd", SupportFixed, SupportFree, 0, 1, -1.0 / 3, 0},
        EndMomentCase{"CantileverHeldAtTheRight", SupportFree, SupportFixed, 1, 0, 0, -1.0 / 3}),
    [](const ::testing::TestParamInfo<EndMomentCase>& info) { return info.param.Name; });

TEST_F(TrapezoidLoadTest, CantileverTipDeflectionsOfTriangles) {
    const double w = 800;
    const double L = 2.5;
    // Peak at the held end: w L^4 / 30; peak at the free end: 11 w L^4 / 120.
    TBeam falling = MakeBeam({2500}, SupportFixed, SupportFree);
    AddTrapezoidLoad(falling, 0, {static_cast<float>(w)}, 0, 0, 2500);
    RunStatics(falling);
    ExpectClose(DeflectionNumerators(falling).SpanCalcs[0].DeflectionNumerator,
                w * std::pow(L, 4) / 30);
    TBeam rising = MakeBeam({2500}, SupportFixed, SupportFree);
    AddTrapezoidLoad(rising, 0, {0}, static_cast<float>(w), 0, 2500);
    RunStatics(rising);
    ExpectClose(DeflectionNumerators(rising).SpanCalcs[0].DeflectionNumerator,
                11 * w * std::pow(L, 4) / 120);
    ExpectClose(rising.Spans[0].QLeft.front(), w * L / 2);
}

// The tolerance of two computations of one beam in floats: 1e-5 of the largest value.
void ExpectSameSeries(const std::vector<float>& actual, const std::vector<float>& expected,
                      double scale) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t j = 0; j < actual.size(); ++j) {
        EXPECT_NEAR(actual[j], expected[j], 1e-5 * scale) << "sample " << j;
    }
}

TEST_F(TrapezoidLoadTest, TrapezoidIsAUniformLoadPlusATriangle) {
    const auto build = [](bool asOneTrapezoid) {
        TBeam beam = MakeBeam({4000, 5500, 3000}, SupportHinge, SupportFixed);
        AddSpanLoad(beam, 0, {150});
        if (asOneTrapezoid) {
            AddTrapezoidLoad(beam, 1, {100}, 300, 500, 2500);
        } else {
            AddPartLoad(beam, 1, {100}, 500, 2500);
            AddTrapezoidLoad(beam, 1, {0}, 200, 500, 2500);
        }
        AddPointLoad(beam, 2, {400}, 1200);
        RunStatics(beam);
        return beam;
    };
    TBeam trapezoid = build(true);
    TBeam sum = build(false);
    const double m = sum.MaxAbsM;
    const double q = sum.MaxAbsQ;
    ExpectClose(trapezoid.MaxAbsM, m);
    ExpectClose(trapezoid.MaxAbsQ, q);
    for (std::size_t i = 0; i < sum.Spans.size(); ++i) {
        SCOPED_TRACE("span " + std::to_string(i + 1));
        const TSpan& a = trapezoid.Spans[i];
        const TSpan& b = sum.Spans[i];
        EXPECT_NEAR(a.MA, b.MA, 1e-5 * m);
        EXPECT_NEAR(a.MB, b.MB, 1e-5 * m);
        EXPECT_EQ(a.SampleX, b.SampleX);
        ExpectSameSeries(a.M, b.M, m);
        ExpectSameSeries(a.QLeft, b.QLeft, q);
        ExpectSameSeries(a.QRight, b.QRight, q);
        EXPECT_NEAR(a.XMax, b.XMax, 1);
        EXPECT_NEAR(a.MMax, b.MMax, 1e-5 * m);
    }
    const TSupportReactions ra = ComputeSupportReactions(trapezoid);
    const TSupportReactions rb = ComputeSupportReactions(sum);
    ASSERT_EQ(ra.Supports.size(), rb.Supports.size());
    EXPECT_TRUE(ra.Balanced);
    for (std::size_t k = 0; k < ra.Supports.size(); ++k) {
        ExpectClose(ra.Supports[k].Design, rb.Supports[k].Design);
    }
    const TBeamCalc da = DeflectionNumerators(trapezoid);
    const TBeamCalc db = DeflectionNumerators(sum);
    for (std::size_t i = 0; i < sum.Spans.size(); ++i) {
        ExpectClose(da.SpanCalcs[i].DeflectionNumerator, db.SpanCalcs[i].DeflectionNumerator);
    }
}

// Where the reference has a sample: at its share of the span, whose length along the slope is
// rounded to whole millimetres apart from the horizontal one, or, under a point load, where the
// reference has that load, so that both count it on the same side.
double SampleOnSlope(const TSpan& span, int32_t h) {
    for (const TLoad& load : span.Loads) {
        if (load.Type == LoadPoint && load.Start == h) {
            return load.SlopeStart * 0.001;
        }
    }
    return span.SlopeLength * 0.001 * h / span.Length;
}

// Every result of the statics against the independent solution: the support moments, the moment
// and the shears at every sample, the span extreme (against the reference's own extreme near it),
// the reactions, the deflections and the deflected shape at every sample, each within 0,5 % of the
// largest value of its kind.
void ExpectMatchesReference(TBeam& beam) {
    RunStatics(beam);
    const ReferenceBeam reference(beam);
    const float c = SlopeCosine(beam.SlopeAngle);
    const double mScale = std::max(1.0, static_cast<double>(beam.MaxAbsM));
    const double qScale = std::max(1.0, static_cast<double>(beam.MaxAbsQ));
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        SCOPED_TRACE("span " + std::to_string(i + 1));
        const TSpan& span = beam.Spans[i];
        const double start = reference.SpanStart(i);
        const double L = span.SlopeLength * 0.001;
        EXPECT_NEAR(span.MA, reference.Moment(start), 5e-3 * mScale);
        EXPECT_NEAR(span.MB, reference.Moment(start + L), 5e-3 * mScale);
        const std::size_t last = span.SampleX.size() - 1;
        for (std::size_t j = 0; j <= last; ++j) {
            const double x = start + SampleOnSlope(span, span.SampleX[j]);
            EXPECT_NEAR(span.M[j], reference.Moment(x), 5e-3 * mScale) << "at " << span.SampleX[j];
            if (j < last) {
                EXPECT_NEAR(span.QRight[j], reference.Shear(x, true), 5e-3 * qScale)
                    << "at " << span.SampleX[j];
            }
            if (j > 0) {
                EXPECT_NEAR(span.QLeft[j], reference.Shear(x, false), 5e-3 * qScale)
                    << "at " << span.SampleX[j];
            }
        }
        if (span.XMax > 0 && span.XMax < span.Length) {
            // The reference's extreme within 60 mm of the program's, scanned every 0,1 mm.
            const double at = start + L * span.XMax / span.Length;
            double extreme = reference.Moment(at);
            for (double x = at - 0.06; x <= at + 0.06; x += 1e-4) {
                if (x > start && x < start + L &&
                    std::fabs(reference.Moment(x)) > std::fabs(extreme)) {
                    extreme = reference.Moment(x);
                }
            }
            EXPECT_NEAR(span.MMax, extreme, 5e-3 * mScale);
        }
    }

    const TSupportReactions reactions = ComputeSupportReactions(beam);
    EXPECT_TRUE(reactions.Balanced);
    double rScale = 1;
    for (const TSupportReaction& support : reactions.Supports) {
        rScale = std::max(rScale, std::fabs(static_cast<double>(support.Design)));
    }
    for (const TSupportReaction& support : reactions.Supports) {
        // Reactions are vertical: the reference's across the axis, divided by the cosine.
        double sum = 0;
        int32_t x = 0;
        for (std::size_t i = 0; i <= beam.Spans.size(); ++i) {
            if (x == support.X) {
                sum = reference.Reaction(reference.SpanStart(i)) / c;
                break;
            }
            x += i < beam.Spans.size() ? beam.Spans[i].Length : 0;
        }
        EXPECT_NEAR(support.Design, sum, 5e-3 * rScale) << "support at " << support.X;
    }

    // The deflections take the normative loads: the reference of the beam as they leave it.
    const TBeamCalc calc = DeflectionNumerators(beam);
    const ReferenceBeam normative(beam);
    double vScale = 0;
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        vScale = std::max(vScale, normative.LargestDeflection(i));
    }
    const std::size_t n = beam.Spans.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TSpan& span = beam.Spans[i];
        double expected = normative.LargestDeflection(i);
        if (span.Type == SpanOverhangLeft) {
            expected = std::fabs(normative.Deflection(normative.SpanStart(i)));
        } else if (span.Type == SpanOverhangRight) {
            expected = std::fabs(normative.Deflection(normative.SpanStart(i + 1)));
        }
        EXPECT_NEAR(calc.SpanCalcs[i].DeflectionNumerator, expected, 5e-3 * vScale + 1e-6)
            << "deflection of span " << i + 1;
    }

    // The deflected shape at every sample of the spans it is drawn for.
    TDeflectionRun run;
    run.Mode = TDeflectionMode::Selection;
    const std::vector<std::vector<float>> lines =
        BendingDeflectionLines(beam, TDeflectionLoads::ShortTerm, run);
    ASSERT_EQ(lines.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        const TSpan& span = beam.Spans[i];
        if (lines[i].empty()) {
            continue;
        }
        ASSERT_EQ(lines[i].size(), span.SampleX.size());
        const double L = span.SlopeLength * 0.001;
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            const double x = normative.SpanStart(i) + L * span.SampleX[j] / span.Length;
            EXPECT_NEAR(lines[i][j], normative.Deflection(x), 5e-3 * vScale + 1e-6)
                << "deflected shape of span " << i + 1 << " at " << span.SampleX[j];
        }
    }
}

TEST_F(TrapezoidLoadTest, SlopedBeamMatchesTheReference) {
    TBeam beam = MakeBeam({4200, 3600}, SupportHinge, SupportHinge, 30);
    AddTrapezoidLoad(beam, 0, {120, 1.2f}, 360, 600, 3000);
    AddTrapezoidLoad(beam, 1, {0, 1.1f}, 250, 0, 3600);
    // Along the slope a per-horizontal-metre load acts with cos^2 of its value.
    const float c = SlopeCosine(beam.SlopeAngle);
    EXPECT_FLOAT_EQ(beam.Spans[0].Loads[0].NormalEndValue, c * c * 360 * 1.2f);
    ExpectMatchesReference(beam);
}

TEST_F(TrapezoidLoadTest, CantileversMatchTheReference) {
    TBeam single = MakeBeam({2800}, SupportFixed, SupportFree);
    AddTrapezoidLoad(single, 0, {300}, 50, 400, 2100);
    ExpectMatchesReference(single);
    TBeam overhangs = MakeBeam({1200, 4500, 1500}, SupportFree, SupportFree);
    AddTrapezoidLoad(overhangs, 0, {400}, 0, 0, 1200);
    AddSpanLoad(overhangs, 1, {200});
    AddTrapezoidLoad(overhangs, 2, {100}, 500, 300, 1200);
    ExpectMatchesReference(overhangs);
}

class RandomTrapezoidBeamTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

// A beam of one to four spans on random supports that can carry load, with random loads of every
// kind, at least one trapezoid or triangle on every span; every fourth beam sloped.
TBeam RandomBeam(int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    const auto uniform = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const auto pick = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    const int spans = pick(1, 4);
    int32_t left = pick(1, 3);
    int32_t right = pick(1, 3);
    if (spans == 1 && (left == SupportFree || right == SupportFree)) {
        // A single span with a free end must be held by a fixed end at the other.
        (left == SupportFree ? right : left) = SupportFixed;
    }
    if (spans == 2 && left == SupportFree && right == SupportFree) {
        right = SupportHinge;
    }
    std::vector<int32_t> lengths;
    for (int i = 0; i < spans; ++i) {
        lengths.push_back(static_cast<int32_t>(uniform(1500, 7000)));
    }
    const float slope = seed % 4 == 3 ? static_cast<float>(uniform(5, 40)) : 0.0f;
    TBeam beam = MakeBeam(lengths, left, right, slope);
    for (int i = 0; i < spans; ++i) {
        const int32_t length = beam.Spans[static_cast<std::size_t>(i)].Length;
        const int loads = pick(1, 3);
        for (int k = 0; k < loads; ++k) {
            const int32_t start = pick(0, length / 2);
            const int32_t size = pick(200, length - start);
            const float a = static_cast<float>(uniform(0, 500));
            const float b = static_cast<float>(uniform(0, 500));
            const float yf = static_cast<float>(uniform(1, 1.4));
            switch (k == 0 ? 0 : pick(0, 3)) {
            case 0:
                // Every third one a triangle.
                AddTrapezoidLoad(beam, i, {pick(0, 2) == 0 ? 0.0f : a + 10, yf}, b + 10, start,
                                 size);
                break;
            case 1:
                AddPartLoad(beam, i, {a + 10, yf}, start, size);
                break;
            case 2:
                AddPointLoad(beam, i, {a * 4 + 10, yf}, std::max(start, 1));
                break;
            default:
                AddSpanLoad(beam, i, {b + 10, yf});
                break;
            }
        }
    }
    return beam;
}

TEST_P(RandomTrapezoidBeamTest, MatchesTheReference) {
    TBeam beam = RandomBeam(GetParam());
    ASSERT_FALSE(CannotCarryLoad(beam));
    ExpectMatchesReference(beam);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomTrapezoidBeamTest, ::testing::Range(1, 41));

// Temporary trapezoids on three spans beside permanent loads (a permanent trapezoid among them):
// the envelope at every sample and the reactions' extremes are those of a brute force over the
// eight arrangements, each solved with the absent trapezoids left out.
TEST_F(TrapezoidLoadTest, TemporaryTrapezoidsTakePartInTheArrangements) {
    const auto build = [](const std::vector<bool>& loaded) {
        TBeam beam = MakeBeam({5000, 4000, 5000}, SupportHinge, SupportHinge);
        for (int i = 0; i < 3; ++i) {
            AddSpanLoad(beam, i, {50});
            beam.Spans[static_cast<std::size_t>(i)].Loads.back().Permanent = true;
        }
        AddTrapezoidLoad(beam, 1, {80}, 0, 0, 4000);
        beam.Spans[1].Loads.back().Permanent = true;
        const int32_t lengths[] = {5000, 4000, 5000};
        for (int i = 0; i < 3; ++i) {
            if (loaded.empty() || loaded[static_cast<std::size_t>(i)]) {
                AddTrapezoidLoad(beam, i, {0, 1.2f}, 400, 0, lengths[i]);
                beam.Spans[static_cast<std::size_t>(i)].Loads.back().Permanent = false;
            }
        }
        return beam;
    };
    TBeam beam = build({});
    beam.Patterning = true;
    RunStatics(beam);
    ASSERT_TRUE(UsesArrangements(beam));
    const TSupportReactions reactions = ComputeSupportReactions(beam);

    std::vector<TBeam> arrangements;
    for (int mask = 0; mask < 8; ++mask) {
        TBeam each = build({(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0});
        RunStatics(each);
        arrangements.push_back(each);
    }
    const double scale = beam.MaxAbsM;
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        const TSpan& span = beam.Spans[i];
        ASSERT_EQ(span.Envelope.MMax.size(), span.SampleX.size());
        for (std::size_t k = 0; k < span.SampleX.size(); ++k) {
            double largest = -1e30;
            double smallest = 1e30;
            for (const TBeam& each : arrangements) {
                largest = std::max(largest, static_cast<double>(each.Spans[i].M[k]));
                smallest = std::min(smallest, static_cast<double>(each.Spans[i].M[k]));
            }
            EXPECT_NEAR(span.Envelope.MMax[k], largest, 1e-4 * scale) << "span " << i + 1;
            EXPECT_NEAR(span.Envelope.MMin[k], smallest, 1e-4 * scale) << "span " << i + 1;
        }
    }
    for (std::size_t s = 0; s < reactions.Supports.size(); ++s) {
        double largest = -1e30;
        double smallest = 1e30;
        for (const TBeam& each : arrangements) {
            const double r = ComputeSupportReactions(each).Supports[s].Design;
            largest = std::max(largest, r);
            smallest = std::min(smallest, r);
        }
        ExpectClose(reactions.Supports[s].DesignMax, largest);
        ExpectClose(reactions.Supports[s].DesignMin, smallest);
    }
}

} // namespace
} // namespace balka
