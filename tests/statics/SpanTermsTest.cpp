// Span types from the end supports, and the textbook fixed-end and cantilever moments, stiffness
// coefficients and simple reactions of single spans.
#include "statics/SpanTerms.h"

#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace balka {
namespace {

using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;

// One row of the span-type table: a beam of spanCount spans of 3000 mm each, its two end supports,
// and the type expected of each span from left to right.
struct TypeCase {
    const char* name;
    int spanCount;
    int32_t left;
    int32_t right;
    std::vector<int32_t> types;
};

// Google Test uses this overload to show a parameter in test output; printing only the case name
// keeps a failing row readable.
void PrintTo(const TypeCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassifySpansTest : public ::testing::TestWithParam<TypeCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

// Nodes must be built before the spans can be classified. With n spans there are n + 1 nodes and n
// - 1 inner supports. The whole list of types is compared at once, so both the order and the count
// must match. For example, "TwoSpansHinged" expects hinge-restrained and then restrained-hinge,
// because the inner node restrains both spans.
TEST_P(ClassifySpansTest, TypesFollowTheEndNodes) {
    const TypeCase& c = GetParam();
    TBeam beam = MakeBeam(std::vector<int32_t>(static_cast<std::size_t>(c.spanCount), 3000), c.left,
                          c.right);
    BuildNodes(beam);
    ClassifySpans(beam);
    // ASSERT rather than EXPECT, so that a wrong node count ends the case before the other checks
    // run.
    ASSERT_EQ(beam.Nodes.size(), static_cast<std::size_t>(c.spanCount) + 1);
    EXPECT_EQ(beam.InnerSupportCount, c.spanCount - 1);
    std::vector<int32_t> types;
    for (const TSpan& span : beam.Spans) {
        types.push_back(span.Type);
    }
    EXPECT_EQ(types, c.types);
}

// The last argument names each instance after its case, so every name must be unique and made only
// of letters, digits and underscores. A hinge facing a free end, or two free ends, leaves the span
// untyped. The three-span row puts overhangs at both free ends and a span restrained at both ends
// between them.
INSTANTIATE_TEST_SUITE_P(
    EndSupports, ClassifySpansTest,
    ::testing::Values(TypeCase{"HingeHinge", 1, SupportHinge, SupportHinge, {SpanHingeHinge}},
                      TypeCase{"FixedFixed", 1, SupportFixed, SupportFixed, {SpanRestrainedBoth}},
                      TypeCase{"FixedHinge", 1, SupportFixed, SupportHinge, {SpanRestrainedHinge}},
                      TypeCase{"HingeFixed", 1, SupportHinge, SupportFixed, {SpanHingeRestrained}},
                      TypeCase{"FixedFree", 1, SupportFixed, SupportFree, {SpanOverhangRight}},
                      TypeCase{"FreeFixed", 1, SupportFree, SupportFixed, {SpanOverhangLeft}},
                      TypeCase{"HingeFreeHasNoType", 1, SupportHinge, SupportFree, {SpanUntyped}},
                      TypeCase{"FreeFreeHasNoType", 1, SupportFree, SupportFree, {SpanUntyped}},
                      TypeCase{"TwoSpansHinged",
                               2,
                               SupportHinge,
                               SupportHinge,
                               {SpanHingeRestrained, SpanRestrainedHinge}},
                      TypeCase{"ThreeSpansFreeEnds",
                               3,
                               SupportFree,
                               SupportFree,
                               {SpanOverhangLeft, SpanRestrainedBoth, SpanOverhangRight}}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return info.param.name; });

// One span of 6 m; w = 100 kg/m over it or P = 1000 kg at a given place.
struct TermsCase {
    const char* name;
    int32_t left;
    int32_t right;
    bool pointLoad;
    int32_t pointAtMm;
    double expectedML;         // kg*m, left load moment
    double expectedMR;         // kg*m, right load moment
    // Stiffness coefficients for L = 6 m. Fixed at both ends gives 4/L near and 2/L far at the
    // left end, negated at the right end. Fixed-hinge keeps only 3/L, at the fixed end. Overhangs
    // and simple spans give zeros.
    double kLL, kLR, kRL, kRR; // 1/m
};

void PrintTo(const TermsCase& c, std::ostream* os) {
    *os << c.name;
}

class SpanTermsTest : public ::testing::TestWithParam<TermsCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

// Only span 0 is computed, after nodes and types exist. Its left load moment is read from node 0's
// MLeft0 and its right from node 1's MRight0. All four stiffnesses are read from node 0.
TEST_P(SpanTermsTest, GivesTheTextbookEndMoments) {
    const TermsCase& c = GetParam();
    TBeam beam = MakeBeam({6000}, c.left, c.right);
    if (c.pointLoad) {
        AddPointLoad(beam, 0, {1000}, c.pointAtMm);
    } else {
        AddSpanLoad(beam, 0, {100});
    }
    BuildNodes(beam);
    ClassifySpans(beam);
    ComputeSpanTerms(beam, 0);
    ExpectClose(beam.Nodes[0].MLeft0, c.expectedML);
    ExpectClose(beam.Nodes[1].MRight0, c.expectedMR);
    ExpectClose(beam.Nodes[0].KLL, c.kLL);
    ExpectClose(beam.Nodes[0].KLR, c.kLR);
    ExpectClose(beam.Nodes[0].KRL, c.kRL);
    ExpectClose(beam.Nodes[0].KRR, c.kRR);
}

// w L^2 / 12 = 300, w L^2 / 8 = 450, w L^2 / 2 = 1800, P L / 8 = 750, P L = 6000.
INSTANTIATE_TEST_SUITE_P(
    SingleSpans, SpanTermsTest,
    ::testing::Values(
        TermsCase{"FixedBothUniform", SupportFixed, SupportFixed, false, 0, -300, -300, 4.0 / 6,
                  2.0 / 6, -2.0 / 6, -4.0 / 6},
        TermsCase{"FixedBothCentralPoint", SupportFixed, SupportFixed, true, 3000, -750, -750,
                  4.0 / 6, 2.0 / 6, -2.0 / 6, -4.0 / 6},
        TermsCase{"FixedHingeUniform", SupportFixed, SupportHinge, false, 0, -450, 0, 3.0 / 6, 0, 0,
                  0},
        // P a b (L + b) / (2 L^2) with a = 2, b = 4: 1000 * 8 * 10 / 72.
        TermsCase{"FixedHingePoint", SupportFixed, SupportHinge, true, 2000, -1000.0 * 80 / 72, 0,
                  3.0 / 6, 0, 0, 0},
        TermsCase{"HingeFixedUniform", SupportHinge, SupportFixed, false, 0, 0, -450, 0, 0, 0,
                  -3.0 / 6},
        TermsCase{"OverhangRightUniform", SupportFixed, SupportFree, false, 0, -1800, 0, 0, 0, 0,
                  0},
        TermsCase{"OverhangRightPointAtFreeEnd", SupportFixed, SupportFree, true, 6000, -6000, 0, 0,
                  0, 0, 0},
        TermsCase{"OverhangLeftUniform", SupportFree, SupportFixed, false, 0, 0, -1800, 0, 0, 0, 0},
        TermsCase{"OverhangLeftPointAtFreeEnd", SupportFree, SupportFixed, true, 0, 0, -6000, 0, 0,
                  0, 0},
        TermsCase{"SimplySupported", SupportHinge, SupportHinge, false, 0, 0, 0, 0, 0, 0, 0}),
    [](const ::testing::TestParamInfo<TermsCase>& info) { return info.param.name; });

class SpanTermsEdgeTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_F(SpanTermsEdgeTest, OddLengthLoadActsAtItsExactCentre) {
    // 1001 mm of load from 0: the centre lies at 500,5 mm, not at 500 mm.
    TBeam beam = MakeBeam({6000}, SupportFixed, SupportHinge);
    statics_test::AddPartLoad(beam, 0, {100}, 0, 1001);
    BuildNodes(beam);
    ClassifySpans(beam);
    ComputeSpanTerms(beam, 0);
    // Here a is the load's centre in metres (half of 1,001 m), b is the distance from that centre
    // to the hinged end, and c is the loaded length.
    const double L = 6, a = 0.5005, b = L - a, c = 1.001, w = 100;
    // A tolerance of 1e-3 separates this value from the one with the centre at 500 mm; the two
    // differ by about 0,038.
    const double ML = -(w * a * b * c * (L + b - c * c / (4 * a)) / (2 * L * L));
    // -42,0903 kg*m; the centre taken at 500 mm gave -42,0521.
    EXPECT_NEAR(beam.Nodes[0].MLeft0, ML, 1e-3);
}

// 100 kg/m over 12,345 m: 617,25 kg at each end, not 617,3 and 617,2 from a centre 0,5 mm left.
TEST_F(SpanTermsEdgeTest, OddLengthSpanSharesItsUniformLoadEqually) {
    // The total load is 100 x 12,345 = 1234,5 kg, so each end takes half: 617,25 kg. Simple
    // reactions need neither nodes nor span types, so neither is built here.
    TBeam beam = MakeBeam({12345}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    ComputeSimpleReactions(beam);
    EXPECT_NEAR(beam.Spans[0].RA0, 617.25, 0.005);
    EXPECT_NEAR(beam.Spans[0].RB0, 617.25, 0.005);
}

// The check is exact against 0, so a NaN fails it, since NaN compares unequal to everything.
TEST_F(SpanTermsEdgeTest, LoadCentredOnTheFixedEndGivesNoMomentInsteadOfNaN) {
    // A load of no length at the fixed end has its centre exactly on the end.
    TBeam beam = MakeBeam({6000}, SupportFixed, SupportHinge);
    statics_test::AddPartLoad(beam, 0, {100}, 0, 0);
    BuildNodes(beam);
    ClassifySpans(beam);
    ComputeSpanTerms(beam, 0);
    EXPECT_EQ(beam.Nodes[0].MLeft0, 0.0f);
}

// A hinge at one end and a free end at the other gives an untyped span. MLeft0 is preset to 7 so
// that the check can tell a skipped span from one whose moment was written, even if it were
// written as 0.
TEST_F(SpanTermsEdgeTest, UntypedSpanIsSkipped) {
    TBeam beam = MakeBeam({3000}, SupportHinge, SupportFree);
    AddSpanLoad(beam, 0, {100});
    BuildNodes(beam);
    ClassifySpans(beam);
    beam.Nodes[0].MLeft0 = 7;
    ComputeSpanTerms(beam, 0);
    EXPECT_EQ(beam.Nodes[0].MLeft0, 7.0f);
}

// Span 0: 100 kg/m over 6 m is 600 kg, split 300 and 300. Span 1: P b / L and P a / L with a = 2 m
// and b = 4 m, about 666,67 and 333,33 kg. Span 2 carries no load, so both of its reactions must
// be exactly 0.
TEST_F(SpanTermsEdgeTest, SimpleReactions) {
    TBeam beam = MakeBeam({6000, 6000, 6000}, SupportHinge, SupportHinge);
    AddSpanLoad(beam, 0, {100});
    AddPointLoad(beam, 1, {1000}, 2000);
    ComputeSimpleReactions(beam);
    ExpectClose(beam.Spans[0].RA0, 300);
    ExpectClose(beam.Spans[0].RB0, 300);
    ExpectClose(beam.Spans[1].RA0, 1000.0 * 4 / 6);
    ExpectClose(beam.Spans[1].RB0, 1000.0 * 2 / 6);
    EXPECT_EQ(beam.Spans[2].RA0, 0.0f);
    EXPECT_EQ(beam.Spans[2].RB0, 0.0f);
}

} // namespace
} // namespace balka
