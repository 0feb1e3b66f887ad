// Random beams for the comparisons with the frame solver: one to four spans of 2 to 7 m on any
// end supports that carry load, loads of every kind, hinges, springs and settlements.
#pragma once

#include "model/Beam.h"

#include "StaticsTestBeam.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace balka::statics_test {

// Drawn from the engine's own numbers, which the standard fixes, not through its distributions,
// which each standard library makes its own way: every build meets the same beams.
struct RandomBeams {
    std::mt19937 Rng;
    explicit RandomBeams(unsigned seed) : Rng(seed) {}
    int Int(int from, int to) {
        return from + static_cast<int>(static_cast<uint32_t>(Rng()) %
                                       static_cast<uint32_t>(to - from + 1));
    }
    float Real(float from, float to) {
        return from + (to - from) * static_cast<float>(static_cast<uint32_t>(Rng()) >> 8) * 0x1p-24f;
    }

    // Horizontal, loads with Yf = Kd = 1 so that the design and the deflection loads agree.
    TBeam Make() {
        for (;;) {
            std::vector<int32_t> lengths;
            const int n = Int(1, 4);
            for (int i = 0; i < n; ++i) {
                lengths.push_back(Int(20, 70) * 100);
            }
            const int32_t codes[] = {SupportHinge, SupportFixed, SupportFree};
            TBeam beam = MakeBeam(lengths, codes[Int(0, 2)], codes[Int(0, 2)]);
            if (CannotCarryLoad(beam)) {
                continue;
            }
            beam.BendingStiffness = Real(2e5f, 2e6f);
            AddLoads(beam);
            AddJoints(beam);
            return beam;
        }
    }

    void AddLoads(TBeam& beam) {
        const int count = Int(1, 5);
        for (int l = 0; l < count; ++l) {
            const int span = Int(0, beam.SpanCount - 1);
            const int32_t length = beam.Spans[static_cast<std::size_t>(span)].Length;
            const float F = static_cast<float>(Int(1, 40)) * 50;
            const int32_t at = Int(1, length / 100 - 1) * 100;
            switch (Int(1, 6)) {
            case LoadWholeBeam:
                AddBeamLoad(beam, {F / 5});
                break;
            case LoadWholeSpan:
                AddSpanLoad(beam, span, {F / 5});
                break;
            case LoadPartSpan:
                AddPartLoad(beam, span, {F / 5}, at, Int(1, (length - at) / 100) * 100);
                break;
            case LoadPoint:
                AddPointLoad(beam, span, {F}, at);
                break;
            case LoadTrapezoid:
                AddTrapezoidLoad(beam, span, {F / 5}, F / 10, at,
                                               Int(1, (length - at) / 100) * 100);
                break;
            default:
                AddCouple(beam, span, {Int(0, 1) == 0 ? F : -F}, at);
                break;
            }
        }
    }

    // Hinges 50 mm apart from every support, couple and other hinge at least, so that no beam
    // comes near a mechanism and no couple stands on a hinge; springs and settlements.
    void AddJoints(TBeam& beam) {
        const int hinges = Int(0, 3);
        for (int h = 0; h < hinges; ++h) {
            const int span = Int(0, beam.SpanCount - 1);
            const TSpan& target = beam.Spans[static_cast<std::size_t>(span)];
            const int32_t x = Int(0, 2) == 0 ? (Int(0, 1) == 0 ? 0 : target.Length)
                                             : Int(1, target.Length / 100 - 1) * 100 + 50;
            AddHinge(beam, span, x);
        }
        for (int node = 0; node <= beam.SpanCount; ++node) {
            const int kind = Int(0, 3);
            if (kind == 1) {
                SetYield(beam, node, Real(20, 5000), 0);
            } else if (kind == 2) {
                SetYield(beam, node, std::nullopt, Real(0, 20));
            } else if (kind == 3) {
                SetYield(beam, node, Real(20, 5000), Real(0, 20));
            }
        }
    }
};

} // namespace balka::statics_test
