/*
 * Checks the template language from parsing to output: ImportElement turns text into a tree of
 * elements, and importing that tree writes plain text and looks fields up in an ImportMap. Maps
 * are filled by hand or from the children of an XML item, and one map can be refilled for item
 * after item. ImportTemplate puts a file in front of this path, so its tests write small files
 * into a temporary folder and remove them again. A name the map lacks writes nothing.
 */
#include "exchange/ImportTemplate.h"
#include "exchange/ImportElement.h"
#include "exchange/ImportMap.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace {

std::string Write(const std::string& text, ImportMap& map) {
    std::ostringstream out;
    ImportElement::FromText(text)->Import(out, map, nullptr);
    return out.str();
}

struct Case {
    const char* text;
    const char* output;
};

TEST(ImportTemplate, WritesEachFormOfTheLanguage) {
    ImportMap map;
    map["title"] = "Larches";
    map["link"] = "http://example.org/";
    map[""] = "never written";
    // The empty name above shows that the double caret makes an empty field, and that such a
    // field is no field of the map's: it is written only when a map holds it.
    map.erase("");
    // Arguments run to the matching parenthesis, and quotes shield those inside: in "^link(x (y)
    // 'a)b')^!" the one in 'a)b' closes nothing, so only "!" follows the link. Without a match
    // they run to the end of the text. A backslash and an n come out as a carriage return, while a
    // real line feed is kept.
    const Case cases[] = {
        {"^title^", "Larches"},
        {"^missing^", ""},
        {"^title more", "Larches more"},
        {"^ title^", "Larches"},
        {"5^^ off", "5^ off"},
        {"^title^^^ after", "Larches after"},
        {"^^start", "start"},
        {"^link(x (y) 'a)b')^!", "http://example.org/!"},
        {"^link(\"(\" 'x')^.", "http://example.org/."},
        {"^link(unclosed (", "http://example.org/"},
        {"^link(a)b", "http://example.org/b"},
        {"a\\nb\\rc", "a\rb\rc"},
        {"back\\\\slash", "back\\slash"},
        {"trailing\\", "trailing"},
        {"\\^title^", "Larches"},
        {"^", ""},
        {"^title", "Larches"},
        {"line\none", "line\none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Write(c.text, map), c.output) << "template: " << c.text;
}

TEST(ImportTemplate, KeepsArgumentsWithoutWritingThem) {
    auto parsed = ImportElement::FromText("^link(x (y) 'a)b')^");
    ASSERT_EQ(parsed->Children().size(), 1u);
    auto* field = dynamic_cast<ImportFieldElement*>(parsed->Children()[0].get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Name(), "link");
    EXPECT_EQ(field->Arguments(), "x (y) 'a)b'");
    // The quoted 'a)b' answers to A)B, so neither case nor the quotes count.
    EXPECT_TRUE(field->HasArgument("A)B"));
    EXPECT_FALSE(field->HasArgument("z"));
    EXPECT_FALSE(parsed->HasElse());
}

// No parenthesis is closed, so the first field's arguments swallow the other 99999 openings and
// "v" is written once.
TEST(ImportTemplate, DeeplyNestedArgumentsDoNotRecurseWithoutBound) {
    std::string text;
    for (int i = 0; i < 100000; ++i)
        text += "^f(";
    ImportMap map;
    map["f"] = "v";
    EXPECT_EQ(Write(text, map), "v");
}

// Only text directly inside an element counts: "before" and "after" join, while the child's "bold"
// is left out. The name dc:creator loses its prefix.
TEST(ImportMap, TakesEachElementsOwnTextAndTheFirstOfTwoNames) {
    XMLReader reader;
    ASSERT_TRUE(reader.Parse("<item><title>One</title><category>first</category>"
                             "<category>second</category>"
                             "<description>before<b>bold</b>after</description>"
                             "<dc:creator xmlns:dc='urn:dc'>M\xC3\xA9lanie</dc:creator></item>"));
    ImportMap map(reader.GetRoot()->Son());
    EXPECT_EQ(map.at("title"), "One");
    EXPECT_EQ(map.at("category"), "first");
    EXPECT_EQ(map.at("description"), "beforeafter");
    EXPECT_EQ(map.at("creator"), "M\xC3\xA9lanie");
    std::ostringstream out;
    // Put with a name alone ends the value with a carriage return. The form with a text on each
    // side writes neither when the name is missing, so the third call adds nothing.
    map.Put(out, "title");
    map.Put(out, "<", "category", ">");
    map.Put(out, "<", "nothing", ">");
    EXPECT_EQ(out.str(), "One\r<first>");
    EXPECT_TRUE(ImportMap(nullptr).empty());
}

TEST(ImportMap, RefilledHoldsWhatAMapMadeAnewHolds) {
    // One map refilled item after item: fields the next item lacks, adds, repeats or orders
    // otherwise, an empty item, and one of more fields than are filled in place.
    std::string feed = "<channel><item><title>T1</title><link>L1</link><category>a</category>"
                       "<category>b</category></item>"
                       "<item><link>L2</link><title>T2</title><link>L2b</link></item>"
                       "<item><title>T3</title></item><item/>"
                       "<item><description>D5</description><title>T5</title><title>x</title>"
                       "<category>c</category></item><item>";
    // Twenty different names and a title repeated after each make 21 distinct fields.
    for (int i = 0; i < 20; ++i)
        feed += "<f" + std::to_string(i) + ">" + std::to_string(i) + "</f" + std::to_string(i) +
                "><title>again</title>";
    feed += "</item><item><link>L7</link></item></channel>";
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(feed));
    ImportMap refilled;
    int items = 0;
    for (const XMLItem* item = reader.GetRoot()->Son(); item; item = item->Brother(), ++items) {
        refilled.Refill(item->Son());
        const ImportMap anew(item->Son());
        using Fields = std::map<std::string, std::string>;
        EXPECT_EQ(static_cast<const Fields&>(refilled), static_cast<const Fields&>(anew))
            << "item " << items;
    }
    EXPECT_EQ(items, 7);
    EXPECT_EQ(refilled.at("link"), "L7");
    // The item before had 21 fields; a single one left shows that a refill drops what the next
    // item lacks.
    EXPECT_EQ(refilled.size(), 1u);
}

TEST(ImportTemplate, ReadsAFileAndAnUnreadableOneIsNotValid) {
    // mkdtemp writes the folder's name over the X's, so this has to be a writable array.
    char folder[] = "/tmp/qf-import-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/RSSItem";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // template reads it.
    std::ofstream(path, std::ios::binary) << "* ^title^\\n";
    ImportMap map;
    map["title"] = "T";

    ImportTemplate good(FSSpec::FromPath(path));
    EXPECT_TRUE(good.IsValid());
    std::ostringstream out;
    good.Import(out, map);
    EXPECT_EQ(out.str(), "* T\r");

    // The second path is the folder itself, which exists but cannot be read as a template.
    for (const std::string& bad : {std::string(folder) + "/absent", std::string(folder)}) {
        ImportTemplate missing(FSSpec::FromPath(bad));
        EXPECT_FALSE(missing.IsValid()) << bad;
        EXPECT_EQ(missing.Read(FSSpec::FromPath(bad)), -1);
        std::ostringstream none;
        missing.Import(none, map);
        EXPECT_EQ(none.str(), "");
    }
    std::remove(path.c_str());
    rmdir(folder);
}

TEST(ImportTemplate, TellsTheFieldsItWrites) {
    char folder[] = "/tmp/qf-import-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/RSSChannel";
    struct Written {
        const char* text;
        bool xml;
    };
    // A field counts by its whole name, with or without arguments. In "^^xml^^" the word is plain
    // text between two empty fields, and in "^title(^xml^)^" it is an argument of another field.
    for (const Written& c : {Written{"^title^ ^xml^", true}, Written{"^xml(\"more\")^", true},
                             Written{"^^xml^^", false}, Written{"^title(^xml^)^", false},
                             Written{"^xmlish^", false}, Written{"", false}}) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        EXPECT_EQ(ImportTemplate(FSSpec::FromPath(path)).Writes("xml"), c.xml) << c.text;
    }
    EXPECT_FALSE(ImportTemplate(FSSpec::FromPath(std::string(folder) + "/absent")).Writes("xml"));
    // rmdir removes only an empty folder, so the file goes first.
    std::remove(path.c_str());
    rmdir(folder);
}

} // namespace
