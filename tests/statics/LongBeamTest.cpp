// Long beams, up to the 100 spans a beam may have: the support moments stay finite and the
// reactions balance the loads; beams whose elimination never overflowed keep their moments to
// the last bit. The reference below is the elimination without any scaling of its rows, exactly
// as the support moments were solved before rows were scaled.
#include "statics/Statics.h"
#include "statics/SupportMoments.h"
#include "statics/SupportReactions.h"

#include "StaticsTestBeam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

namespace balka {
namespace {

using statics_test::AddBeamLoad;
using statics_test::AddPartLoad;
using statics_test::AddPointLoad;
using statics_test::AddSpanLoad;
using statics_test::ExpectClose;
using statics_test::MakeBeam;

struct EndMoments {
    std::vector<float> MA;
    std::vector<float> MB;
};

// The unscaled elimination, from the nodes the statics built.
EndMoments UnscaledEndMoments(const TBeam& beam) {
    const std::size_t n = beam.Spans.size();
    const std::size_t m = n - 1;
    using Row = std::vector<float>;
    std::vector<Row> lrow(n, Row(m, 0.0f));
    std::vector<Row> rrow(n, Row(m, 0.0f));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < m; ++j) {
            if (j == i) {
                lrow[i][j] = beam.Nodes[i].KLR;
                rrow[i][j] = beam.Nodes[i].KRR;
            } else if (i == j + 1) {
                lrow[i][j] = beam.Nodes[i].KLL;
                rrow[i][j] = beam.Nodes[i].KRL;
            }
        }
    }
    std::vector<Row> A(m, Row(m, 0.0f));
    Row r(m, 0.0f);
    for (std::size_t j = 0; j < m; ++j) {
        for (std::size_t k = 0; k < m; ++k) {
            A[j][k] = lrow[j + 1][k] - rrow[j][k];
        }
        r[j] = beam.Nodes[j + 1].MRight0 - beam.Nodes[j + 1].MLeft0;
    }
    for (std::size_t j = 0; j + 1 < m; ++j) {
        const float f = A[j][j] / A[j + 1][j];
        for (std::size_t k = 0; k < m; ++k) {
            A[j + 1][k] = f * A[j + 1][k] - A[j][k];
        }
        r[j + 1] = f * r[j + 1] - r[j];
    }
    Row theta(m, 0.0f);
    for (std::size_t j = m; j-- > 0;) {
        float s = 0;
        for (std::size_t k = m; k-- > j + 1;) {
            s = theta[k] * A[j][k] + s;
        }
        theta[j] = (r[j] - s) / A[j][j];
    }
    EndMoments moments;
    for (std::size_t i = 0; i < n; ++i) {
        float MA = beam.Nodes[i].MLeft0;
        float MB = beam.Nodes[i + 1].MRight0;
        for (std::size_t k = 0; k < m; ++k) {
            MA += theta[k] * lrow[i][k];
            MB += theta[k] * rrow[i][k];
        }
        moments.MA.push_back(MA);
        moments.MB.push_back(MB);
    }
    return moments;
}

