// The explanations behind the " ?" buttons of the design dialog, shared by the desktop's window
// and the page: what the service classes and the responsibility classes of the former rules
// mean, and the service classes (table 1 and appendix А of СП 64.13330.2017) and consequence
// classes (ГОСТ 27751-2014) of the current ones. Each class is a heading followed by its lines.
#pragma once

#include <cstdint>
#include <vector>

namespace balka {

enum class ClassExplanation { ServiceClass, ResponsibilityClass, UseClass, ConsequenceClass };

struct ClassText {
    const char* Heading;
    std::vector<const char*> Lines;
};

struct ClassExplanationText {
    const char* Caption;
    // The window's inner size in pixels on the desktop.
    int32_t Width;
    int32_t Height;
    std::vector<ClassText> Classes;
};

const ClassExplanationText& ExplanationOf(ClassExplanation kind);

} // namespace balka
