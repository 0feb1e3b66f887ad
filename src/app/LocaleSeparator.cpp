// The desktop build's decimal separator: the C library knows the user's locale.
#include "app/ProgramParts.h"
#include "model/Numbers.h"

namespace balka {

char SystemDecimalSeparator() {
    return DetectDecimalSeparator();
}

} // namespace balka
