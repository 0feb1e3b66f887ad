// The unit factors are those the other checks print: (0.1) turns kg/cm2 into MPa and (10) a
// strength in MPa times an area in cm2 into kg.
#include "design/BearingCheck.h"

#include "design/Utilisation.h"
#include "model/Numbers.h"

#include <cmath>
#include <cstddef>

namespace balka {

// The largest over the arrangements of the temporary loads; the all-loaded one when they are
// not taken, DesignMax being equal to Design then.
float LargestDesignReaction(const TSupportReaction& support) {
    return support.DesignMax;
}

void PrepareBearings(TBeamCalc& calc, const TSupportReactions& reactions,
                     const std::vector<std::optional<int32_t>>& lengths) {
    calc.Bearings.clear();
    for (std::size_t i = 0; i < reactions.Supports.size(); ++i) {
        TBearingCalc bearing;
        bearing.Support = static_cast<int32_t>(i + 1);
        bearing.X = reactions.Supports[i].X;
        bearing.Reaction = calc.ImportanceFactor * LargestDesignReaction(reactions.Supports[i]);
        if (i < lengths.size()) {
            bearing.Length = lengths[i];
        }
        calc.Bearings.push_back(bearing);
    }
}

void CheckBearings(TBeamCalc& calc) {
    const float b = calc.WidthCm;
    const float strength = calc.BearingStrength;
    for (TBearingCalc& bearing : calc.Bearings) {
        const float r = bearing.Reaction;
        bearing.Stress = 0;
        bearing.Capacity = 0;
        bearing.Utilisation = 0;
        bearing.Required = 0;
        if (CompareWithTolerance(0.0f, r) != 1) {
            bearing.Verdict = TBearingVerdict::NoSeatNeeded;
            continue;
        }
        bearing.Required = r / (b * strength);
        if (!bearing.Length) {
            bearing.Verdict = TBearingVerdict::NotGiven;
            continue;
        }
        const float length = static_cast<float>(*bearing.Length) * 0.1f; // cm
        bearing.Stress = 0.1f * r / (b * length);
        bearing.Capacity = 10.0f * b * length * strength;
        bearing.Utilisation = UtilisationPercent(bearing.Stress, strength);
        bearing.Verdict = ExceedsLimit(bearing.Stress, strength) ? TBearingVerdict::Failed
                                                                 : TBearingVerdict::Passed;
    }
}

bool BearingFails(const TBeamCalc& calc) {
    for (const TBearingCalc& bearing : calc.Bearings) {
        if (bearing.Verdict == TBearingVerdict::Failed) {
            return true;
        }
    }
    return false;
}

float RequiredLengthMm(float required) {
    if (!(required > 0)) {
        return 0;
    }
    return std::ceil(required - 0.001f);
}

} // namespace balka
