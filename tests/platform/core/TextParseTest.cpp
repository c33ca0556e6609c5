// The one reading of booleans, numbers and vectors: the forms every text reader accepts and refuses.

#include "platform/core/TextParse.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Feeds the parsers literal texts and checks acceptance, value and the reason given for a refusal.
// Numbers are tried as float and int side by side, because the same text can fit one and not the
// other; booleans and vectors follow with their accepted spellings.
TEST(TextParseTest, NumbersAreFiniteDecimalsTheTypeCanHold) {
    struct Case {
        const char* text;
        bool asFloat;  // fits a float
        bool asInt;    // fits an int
        const char* why;
    };
    // 2147483648 is one more than a 32-bit int holds, yet a float takes it.
    const Case cases[] = {
        {"2", true, true, ""},
        {" -0.5\t", true, false, "not a whole number"},
        {"1e-3", true, false, "not a whole number"},
        {"2147483648", true, false, "out of range"},
        {"1e39", false, false, "out of range"},
        {"1e-50", false, false, "out of range"},
        {"inf", false, false, "not finite"},
        {"nan", false, false, "not finite"},
        {"0x10", false, false, "not a number"},
        {"3 apples", false, false, "not a number"},
        {"", false, false, "not a number"},
        {"+1", false, false, "not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float f = 0.f;
        int i = 0;
        std::string whyFloat, whyInt;
        EXPECT_EQ(ParseNumber(c.text, f, &whyFloat), c.asFloat);
        EXPECT_EQ(ParseNumber(c.text, i, &whyInt), c.asInt);
        if (!c.asInt) {
            // The reason comes from the float parse if that failed too, otherwise from the int
            // parse. For "1e-3" only the int refuses, so its "not a whole number" is compared.
            EXPECT_EQ(c.asFloat ? whyInt : whyFloat, c.why);
        }
    }
    double d = 0;
    EXPECT_TRUE(ParseNumber("1e300", d)) << "a double holds what a float cannot";
    EXPECT_FALSE(ParseNumber("1e400", d));
}

TEST(TextParseTest, BooleansAndVectorsHaveOneSpellingEverywhere) {
    bool b = false;
    // Surrounding spaces are accepted, but case matters: "True" is refused below.
    for (const char* yes : {"true", "1", " true "})
        EXPECT_TRUE(ParseBool(yes, b) && b) << yes;
    for (const char* no : {"false", "0"})
        EXPECT_TRUE(ParseBool(no, b) && !b) << no;
    for (const char* neither : {"True", "yes", "2", ""})
        EXPECT_FALSE(ParseBool(neither, b)) << neither;

    float v[3] = {};
    EXPECT_TRUE(ParseVector("(0, 1.5, -2)", v, 3));
    EXPECT_FLOAT_EQ(v[1], 1.5f);
    EXPECT_TRUE(ParseVector("4,5,6", v, 3));
    EXPECT_FLOAT_EQ(v[2], 6.f);
    std::string why;
    EXPECT_FALSE(ParseVector("(1, 2)", v, 3, &why));
    EXPECT_EQ(why, "2 numbers where 3 belong");
    EXPECT_FALSE(ParseVector("(1, inf, 2)", v, 3, &why));
    EXPECT_EQ(why, "not finite");
    // An empty place between commas is refused, not skipped or read as 0.
    EXPECT_FALSE(ParseVector("(1, , 2)", v, 3));
}

}  // namespace
}  // namespace engine
