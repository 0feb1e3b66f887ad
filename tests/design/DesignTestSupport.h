// Small builders and the one tolerance comparison shared by the design tests.
#pragma once

#include "design/DesignRecords.h"
#include "model/Beam.h"
#include "model/BeamCalc.h"
#include "model/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace balka::test {

// Relative tolerance of 32-bit results against hand-computed values.
inline void ExpectClose(float actual, double expected) {
    EXPECT_NEAR(actual, expected, 1e-5 * std::max(1.0, std::fabs(expected)));
}

inline TLoad DistributedLoad(float f, int32_t lengthMm, float yf, float kd) {
    TLoad load;
    load.Type = LoadWholeSpan;
    load.F = f;
    load.Yf = yf;
    load.Kd = kd;
    load.Length = lengthMm;
    load.SlopeLength = lengthMm;
    load.DesignValue = f * yf;
    load.NormalValue = load.DesignValue;
    return load;
}

inline TLoad PointLoad(float f, int32_t startMm, float yf, float kd) {
    TLoad load;
    load.Type = LoadPoint;
    load.F = f;
    load.Yf = yf;
    load.Kd = kd;
    load.Start = startMm;
    load.SlopeStart = startMm;
    load.DesignValue = f * yf;
    load.NormalValue = load.DesignValue;
    return load;
}

// A horizontal beam of the given spans (mm), hinged at both ends, without loads.
inline TBeam BeamOfSpans(std::initializer_list<int32_t> lengths) {
    TBeam beam;
    for (int32_t length : lengths) {
        TSpan span;
        span.Length = length;
        span.SlopeLength = length;
        beam.Spans.push_back(span);
        beam.TotalLength += length;
        beam.TotalSlopeLength += length;
    }
    beam.SpanCount = static_cast<int32_t>(beam.Spans.size());
    return beam;
}

// A 4 m simply supported span under 100 kg/m (design 120 kg/m), all of it long-term, and a
// section of 100 x 400 mm of a material with Rи 30, Rск 3, E 14000 and Rсм90 4,9 MPa.
class HandSpanTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetDecimalSeparator(',');
        beam = BeamOfSpans({4000});
        beam.Spans[0].Loads.push_back(DistributedLoad(100, 4000, 1.2f, 1));
        beam.LoadCount = 1;
        beam.SchemeReady = true;
        input.Width = 100;
        input.Height = 400;
        input.Material = TMaterialValues{30, 3, 14000, 4.9f};
    }

    TBeam beam;
    TBeamCalc calc;
    TDesignInput input;
};

} // namespace balka::test
