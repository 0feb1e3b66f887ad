// The explanations behind the design dialog's " ?" buttons: one heading per item of the list
// each stands beside, in the list's order, and the responsibility list's button explaining the
// classes of the rules chosen.
#include "editors/ClassExplanations.h"

#include "EditorBench.h"
#include "editors/DesignDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace balka {
namespace {

// Checks the texts behind the design dialog's explanation buttons against the lists they stand
// beside. For each kind, ExplanationOf must give the expected caption and one class per list item,
// in the list's order, each heading starting with that item's text and having at least one line.
// The lists come from DesignDialog itself where it offers them, so a changed list with unchanged
// texts fails here. The EditorBench test checks which explanation the responsibility button opens
// under each set of rules.
struct ExplainedList {
    const char* Name;
    ClassExplanation Kind;
    const char* Caption;
    std::vector<std::string> Items;
};

class ClassExplanationsTest : public testing::TestWithParam<ExplainedList> {};

TEST_P(ClassExplanationsTest, EachItemOfTheListHasItsHeadingInOrder) {
    const ExplainedList& list = GetParam();
    const ClassExplanationText& text = ExplanationOf(list.Kind);
    EXPECT_EQ(std::string(text.Caption), list.Caption);
    ASSERT_EQ(text.Classes.size(), list.Items.size());
    for (size_t i = 0; i < list.Items.size(); ++i) {
        // rfind(item, 0) == 0 is a starts-with test, so a heading may go on after the item's text.
        EXPECT_EQ(std::string(text.Classes[i].Heading).rfind(list.Items[i], 0), 0u)
            << text.Classes[i].Heading;
        EXPECT_FALSE(text.Classes[i].Lines.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ClassExplanationsTest,
    testing::Values(
        ExplainedList{"Service", ClassExplanation::ServiceClass, "Класс условий эксплуатации",
                      {"1", "2", "3"}},
        ExplainedList{"Responsibility", ClassExplanation::ResponsibilityClass,
                      "Класс ответственности", DesignDialog::ClassItems()},
        ExplainedList{"Use", ClassExplanation::UseClass,
                      "Класс условий эксплуатации (СП 64.13330.2017, табл. 1, прил. А)",
                      DesignDialog::UseClassItems()},
        ExplainedList{"Consequence", ClassExplanation::ConsequenceClass,
                      "Класс сооружения (ГОСТ 27751-2014)",
                      DesignDialog::ConsequenceClassItems()}),
    [](const testing::TestParamInfo<ExplainedList>& info) { return info.param.Name; });

class ResponsibilityExplanationTest : public EditorBench {};

// Under СП 64 the responsibility list holds consequence classes, so the button explains those;
// under the former rules it explains responsibility classes.
TEST_F(ResponsibilityExplanationTest, FollowsTheRulesChosen) {
    DesignDialog& dialog = workspace.Design;
    dialog.Settings.Norms = TDesignNorms::Sp64;
    EXPECT_EQ(dialog.ResponsibilityExplanation(), ClassExplanation::ConsequenceClass);
    dialog.Settings.Norms = TDesignNorms::Former;
    EXPECT_EQ(dialog.ResponsibilityExplanation(), ClassExplanation::ResponsibilityClass);
}

} // namespace
} // namespace balka
