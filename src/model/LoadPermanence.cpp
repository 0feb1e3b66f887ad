// The "Вид" mark of a load row and the rule for a row without it.
#include "model/LoadPermanence.h"

#include "model/Numbers.h"

namespace balka {

std::string PermanenceText(bool permanent) {
    return permanent ? kPermanentText : kTemporaryText;
}

std::optional<bool> ReadPermanence(const std::string& markText, const std::string& kdText) {
    if (markText == kPermanentText) {
        return true;
    }
    if (markText == kTemporaryText) {
        return false;
    }
    if (!markText.empty()) {
        return std::nullopt;
    }
    const std::optional<float> kd = TryTextToFloat(kdText);
    if (!kd) {
        return std::nullopt;
    }
    return CompareWithTolerance(1, *kd) == 0;
}

} // namespace balka
