// The sample projects a new user opens first: each must open, recalculate to a ready scheme and
// pass through the command line, whose design of the project's own section then says whether
// every check passed.
#include "model/Numbers.h"
#include "project/CommandLine.h"
#include "project/ProjectCommands.h"
#include "support/RecordingMessageSink.h"
#include "support/RecordingView.h"
#include "workspace/Workspace.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

namespace balka {
namespace {

struct ExampleCase {
    std::string Name;
    std::string File;
    int32_t Spans = 0;
    int32_t Loads = 0;
    int32_t Holes = 0;
    int DesignStatus = kCommandLineSucceeded;
};

void PrintTo(const ExampleCase& c, std::ostream* os) {
    *os << c.File;
}

std::string ExamplePath(const std::string& file) {
    return (std::filesystem::path(BALKA_TEST_DATA) / ".." / ".." / "examples" / file).string();
}

class ExamplesTest : public ::testing::TestWithParam<ExampleCase> {
  protected:
    // The examples are written with the comma, as the program writes them in a Russian locale.
    void SetUp() override { SetDecimalSeparator(','); }
};

TEST_P(ExamplesTest, OpensAndRecalculates) {
    RecordingView view;
    RecordingMessageSink messages;
    Workspace space(view, messages);
    ASSERT_EQ(OpenProject(space, ExamplePath(GetParam().File)), OpenResult::Opened);

    const TBeam& beam = space.Beam;
    EXPECT_TRUE(messages.Messages.empty());
    EXPECT_EQ(beam.SpanCount, GetParam().Spans);
    EXPECT_EQ(beam.LoadCount, GetParam().Loads);
    EXPECT_EQ(beam.HoleCount, GetParam().Holes);
    EXPECT_TRUE(beam.SchemeReady);
    EXPECT_GT(beam.MaxAbsM, 0.0f);
    EXPECT_EQ(view.Status[PanelStatus], "Статус - готов к расчету");
    EXPECT_EQ(view.Caption, "Драволит-Балка - " + GetParam().File);
}

// Holes go where an engineer drills them: wholly inside the project's own section, their
// centres in the middle third of its height, clear of the edges that carry the bending stress.
TEST_P(ExamplesTest, DrillsItsHolesNearMidHeight) {
    RecordingView view;
    RecordingMessageSink messages;
    Workspace space(view, messages);
    ASSERT_EQ(OpenProject(space, ExamplePath(GetParam().File)), OpenResult::Opened);
    const int32_t height = TextToInt(space.Design.Settings.Height);
    int32_t holes = 0;
    for (const TSpan& span : space.Beam.Spans) {
        for (const TWeak& hole : span.Weaks) {
            ++holes;
            EXPECT_GE(3 * hole.OffsetY, height) << "hole " << holes;
            EXPECT_LE(3 * hole.OffsetY, 2 * height) << "hole " << holes;
            EXPECT_GT(2 * hole.OffsetY - hole.Diameter, 0) << "hole " << holes;
            EXPECT_LT(2 * hole.OffsetY + hole.Diameter, 2 * height) << "hole " << holes;
        }
    }
    EXPECT_EQ(holes, GetParam().Holes);
}

TEST_P(ExamplesTest, PassesThroughTheCommandLine) {
    std::ostringstream out;
    std::ostringstream err;
    CommandLineSetup setup;
    setup.Folders =
        BuildTreeFolders(std::filesystem::path(BALKA_TEST_DATA).parent_path().parent_path());
    ASSERT_EQ(RunCommandLine({"--calc", ExamplePath(GetParam().File), "--json"}, out, err, setup),
              GetParam().DesignStatus)
        << err.str();
    const nlohmann::json json = nlohmann::json::parse(out.str());
    EXPECT_TRUE(json.at("design").is_object());
    EXPECT_EQ(json.at("beam").at("Stopped"), false);
    EXPECT_EQ(json.at("spans").size(), static_cast<size_t>(GetParam().Spans));
}

INSTANTIATE_TEST_SUITE_P(
    Projects, ExamplesTest,
    // The floor beam is braced by its deck every 0,6 m and passes; the unbraced rafter fails
    // stability, and its eaves overhang deflects too much.
    ::testing::Values(ExampleCase{"FloorBeam", "Перекрытие.lvl", 2, 3, 0},
                      ExampleCase{"RoofRafter", "Стропило.lvl", 2, 2, 0, kCommandLineChecksFailed},
                      ExampleCase{"BeamWithHoles", "Балка-с-отверстиями.lvl", 1, 2, 2},
                      // Two triangles of masonry meeting over the middle of a lintel.
                      ExampleCase{"Lintel", "Перемычка.lvl", 1, 3, 0}),
    [](const auto& info) { return info.param.Name; });

// The rafter's 0,6 m eaves overhang (693 mm along its 30° slope) is turned up 8,17 mm by the
// 4,5 m span behind it. Its own 240 kg/m, cos^2 30° x 240 = 180 kg/m across it, give
// 180 x 0,693^2 / 2 = 43,22 kg*m at the support, which bring it down by
// 100 x 43,22 / (5/6 x E / 20 x 5,1 x 24) mm, 0,06 mm with E = 14000 MPa. The factor
// [1 + 19,2 (240 / 693)^2] = 3,3 of a span between supports once made it 26,99 mm.
TEST_F(ExamplesTest, RafterOverhangTakesItsOwnShearDeflection) {
    std::ostringstream out;
    std::ostringstream err;
    CommandLineSetup setup;
    setup.Folders =
        BuildTreeFolders(std::filesystem::path(BALKA_TEST_DATA).parent_path().parent_path());
    ASSERT_EQ(RunCommandLine({"--calc", ExamplePath("Стропило.lvl"), "--json"}, out, err, setup),
              kCommandLineChecksFailed)
        << err.str();
    const nlohmann::json design = nlohmann::json::parse(out.str()).at("design");
    const nlohmann::json& overhang = design.at("SpanCalcs").at(1);
    const double bending = overhang.at("BendingDeflection").get<double>();
    EXPECT_NEAR(bending, 8.17, 0.005);
    EXPECT_EQ(overhang.at("BendsUpward"), true);
    const double moment = 180 * 0.693 * 0.693 / 2;
    EXPECT_NEAR(overhang.at("ShearMoment").get<double>(), moment, 1e-3);
    const double kGA = 5.0 / 6 * design.at("Modulus").get<double>() / 20 * 5.1 * 24;
    const double shear = 100 * moment / kGA;
    EXPECT_NEAR(overhang.at("ShearDeflection").get<double>(), shear, 1e-5);
    EXPECT_NEAR(overhang.at("Deflection").get<double>(), bending - shear, 1e-5);
    // Within 1 % of the bending deflection: beyond the limit of 2 x 693 / 200 = 6,93 mm by 17 %,
    // no longer by 289 %.
    EXPECT_NEAR(overhang.at("Deflection").get<double>(), 8.17, 0.01 * 8.17);
    EXPECT_NEAR(overhang.at("DeflectionLimit").get<double>(), 6.93, 1e-5);
    EXPECT_NEAR(overhang.at("DeflectionUtilisation").get<double>(), 117, 1);
}

} // namespace
} // namespace balka
