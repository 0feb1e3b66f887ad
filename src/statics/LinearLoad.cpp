// Linearly varying loads. The intensity is interpolated from the end whose distance is smaller,
// so both end values come back exactly at the ends.
#include "statics/LinearLoad.h"

namespace balka {

TLinearLoad SlopeLinearLoad(const TLoad& load) {
    const float s = static_cast<float>(load.SlopeStart) * 0.001f;
    const float e = static_cast<float>(load.SlopeStart + load.SlopeLength) * 0.001f;
    return {s, e, load.NormalValue, load.NormalEndValue};
}

TLinearLoad LinearLoadBetween(const TLoad& load, float D, float E) {
    return {D, E, load.NormalValue, load.NormalEndValue};
}

float IntensityAt(const TLinearLoad& load, float xi) {
    const float length = load.E - load.S;
    if (!(length > 0)) {
        return (load.W1 + load.W2) / 2;
    }
    const float rise = load.W2 - load.W1;
    if (xi - load.S <= load.E - xi) {
        return load.W1 + rise * (xi - load.S) / length;
    }
    return load.W2 - rise * (load.E - xi) / length;
}

float LoadUpTo(const TLinearLoad& load, float to) {
    return IntegrateLoad(load, load.S, to, [](float) { return 1.0f; });
}

float MomentUpTo(const TLinearLoad& load, float to, float x) {
    return IntegrateLoad(load, load.S, to, [x](float xi) { return x - xi; });
}

} // namespace balka
