// The texts of "О программе": the program named, its version the build's.
#include "project/AboutText.h"

#include "project/ProgramVersion.h"

#include <gtest/gtest.h>

namespace balka {
namespace {

TEST(AboutTextTest, NamesTheProgramAndItsVersion) {
    const AboutText text = AboutBoxText();
    EXPECT_EQ(text.Caption, "О программе");
    EXPECT_EQ(text.Program, "Программа: Драволит-Балка.");
    EXPECT_EQ(text.Version, std::string("Версия: ") + ProgramVersion);
    EXPECT_EQ(text.Brand.rfind("Dravolit — ", 0), 0u);
    EXPECT_EQ(text.Description.rfind("Описание: ", 0), 0u);
}

} // namespace
} // namespace balka
