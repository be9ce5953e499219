#include <gtest/gtest.h>

#include "engine/xml/XmlDocument.h"

TEST(XmlTest, SelectsChildrenOfTheRoot) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse("<Infos><Info id='1'/><Info id='2'/></Infos>"));
    EXPECT_EQ(doc.SelectNodes("/Infos/Info").size(), 2u);
}
