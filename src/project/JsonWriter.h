// JSON written as it is produced, in the compact form nlohmann's dump() gives: keys in the order
// they are written, no blanks. A 32-bit float is written by the shortest decimal that reads back
// to it (a whole number without exponent exactly), as a JSON number with a point or an exponent
// ("2.0", "0.1", "1e-05"); NaN and infinity, which JSON lacks, as null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace balka {

class JsonWriter {
  public:
    // The key of the next value in the open object.
    JsonWriter& Key(std::string_view key);
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Int(int64_t value);
    void Bool(bool value);
    void Null();
    void Float(float value);
    void Text(std::string_view text);
    void OptionalFloat(const std::optional<float>& value);
    void Floats(const std::vector<float>& values);
    void Ints(const std::vector<int32_t>& values);
    // A value written whole by another JsonWriter.
    void Written(std::string_view json);
    // The text so far; whole once every object and array is closed.
    std::string Take();

  private:
    void BeforeValue();
    std::string out_;
    bool afterValue_ = false;
};

// The JSON number JsonWriter writes for `value`.
std::string JsonFloatText(float value);

} // namespace balka
