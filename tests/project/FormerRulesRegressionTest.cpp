// The former rules keep every number: the command line's JSON of the example projects and the
// test projects, none of which names the rules in its file, holds every key and value that the
// program wrote for them before the current rules came (tests/data/project/former-rules.json,
// one document per project). Keys added since may stand beside them.
#include "model/FileAccess.h"
#include "model/Numbers.h"
#include "project/CommandLine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace balka {
namespace {

std::filesystem::path RepositoryRoot() {
    return std::filesystem::path(BALKA_TEST_DATA).parent_path().parent_path();
}

// Every key of `expected` stands in `actual` with the same value, arrays element by element,
// numbers to the last digit; `where` names the place for the failure.
void ExpectHeld(const nlohmann::json& expected, const nlohmann::json& actual,
                const std::string& where) {
    if (expected.is_object()) {
        ASSERT_TRUE(actual.is_object()) << where;
        for (const auto& [key, value] : expected.items()) {
            ASSERT_TRUE(actual.contains(key)) << where << "." << key;
            ExpectHeld(value, actual.at(key), where + "." + key);
        }
        return;
    }
    if (expected.is_array()) {
        ASSERT_TRUE(actual.is_array()) << where;
        ASSERT_EQ(expected.size(), actual.size()) << where;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ExpectHeld(expected[i], actual[i], where + "[" + std::to_string(i) + "]");
        }
        return;
    }
    EXPECT_EQ(expected, actual) << where;
}

TEST(FormerRulesRegressionTest, EveryProjectKeepsItsNumbers) {
    SetDecimalSeparator(',');
    const std::optional<std::string> text =
        ReadWholeFile(std::filesystem::path(BALKA_TEST_DATA) / "project" / "former-rules.json");
    ASSERT_TRUE(text.has_value());
    const nlohmann::json golden = nlohmann::json::parse(*text);
    ASSERT_GE(golden.size(), 5u);
    CommandLineSetup setup;
    setup.Folders = BuildTreeFolders(RepositoryRoot());
    for (const auto& [file, expected] : golden.items()) {
        SCOPED_TRACE(file);
        std::ostringstream out;
        std::ostringstream err;
        RunCommandLine({"--calc", (RepositoryRoot() / file).string(), "--json"}, out, err, setup);
        nlohmann::json actual = nlohmann::json::parse(out.str());
        // The golden messages name their files from the repository's root.
        if (actual.at("message").is_string()) {
            std::string message = actual.at("message").get<std::string>();
            const std::string root = (RepositoryRoot() / "").string();
            for (std::size_t at = message.find(root); at != std::string::npos;
                 at = message.find(root)) {
                message.erase(at, root.size());
            }
            actual["message"] = message;
        }
        // A project whose design was refused has no design to name its rules.
        if (actual.at("design").is_object()) {
            EXPECT_EQ(actual.at("design").at("Norms"), "прежние");
        }
        ExpectHeld(expected, actual, file);
    }
}

} // namespace
} // namespace balka
