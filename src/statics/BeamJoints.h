// The hinges and yielding supports of a beam as the statics takes them. A hinge at a span's end
// (X <= 0 or X >= its length) stands over that node, any other inside its span; hinges at one
// place count once. Over a pinned or free end of the beam a hinge changes nothing, the moment
// there being 0 already; over a fixed end it leaves the end a pin. A support yields when it is a
// spring or settles; a fixed end and a free end never do, and nodes past TBeam::Yields are rigid.
#pragma once

#include "model/Beam.h"

#include <cstddef>
#include <vector>

namespace balka {

struct TJointLayout {
    // Per node: a hinge stands over it, so the moment there is 0 (pinned and free ends of the
    // beam are not marked: nothing changes there).
    std::vector<bool> Released;
    // Per span: the hinges strictly inside it, in order along the span.
    std::vector<std::vector<THinge>> Inner;
    // Per node: how it yields, rigid and level where it does not.
    std::vector<TSupportYield> Yields;
};

// The layout of the first hingeCount hinges of beam.Hinges and of the beam's yields.
TJointLayout JointLayout(const TBeam& beam, std::size_t hingeCount);
TJointLayout JointLayout(const TBeam& beam);

bool HasJoints(const TJointLayout& layout);
bool HasYields(const TJointLayout& layout);
bool Yields(const TSupportYield& yield);

// True when some hinge or yielding support changes the beam's statics; the support moments are
// then those of the general solution, and today's solution otherwise.
bool HasJointsOrYields(const TBeam& beam);

// Every settlement of the beam set to 0: the response of loads alone, as the arrangements of
// temporary loads take it (a settlement is permanent).
void ClearSettlements(TBeam& beam);

} // namespace balka
