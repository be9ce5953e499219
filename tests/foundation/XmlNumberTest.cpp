#include <gtest/gtest.h>

#include <string>

#include "engine/xml/XmlDocument.h"
#include "foundation/XmlNumber.h"
#include "tests/foundation/FoundationTestSupport.h"

namespace {
XmlDocument OneElement(const std::string& attributes) {
    XmlDocument doc;
    EXPECT_TRUE(doc.Parse("<Infos><Info " + attributes + "/></Infos>"));
    return doc;
}

class XmlNumberTest : public FreshDataFolder {};

TEST_F(XmlNumberTest, ReadsWholeNumbersOnly) {
    const struct {
        const char* attributes;  // of the element; the attribute read is "v"
        bool intOk;
        int intValue;
        bool floatOk;
        float floatValue;
    } cases[] = {
        {R"(v="42")", true, 42, true, 42},
        {R"(v="-7")", true, -7, true, -7},
        {R"(v="0.5")", false, 0, true, 0.5f},
        {R"(v="-2")", true, -2, true, -2},
        {R"(v="")", false, 0, false, 0},
        {"", false, 0, false, 0},  // missing
        {R"(v=" 3")", false, 0, false, 0},
        {R"(v="3 ")", false, 0, false, 0},
        {R"(v="+3")", false, 0, false, 0},
        {R"(v="12abc")", false, 0, false, 0},
        {R"(v="abc")", false, 0, false, 0},
        {R"(v="1,5")", false, 0, false, 0},
        {R"(v="99999999999")", false, 0, true, 99999999999.0f},
        {R"(v="inf")", false, 0, false, 0},
        {R"(v="nan")", false, 0, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        XmlDocument doc = OneElement(c.attributes);
        const XmlElement e = doc.SelectSingleNode("/Infos/Info");
        int32_t i = 111;
        float f = 111;
        bool intOk = false;
        bool floatOk = false;
        const std::string log = CaptureLog([&] {
            intOk = XmlNumber::ReadInt(e, "v", "HeroInfo.xml", i);
            floatOk = XmlNumber::ReadFloat(e, "v", "HeroInfo.xml", f);
        });
        EXPECT_EQ(intOk, c.intOk);
        EXPECT_EQ(floatOk, c.floatOk);
        EXPECT_EQ(i, c.intOk ? c.intValue : 111) << "a failed read leaves the field alone";
        EXPECT_EQ(f, c.floatOk ? c.floatValue : 111.0f);
        EXPECT_EQ(LineCount(log), int(!c.intOk) + int(!c.floatOk)) << log;
    }
}

TEST_F(XmlNumberTest, AFailureNamesFileElementAttributeAndText) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse(R"(<Infos><level3><Info hp="ten"/></level3></Infos>)"));
    int32_t hp = 0;
    const std::string log = CaptureLog([&] {
        EXPECT_FALSE(
            XmlNumber::ReadInt(doc.SelectSingleNode("/Infos/level3/Info"), "hp", "EnemyList.xml", hp));
    });
    EXPECT_EQ(LineCount(log), 1);
    for (const char* part : {"EnemyList.xml", "/Infos/level3/Info", "\"hp\"", "\"ten\""}) {
        EXPECT_NE(log.find(part), std::string::npos) << part << " in " << log;
    }
}

TEST_F(XmlNumberTest, FloatTextIsTheShortestThatReadsBack) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{120, "120"}, {0.1f, "0.1"}, {-2.5f, "-2.5"}, {150.4f, "150.4"}, {0, "0"}};
    for (const auto& c : cases) EXPECT_EQ(XmlNumber::FloatText(c.value), c.text);
}
}  // namespace
