/*
 * Checks the XML layer: parse errors, path queries, editing, typed attribute reads, saving and
 * loading. The tests build or parse a small document and read it back through element handles.
 * Where a failure should be reported, the call runs inside CaptureLog and the logged lines are
 * counted, usually to hold it to exactly one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "engine/xml/XmlDocument.h"
#include "tests/engine/ResourceTestSupport.h"

namespace {
// Reduces a result to its ids, so that one comparison checks which elements matched, how many and
// in what order.
std::vector<std::string> Ids(const std::vector<XmlElement>& elements) {
    std::vector<std::string> ids;
    for (const XmlElement& e : elements) ids.push_back(e.GetAttribute("id"));
    return ids;
}

TEST(XmlTest, ParseErrorsGiveTheParsersDescriptionAndWhere) {
    const struct {
        const char* text;
        const char* description;
        const char* where;
    } cases[] = {
        {"", "No document element found", "offset 0 (line 1, column 1)"},
        {"<Infos>\n  <Info></Infos>", "Start-end tags mismatch", "offset 18 (line 2, column 11)"},
        {"<Infos><Info id=\"1/></Infos>", "Error parsing element attribute", "offset 17 (line 1, column 18)"},
        {"<Infos>", "Start-end tags mismatch", "offset 6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        XmlDocument doc;
        // Starts from a good document, so the root check at the end proves that a failed parse
        // also drops the earlier content.
        ASSERT_TRUE(doc.Parse("<Old/>"));
        bool parsed = true;
        const std::string log = CaptureLog([&] { parsed = doc.Parse(c.text); });
        EXPECT_FALSE(parsed);
        EXPECT_NE(doc.error().find(c.description), std::string::npos) << doc.error();
        EXPECT_NE(doc.error().find(c.where), std::string::npos) << doc.error();
        EXPECT_EQ(LineCount(log), 1);
        EXPECT_FALSE(doc.root()) << "a failed parse leaves nothing half-read";
    }
}

TEST(XmlTest, SelectNodesByAbsolutePathInDocumentOrder) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse(R"(<Infos>
        <Info id="1"><Info id="nested"/></Info>
        <level3><Info id="3a"/><Info id="3b"/></level3>
        <Other id="x"/>
        <Info id="2"/>
    </Infos>)"));
    // Each path step goes down one level, so /Infos/Info leaves out the nested Info and those
    // under level3. /Info finds nothing because the root is Infos.
    const struct {
        const char* path;
        std::vector<std::string> ids;
    } cases[] = {
        {"/Infos/Info", {"1", "2"}},
        {"/Infos/level3/Info", {"3a", "3b"}},
        {"/Infos/Info[@id='2']", {"2"}},
        {"/Infos/Missing", {}},
        {"/Info", {}},
        {"/Infos/Info/@id", {}},  // attributes are not elements
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Ids(doc.SelectNodes(c.path)), c.ids);
    }
    EXPECT_EQ(doc.SelectSingleNode("/Infos/level3/Info").GetAttribute("id"), "3a");
    EXPECT_FALSE(doc.SelectSingleNode("/Infos/Missing"));
    // Without a leading slash the path starts at the element it is called on, so the root's own
    // name is not part of it.
    EXPECT_EQ(Ids(doc.root().SelectNodes("level3/Info")), (std::vector<std::string>{"3a", "3b"}));
}

TEST(XmlTest, ABadPathLogsOneLineAndMatchesNothing) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse("<Infos><Info/></Infos>"));
    // The first path is malformed; the second is valid XPath but yields a number instead of nodes.
    // Both must end the same way.
    for (const char* path : {"/Infos/[", "count(/Infos/Info)"}) {
        SCOPED_TRACE(path);
        // Holds one empty handle at first, so an empty list afterwards can come only from the
        // call's result.
        std::vector<XmlElement> found{XmlElement()};
        const std::string log = CaptureLog([&] { found = doc.SelectNodes(path); });
        EXPECT_TRUE(found.empty());
        EXPECT_EQ(LineCount(log), 1);
    }
}

TEST(XmlTest, AttributesSurviveSaveAndLoad) {
    TempFolder folder;
    const std::string file = folder / "save.xml";
    {
        // This document is gone before the load below, so what is read back can come only from the
        // file.
        XmlDocument doc;
        XmlElement root = doc.AppendChild("Save");
        XmlElement hero = root.AppendChild("Hero");
        hero.SetAttribute("name", "A & B <\"quoted\"> 'x'");
        hero.SetAttribute("level", 12);
        hero.SetAttribute("speed", 0.1f);
        hero.SetAttribute("level", 13);  // overwrites, does not add a second attribute
        hero.SetText("notes");
        root.AppendChild("Gold").SetAttribute("value", -5);
        ASSERT_TRUE(doc.Save(file));
    }
    // The saved file must be the only one in the folder, with no temporary file left beside it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"save.xml"});

    XmlDocument doc;
    ASSERT_TRUE(doc.Load(file)) << doc.error();
    XmlElement hero = doc.SelectSingleNode("/Save/Hero");
    EXPECT_EQ(hero.GetAttribute("name"), "A & B <\"quoted\"> 'x'");
    EXPECT_EQ(hero.GetAttribute("level"), "13");
    // The float is written in a short form and must still read back as the very same float, hence
    // the exact comparison on the next line.
    EXPECT_EQ(hero.GetAttribute("speed"), "0.1");
    EXPECT_EQ(hero.GetFloat("speed"), 0.1f);
    EXPECT_EQ(hero.text(), "notes");
    EXPECT_EQ(doc.SelectSingleNode("/Save/Gold").GetInt("value"), -5);
    // The old level of 12 may not linger in the text, as it would if the second write had added an
    // attribute beside the first.
    EXPECT_EQ(doc.ToString().find("level=\"12\""), std::string::npos);
}

TEST(XmlTest, NumbersReadWholeWithoutSpacesOrSignsOrFallBackToTheDefaultWithOneLogLine) {
    // The reads below pass -1 as the default, so -1 marks a fallback. A leading minus is accepted,
    // a plus or a space is not. An absent attribute falls back silently, while an empty one logs.
    const struct {
        const char* attribute;  // nullptr: absent
        int intValue;
        float floatValue;
        bool logs;  // reading it as an int logs
    } cases[] = {
        {"12", 12, 12.0f, false},         {" 7 ", -1, -1.0f, true}, {"+3", -1, -1.0f, true},
        {"-4", -4, -4.0f, false},         {"2.5", -1, 2.5f, true},  {"abc", -1, -1.0f, true},
        {"12abc", -1, -1.0f, true},       {"", -1, -1.0f, true},    {nullptr, -1, -1.0f, false},
        {"99999999999", -1, 1e11f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute ? c.attribute : "(absent)");
        XmlDocument doc;
        XmlElement info = doc.AppendChild("Info");
        if (c.attribute) info.SetAttribute("hp", c.attribute);
        // No row expects 0, so a read that left the variable untouched would fail.
        int i = 0;
        const std::string intLog = CaptureLog([&] { i = info.GetInt("hp", -1); });
        EXPECT_EQ(i, c.intValue);
        EXPECT_EQ(LineCount(intLog), c.logs ? 1 : 0);
        if (c.logs) {
            EXPECT_NE(intLog.find("/Info attribute 'hp'"), std::string::npos) << intLog;
        }
        float f = 0;
        // The logs column speaks of the int read only, so this text is dropped. 2.5 and
        // 99999999999 fall back as ints, one for its fraction and one for its size, yet both are
        // good floats.
        CaptureLog([&] { f = info.GetFloat("hp", -1); });
        EXPECT_FLOAT_EQ(f, c.floatValue);
    }
}

TEST(XmlTest, EditingChildren) {
    XmlDocument doc;
    ASSERT_TRUE(doc.Parse("<Infos><A/><!-- note --><B>text</B><C/></Infos>"));
    XmlElement root = doc.root();
    XmlElement b = root.Child("B");
    EXPECT_EQ(b.name(), "B");
    EXPECT_EQ(b.text(), "text");
    EXPECT_EQ(root.children().size(), 3u) << "comments are not elements";

    // C is a sibling of b, so b must refuse it and leave it in place; the final list still has it.
    EXPECT_FALSE(b.RemoveChild(root.Child("C"))) << "only direct children";
    EXPECT_TRUE(root.RemoveChild(b));
    // A new child goes to the end, so with B removed the order is A, C, D.
    root.AppendChild("D");
    std::vector<std::string> names;
    for (const XmlElement& child : root.children()) names.push_back(child.name());
    EXPECT_EQ(names, (std::vector<std::string>{"A", "C", "D"}));
}

TEST(XmlTest, AnEmptyHandleIsSafe) {
    // The path matches nothing in this empty document, so the handle is empty too. Each call on it
    // below must do nothing or give back a default.
    XmlElement none = XmlDocument().SelectSingleNode("/Infos");
    EXPECT_FALSE(none);
    none.SetAttribute("x", "1");
    none.SetText("t");
    EXPECT_FALSE(none.AppendChild("child"));
    EXPECT_EQ(none.GetAttribute("x", "default"), "default");
    EXPECT_EQ(none.GetInt("x", 4), 4);
    EXPECT_TRUE(none.children().empty());
    EXPECT_TRUE(none.SelectNodes("a").empty());
    EXPECT_EQ(none.text(), "");
}

TEST(XmlTest, LoadingAResourceOrAMissingFile) {
    TempFolder folder;
    folder.Put("xml/MapInfo.xml", "<Infos><Info id=\"1\"/></Infos>");
    // The root is shared by all users of Resources, so it is set back at the end of the test.
    // Resource names carry no extension: xml/MapInfo finds xml/MapInfo.xml.
    Resources::SetRoot(folder.path());
    XmlDocument doc;
    EXPECT_TRUE(doc.LoadResource("xml/MapInfo"));
    EXPECT_EQ(Ids(doc.SelectNodes("/Infos/Info")), std::vector<std::string>{"1"});

    // On the first pass doc still holds MapInfo, so the root check shows that a failed load clears
    // it.
    for (bool resource : {true, false}) {
        SCOPED_TRACE(resource ? "resource" : "file");
        bool loaded = true;
        const std::string log = CaptureLog(
            [&] { loaded = resource ? doc.LoadResource("xml/Missing") : doc.Load(folder / "missing.xml"); });
        EXPECT_FALSE(loaded);
        // Leaves out the first letter to match both Missing, the resource, and missing, the file.
        EXPECT_NE(doc.error().find("issing"), std::string::npos) << doc.error();
        EXPECT_EQ(LineCount(log), 1);
        EXPECT_FALSE(doc.root());
    }
    Resources::SetRoot("");
}

TEST(XmlTest, SavingIntoAMissingFolderFails) {
    TempFolder folder;
    XmlDocument doc;
    doc.AppendChild("Save");
    bool saved = true;
    // Save does not create the folder but returns false; saved starts as true so that only the
    // call can change it.
    CaptureLog([&] { saved = doc.Save(folder / "missing/save.xml"); });
    EXPECT_FALSE(saved);
}
}  // namespace
