/*
 * Fills the five texts of the about box in AboutText's field order; the version line is joined
 * from ProgramVersion.
 */
#include "project/AboutText.h"

#include "project/ProgramVersion.h"

namespace balka {

AboutText AboutBoxText() {
    return {"О программе", "Dravolit — высокопрочный многослойный брус, клееный из шпона.",
            "Программа: Драволит-Балка.", std::string("Версия: ") + ProgramVersion,
            "Описание: Программа предназначена для расчета многопролетных балок из материала "
            "Dravolit (многослойный брус, клееный из шпона)."};
}

} // namespace balka