bool AllFinite(const std::vector<float>& values) {
    for (const float value : values) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

struct LongBeamCase {
    const char* name;
    std::function<TBeam()> make;
};

void PrintTo(const LongBeamCase& c, std::ostream* os) {
    *os << c.name;
}

// Span lengths that repeat a pattern of millimetres up to `count` spans.
std::vector<int32_t> Pattern(std::size_t count, const std::vector<int32_t>& lengths) {
    std::vector<int32_t> spans;
    for (std::size_t i = 0; i < count; ++i) {
        spans.push_back(lengths[i % lengths.size()]);
    }
    return spans;
}

// Every load kind on a beam of `count` spans, some spans without loads.
TBeam MixedBeam(std::size_t count, const std::vector<int32_t>& lengths, int32_t left,
                int32_t right, float angle) {
    TBeam beam = MakeBeam(Pattern(count, lengths), left, right, angle);
    AddBeamLoad(beam, {35, 1.1f, 1});
    for (int i = 0; i < beam.SpanCount; ++i) {
        const int32_t length = beam.Spans[static_cast<std::size_t>(i)].Length;
        switch (i % 4) {
        case 0:
            AddSpanLoad(beam, i, {250, 1.2f, 0.5f});
            break;
        case 1:
            AddPointLoad(beam, i, {1300, 1.3f, 1}, length / 3);
            break;
        case 2:
            AddPartLoad(beam, i, {480, 1.2f, 0.7f}, length / 5, length / 2);
            break;
        default:
            break;
        }
    }
    return beam;
}

TBeam Solved(TBeam beam) {
    RunStatics(beam);
    return beam;
}

class UnchangedMomentsTest : public ::testing::TestWithParam<LongBeamCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

// The float's bits (std::bit_cast is missing from some standard libraries the tests are built
// with).
uint32_t Bits(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The beams below did not overflow before; several of them pass the pivot at which rows are
// scaled, and every moment is still the same float.
TEST_P(UnchangedMomentsTest, MomentsAreTheSameToTheLastBit) {
    const TBeam beam = Solved(GetParam().make());
    const EndMoments reference = UnscaledEndMoments(beam);
    ASSERT_TRUE(AllFinite(reference.MA) && AllFinite(reference.MB));
    for (std::size_t i = 0; i < beam.Spans.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "span " << i + 1);
        EXPECT_EQ(Bits(beam.Spans[i].MA), Bits(reference.MA[i]));
        EXPECT_EQ(Bits(beam.Spans[i].MB), Bits(reference.MB[i]));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Beams, UnchangedMomentsTest,
    ::testing::Values(
        LongBeamCase{"TwoSpans",
                     [] { return MixedBeam(2, {4200, 3600}, SupportHinge, SupportHinge, 0); }},
        LongBeamCase{"FiveSpansFixedAndOverhang",
                     [] { return MixedBeam(5, {6000, 4500}, SupportFixed, SupportFree, 0); }},
        LongBeamCase{"ThirtySpansOfSixMetres",
                     [] { return MixedBeam(30, {6000}, SupportHinge, SupportHinge, 0); }},
        LongBeamCase{"FortySpansOnASlope",
                     [] {
                         return MixedBeam(40, {500, 12000, 3300, 7700}, SupportFree,
                                          SupportFixed, 30);
                     }},
        LongBeamCase{"SixtySpansOfThreeMetres",
                     [] { return MixedBeam(60, {3000}, SupportFixed, SupportHinge, 0); }},
        LongBeamCase{"SixtyTwoSpansOfHalfAMetre",
                     [] { return MixedBeam(62, {500}, SupportHinge, SupportHinge, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

class LongBeamTest : public ::testing::TestWithParam<LongBeamCase> {
  protected:
    void SetUp() override { SetDecimalSeparator(','); }
};

// Every result of the statics is a number, and the design reactions carry the design loads.
TEST_P(LongBeamTest, FiniteAndBalanced) {
    const TBeam beam = Solved(GetParam().make());
    for (const TSpan& span : beam.Spans) {
        ASSERT_TRUE(std::isfinite(span.MA) && std::isfinite(span.MB));
        ASSERT_TRUE(AllFinite(span.M) && AllFinite(span.QLeft) && AllFinite(span.QRight));
        ASSERT_TRUE(std::isfinite(span.MMax));
    }
    EXPECT_TRUE(std::isfinite(beam.MaxAbsM));
    EXPECT_GT(beam.MaxAbsM, 0);
    const TSupportReactions reactions = ComputeSupportReactions(beam);
    EXPECT_TRUE(reactions.Balanced) << reactions.DesignReactionSum << " against "
                                    << reactions.DesignLoadSum;
    ExpectClose(reactions.DesignReactionSum, reactions.DesignLoadSum);
}

INSTANTIATE_TEST_SUITE_P(
    Beams, LongBeamTest,
    ::testing::Values(
        LongBeamCase{"SeventySpansOfSixMetres",
                     [] {
                         TBeam beam = MakeBeam(Pattern(70, {6000}), SupportHinge, SupportHinge);
                         AddBeamLoad(beam, {100});
                         return beam;
                     }},
        LongBeamCase{"SixtyNineSpansOfHalfAMetre",
                     [] { return MixedBeam(69, {500}, SupportHinge, SupportHinge, 0); }},
        LongBeamCase{"HundredSpansMixed",
                     [] { return MixedBeam(100, {6000, 4500}, SupportFixed, SupportFixed, 0); }},
        LongBeamCase{"HundredSpansShortAndLongOnASlope",
                     [] {
                         return MixedBeam(100, {5, 50000, 20, 35000}, SupportFree, SupportFree,
                                          45);
                     }},
        LongBeamCase{"HundredSpansOfTwoMillimetres",
                     [] { return MixedBeam(100, {2}, SupportHinge, SupportFixed, 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Seventy spans of 6 m under 100 kg/m: the unscaled elimination overflows; the inner support
// moments of a long row of equal spans approach those of a fixed-ended span, -w L^2 / 12.
TEST(LongBeam, SeventyEqualSpansHaveTheMomentsOfTheTextbook) {
    SetDecimalSeparator(',');
    TBeam beam = MakeBeam(Pattern(70, {6000}), SupportHinge, SupportHinge);
    AddBeamLoad(beam, {100});
    RunStatics(beam);
    const EndMoments unscaled = UnscaledEndMoments(beam);
    EXPECT_FALSE(AllFinite(unscaled.MA));
    ExpectClose(beam.Spans[0].MA, 0);
    ExpectClose(beam.Spans[35].MA, -300);
    ExpectClose(beam.Spans[34].MB, -300);
    ExpectClose(beam.Spans[69].MB, 0);
    for (std::size_t i = 0; i + 1 < beam.Spans.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "support " << i + 2);
        ExpectClose(beam.Spans[i].MB, beam.Spans[i + 1].MA);
    }
}

} // namespace
} // namespace balka
