// The texts of "О программе", shared by the desktop's window and the page: the brand line, the
// program's name, its version and its purpose. The logo beside them is the picture "LOGO".
#pragma once

#include <string>

namespace balka {

struct AboutText {
    std::string Caption;
    std::string Brand;
    std::string Program;
    std::string Version;
    std::string Description;
};

AboutText AboutBoxText();

} // namespace balka
