// The JSON written as it is produced: its numbers and punctuation as nlohmann's dump() writes a
// document of the same values, which the command line's readers and stored outputs expect.
#include "project/JsonWriter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace balka {
namespace {

struct FloatCase {
    const char* name;
    float value;
    const char* text;
};

class JsonFloatTextTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(JsonFloatTextTest, IsTheShortestTextInTheLibrarysForm) {
    EXPECT_EQ(JsonFloatText(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFloatTextTest,
    ::testing::Values(FloatCase{"Tenth", 0.1f, "0.1"}, FloatCase{"Whole", -540.0f, "-540.0"},
                      FloatCase{"Zero", 0.0f, "0.0"}, FloatCase{"NegativeZero", -0.0f, "-0.0"},
                      FloatCase{"Third", 1.0f / 3.0f, "0.33333334"},
                      FloatCase{"TenThousandth", 0.0001f, "0.0001"},
                      FloatCase{"SmallGoesScientific", 0.00001f, "1e-05"},
                      FloatCase{"WholeKeepsEveryDigit", 123456792.0f, "123456792.0"},
                      FloatCase{"TenBillion", 1e10f, "10000000000.0"},
                      FloatCase{"LargeGoesScientific", 1e16f, "1e+16"},
                      FloatCase{"Largest", std::numeric_limits<float>::max(), "3.4028235e+38"},
                      FloatCase{"Smallest", std::numeric_limits<float>::denorm_min(), "1e-45"},
                      FloatCase{"Fraction", 3.250001f, "3.250001"},
                      FloatCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), "null"},
                      FloatCase{"Infinite", -std::numeric_limits<float>::infinity(), "null"}),
    [](const ::testing::TestParamInfo<FloatCase>& info) { return info.param.name; });

TEST(JsonWriterTest, WritesWhatTheLibraryDumps) {
    JsonWriter json;
    json.BeginObject();
    json.Key("Name").Text("Пролет \"1\"\n\\");
    json.Key("Values").Floats({1.5f, -2.0f});
    json.Key("Empty").BeginArray();
    json.EndArray();
    json.Key("Nested").BeginArray();
    json.BeginObject();
    json.Key("X").Int(-7);
    json.Key("Passed").Bool(true);
    json.Key("Stress").OptionalFloat(std::nullopt);
    json.EndObject();
    json.Ints({1, 2});
    json.EndArray();
    json.Key("Part").Written(R"({"a":1})");
    json.Key("Last").Null();
    json.EndObject();
    nlohmann::ordered_json expected;
    expected["Name"] = "Пролет \"1\"\n\\";
    expected["Values"] = {1.5, -2.0};
    expected["Empty"] = nlohmann::ordered_json::array();
    expected["Nested"] = {{{"X", -7}, {"Passed", true}, {"Stress", nullptr}}, {1, 2}};
    expected["Part"] = {{"a", 1}};
    expected["Last"] = nullptr;
    EXPECT_EQ(json.Take(), expected.dump());
}

// Texts copied as they stand and texts escaped both come out as the library writes them; a text
// that is no UTF-8 is refused as the library refuses it.
TEST(JsonWriterTest, TextsAreWrittenAsTheLibraryWritesThem) {
    for (const std::string text :
         {"Пролет 1", "", "a\tb", "конец\n", "\x7f", "\"", "\\", "\x01", "\xF0\x9F\x98\x80",
          "кг*м/с"}) {
        JsonWriter json;
        json.Text(text);
        EXPECT_EQ(json.Take(), nlohmann::json(text).dump()) << text;
    }
    JsonWriter json;
    EXPECT_THROW(json.Text("\xD0"), nlohmann::json::type_error);
    EXPECT_THROW(json.Text("\xC0\x80"), nlohmann::json::type_error);
}

// Random bit patterns: every float's text reads back to the float.
TEST(JsonWriterTest, EveryFloatReadsBack) {
    std::mt19937 random(11);
    for (int i = 0; i < 200000; ++i) {
        const uint32_t bits = random();
        float value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = JsonFloatText(value);
        ASSERT_EQ(nlohmann::json::parse(text).get<float>(), value) << text;
    }
}

} // namespace
} // namespace balka
