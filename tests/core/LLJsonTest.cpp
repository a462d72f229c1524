/*
 * Checks how JSON from the server is read and how values are written back. Reading goes from parse
 * through lookups to toInt, toText and toBool, and a wrong type or a missing member gives a
 * default instead of an error. Writing is compared with JsonCpp's own writer, so that text saved
 * earlier and text written now agree.
 */
#include "core/LLJson.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

namespace drel {
namespace {

// Numbers with a fraction show one decimal, so 12.34 gives "12.3". A text is read up to its first
// foreign character, so " -7x" gives -7. Truth is not taken from toInt: -3.7 reads as 0 and is
// still true, whereas a list is false even with something in it.
TEST(LLJson, ReadsEveryKindOfValueLeniently) {
    const struct {
        const char* json;
        int number;
        const char* text;
        bool truth;
    } cases[] = {{"null", 0, "", false},          {"5", 5, "5", true},
                 {"-5", -5, "-5", true},          {"5.0", 5, "5.0", true},
                 {"12.34", 12, "12.3", true},     {"-3.7", 0, "-3.7", true},
                 {"true", 0, "0", true},          {"[]", 0, "0", false},
                 {"[1]", 0, "0", false},          {R"("0012")", 12, "0012", true},
                 {R"(" -7x")", -7, " -7x", true}, {R"("abc")", 0, "abc", false},
                 {R"("0")", 0, "0", false},       {"5000000000", INT_MAX, "5000000000.0", true},
                 {R"("nan")", 0, "nan", false},   {"-5000000000", 0, "-5000000000.0", true}};
    for (const auto& [json, number, text, truth] : cases) {
        const LLJson value = LLJson::parse(json);
        EXPECT_EQ(value.toInt(), number) << json;
        EXPECT_EQ(value.toText(), text) << json;
        EXPECT_EQ(value.toBool(), truth) << json;
    }
    // Above INT_MAX but within an unsigned, so it must come through whole.
    EXPECT_EQ(LLJson::parse("4000000000").toUInt(), 4000000000u);
    EXPECT_EQ(LLJson::parse("1e300").toInt(), INT_MAX);
}

// A lookup on the wrong type gives null, and null can be looked into again, so a long chain needs
// no checks between its steps. has() tells a member that holds null from one that isn't there.
TEST(LLJson, WrongShapesReadAsNull) {
    const LLJson answer = LLJson::parse(R"({"list": [], "count": 5, "gone": null})");
    EXPECT_TRUE(answer["list"]["key"][3].isNull());
    EXPECT_TRUE(answer["count"][0].isNull());
    EXPECT_TRUE(answer["list"][-1].isNull());
    EXPECT_TRUE(answer.elements().empty());
    EXPECT_TRUE(answer["count"].members().empty());
    EXPECT_TRUE(answer.has("gone"));
    EXPECT_FALSE(answer["list"].has("gone"));
    // The 5000 open brackets test the nesting depth: tryParse must report failure and not throw or
    // run out of stack.
    for (const std::string& text : {std::string(5000, '['), std::string("12ab=="), std::string("{"), std::string()}) {
        EXPECT_FALSE(LLJson::tryParse(text));
    }
}

TEST(LLJson, AViewKeepsItsDocument) {
    std::vector<int> ids;
    // The parsed document is a temporary that nothing else holds while the loop runs, so the view
    // of ids has to keep it alive.
    for (const LLJson id : LLJson::parse(R"({"ids": ["1", 2]})")["ids"]) ids.push_back(id.toInt());
    EXPECT_EQ(ids, (std::vector{1, 2}));
}

TEST(LLJson, WritesOneLine) {
    const LLJson object = jsonObject({{"ids", std::vector{1, 2}}, {"name", "关羽"}, {"size", std::size_t{3}}});
    // Members come in the order of their keys, not in the order they were added, so "on" lands
    // between name and size. The text ends with a line break.
    EXPECT_EQ(object.with("on", true).write(), "{\"ids\":[1,2],\"name\":\"关羽\",\"on\":true,\"size\":3}\n");
}

// Saved records and answers keep the text that the library's own compact writer gives, byte for byte.
TEST(LLJson, WritesWhatTheLibrarysWriterWrites) {
    // Compact output, with UTF-8 left unescaped and doubles cut to 15 significant digits. The
    // comparison holds only with these settings.
    Json::StreamWriterBuilder library;
    library["indentation"] = "";
    library["commentStyle"] = "None";
    library["emitUTF8"] = true;
    library["precision"] = 15;

    Json::Value deep = jsonObject();
    Json::Value* inner = &deep;
    // Each step puts an object into the last one and moves the pointer to it, which gives 40
    // levels of nesting.
    for (int level = 0; level < 40; ++level) inner = &((*inner)["k"] = jsonObject({{"n", level}}));
    Json::Value wide = Json::arrayValue;
    for (int index = 0; index < 60; ++index)
        wide.append(index % 3 == 0 ? Json::Value("long text " + std::to_string(index)) : Json::Value(index));
    // The length of 14 is needed because the literal holds a zero byte, where the constructor
    // would otherwise stop. The second part adds characters of three and four bytes and a lone
    // 0xff, which is not valid UTF-8.
    const std::string controls =
        std::string("a\0b\x01\x1f\x7f\"\\/\b\f\n\r\t", 14) + "\xe5\x85\xb3\xf0\x9f\x98\x80\xff";

    // Covers the ends of the integer types, negative zero, doubles that JSON has no number for,
    // empty containers, and keys such as "10" and "9" that sort as text.
    const Json::Value cases[] = {
        Json::Value(),
        true,
        false,
        0,
        -1,
        Json::Value(Json::Int64{INT64_MIN}),
        Json::Value(Json::UInt64{UINT64_MAX}),
        Json::Value(UINT_MAX),
        0.0,
        -0.0,
        0.29,
        1e300,
        -1.5e-300,
        123456789012345678.0,
        1.0 / 3,
        std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
        "",
        controls,
        Json::Value(Json::arrayValue),
        Json::Value(Json::objectValue),
        jsonObject({{"", 1},
                    {"b", Json::Value(Json::arrayValue)},
                    {"a", jsonObject()},
                    {"10", 2},
                    {"9", 3},
                    {controls, controls}}),
        wide,
        deep,
    };
    for (const Json::Value& value : cases) {
        // The library's writer leaves out the line break that writeJson puts at the end.
        EXPECT_EQ(writeJson(value), Json::writeString(library, value) + '\n') << Json::writeString(library, value);
    }
}

}  // namespace
}  // namespace drel
