/*
 * Checks that XmlNumber accepts only a whole, well-formed attribute value, and that a refusal
 * returns false, leaves the caller's variable alone and logs one line that says where the bad
 * value is.
 */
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

TEST_F(XmlNumberTest, AMissingOrBadAttributeFailsWithOneLineAndLeavesTheField) {
    // The cases are a missing attribute, an empty one, a leading space, and a fraction, which is
    // refused for an integer but read as a float below.
    for (const char* attributes : {"", R"(v="")", R"(v=" 3")", R"(v="2.5")"}) {
        SCOPED_TRACE(attributes);
        XmlDocument doc = OneElement(attributes);
        const XmlElement e = doc.SelectSingleNode("/Infos/Info");
        // None of the inputs could produce 111, so finding it afterwards shows that nothing was
        // written.
        int32_t i = 111;
        const std::string log =
            CaptureLog([&] { EXPECT_FALSE(XmlNumber::ReadInt(e, "v", "HeroInfo.xml", i)); });
        EXPECT_EQ(i, 111);
        EXPECT_EQ(LineCount(log), 1) << log;
    }
    XmlDocument doc = OneElement(R"(v="2.5")");
    float f = 0;
    EXPECT_TRUE(XmlNumber::ReadFloat(doc.SelectSingleNode("/Infos/Info"), "v", "HeroInfo.xml", f));
    // 2.5 has an exact binary form, so a plain equality check is enough.
    EXPECT_EQ(f, 2.5f);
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
    // The element is given by its full path, which tells apart Info elements under different
    // parents.
    for (const char* part : {"EnemyList.xml", "/Infos/level3/Info", "\"hp\"", "\"ten\""}) {
        EXPECT_NE(log.find(part), std::string::npos) << part << " in " << log;
    }
}
}  // namespace
