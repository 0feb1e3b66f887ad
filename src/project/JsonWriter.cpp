// Texts that need escaping go through nlohmann's serializer, so their escaping is the library's
// own; numbers are written here, where most of the output is.
#include "project/JsonWriter.h"

#include "model/Numbers.h"
#include "model/TextEncoding.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace balka {

namespace {

// The double of the float's shortest text, written as nlohmann writes a double.
void AppendFloat(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char text[40];
    char* const end = nlohmann::detail::to_chars(text, text + sizeof text, ShortestTextValue(value));
    out.append(text, end);
}

void AppendText(std::string& out, std::string_view text) {
    // A text without control characters, quotes and backslashes in valid UTF-8 is one the
    // serializer copies as it stands; most are such, and the serializer's setup costs more.
    const bool plain = std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\';
    });
    if (plain && IsValidUtf8(text)) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    out += nlohmann::json(std::string(text)).dump();
}

} // namespace

JsonWriter& JsonWriter::Key(std::string_view key) {
    if (afterValue_) {
        out_ += ',';
    }
    // Keys are the program's own names, which need no escaping.
    out_ += '"';
    out_ += key;
    out_ += "\":";
    afterValue_ = false;
    return *this;
}

void JsonWriter::BeforeValue() {
    if (afterValue_) {
        out_ += ',';
    }
    afterValue_ = true;
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    afterValue_ = false;
}

void JsonWriter::EndObject() {
    out_ += '}';
    afterValue_ = true;
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    afterValue_ = false;
}

void JsonWriter::EndArray() {
    out_ += ']';
    afterValue_ = true;
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out_.append(text, end);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Float(float value) {
    BeforeValue();
    AppendFloat(out_, value);
}

void JsonWriter::Text(std::string_view text) {
    BeforeValue();
    AppendText(out_, text);
}

void JsonWriter::OptionalFloat(const std::optional<float>& value) {
    if (value) {
        Float(*value);
    } else {
        Null();
    }
}

void JsonWriter::Floats(const std::vector<float>& values) {
    BeginArray();
    for (const float value : values) {
        Float(value);
    }
    EndArray();
}

void JsonWriter::Ints(const std::vector<int32_t>& values) {
    BeginArray();
    for (const int32_t value : values) {
        Int(value);
    }
    EndArray();
}

void JsonWriter::Written(std::string_view json) {
    BeforeValue();
    out_ += json;
}

std::string JsonWriter::Take() {
    return std::move(out_);
}

std::string JsonFloatText(float value) {
    std::string text;
    AppendFloat(text, value);
    return text;
}

} // namespace balka
