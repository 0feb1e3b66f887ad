// What "Отменить" and "Повторить" call a step: an action that empties or rebuilds a whole table
// goes by its own name, not by what comparing the tables would guess; and a slope angle that was
// typed but not applied is neither read nor named by the next, unrelated change.
#include "editors/EditorBench.h"
#include "workspace/ProjectSnapshot.h"

namespace balka {
namespace {

class ChangeNamesTest : public EditorBench {};

TEST_F(ChangeNamesTest, ClearingTheGeometryIsNamedSo) {
    AddSpans({"4", "3"});
    AddLoad(Whole("100"));

    workspace.Geometry.bClearClick();

    EXPECT_EQ(workspace.History.UndoAction(), "очистка геометрии");
    workspace.Undo();
    EXPECT_EQ(workspace.Beam.SpanCount, 2);
    EXPECT_EQ(workspace.History.RedoAction(), "очистка геометрии");
}

TEST_F(ChangeNamesTest, ClearingLoadsAndHolesIsNamedSo) {
    AddSpans({"4"});
    AddLoad(Whole("100"));
    AddLoad(OnSpan(1, "50"));

    workspace.Loads.bClearClick();

    EXPECT_EQ(workspace.History.UndoAction(), "очистка нагрузок");
}

TEST_F(ChangeNamesTest, ApplyingTheTemplateIsNamedSo) {
    AddSpans({"4", "3"});
    TemplateDialog& dialog = workspace.Template;
    dialog.cbSpansChange(1);
    dialog.TextChanged(TemplateDialog::Box::L1, "6");
    dialog.TextChanged(TemplateDialog::Box::Angle, "0");
    dialog.TextChanged(TemplateDialog::Box::Load, "200");
    dialog.TextChanged(TemplateDialog::Box::Step, "0,6");
    dialog.TextChanged(TemplateDialog::Box::Yf, "1,3");

    ASSERT_TRUE(dialog.bApplyClick());

    EXPECT_EQ(workspace.Beam.SpanCount, 1);
    EXPECT_EQ(workspace.History.UndoAction(), "применение шаблона");
}

TEST_F(ChangeNamesTest, ANameIsUsedOnceOnly) {
    AddSpans({"4"});
    workspace.Geometry.bClearClick();
    AddSpans({"5"});

    EXPECT_EQ(workspace.History.UndoAction(), "добавление пролета");
}

TEST_F(ChangeNamesTest, TypedAngleIsNotReadByAnUnrelatedChange) {
    AddSpans({"4"});
    // Typed into "Угол, град" and left without Enter, Tab or a click elsewhere.
    workspace.Geometry.leAngleChange("25");

    AddLoad(Whole("100"));

    EXPECT_FLOAT_EQ(workspace.Beam.SlopeAngle, 0.0f);
    EXPECT_EQ(workspace.History.UndoAction(), "добавление нагрузки");
    EXPECT_EQ(CollectProject(workspace).Angle, "0");
}

} // namespace
} // namespace balka
