/*
 * Checks XMLWriter first piece by piece (escaping, tags, rectangles, colours, conversion from Mac
 * Roman), then by reading whole documents back with XMLReader and comparing them with what went
 * in. The stream is passed to each call, while the writer itself remembers which tag is open.
 * Calls follow a fixed order: Open, any number of Puts, then EndTag if content follows, or Close.
 * Text between tags goes straight to the stream, so the caller has to put it through ToXML first.
 * The command-line tool xmllint serves as a second judge of the finished files.
 */
#include "foundation/XMLWriter.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "platform/SRect.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

TEST(XMLWriter, EscapesOnlyWhatItMust) {
    const std::string r = "\xEF\xBF\xBD";
    struct Case {
        std::string text;
        bool keepQuotes;
        std::string escaped;
        std::string attribute; // as an attribute value, where it differs
    } cases[] = {
        {"", false, "", ""},
        {"1", false, "1", ""},
        {"0", false, "0", ""},
        {"plain caf\xC3\xA9", false, "plain caf\xC3\xA9", ""},
        {"a<b & \"c\" 'd'>", false, "a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt;", ""},
        {"say \"R&D\"", true, "say \"R&amp;D\"", "say &quot;R&amp;D&quot;"},
        // A return would read as a line feed, and in a value tab and line feed as spaces.
        {"b\tc\nd\r\ne\r", false, "b\tc\nd&#13;\ne&#13;", "b&#9;c&#10;d&#13;&#10;e&#13;"},
        // No XML reader takes these: each is written as U+FFFD.
        {"a\x01"
         "b\x1F",
         false, "a" + r + "b" + r, ""},
        {"\x0B", false, r, ""},
        {"x\xEF\xBF\xBE\xEF\xBF\xBF", false, "x" + r + r, ""},
        {"caf\xE9 \xC3\xA9", false, "caf" + r + " \xC3\xA9", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(XMLWriter::ToXML(c.text, c.keepQuotes), c.escaped) << c.text;
        // An empty attribute column means that the value is written just as ToXML writes the text.
        // Quotes are escaped in an attribute even where text may keep them, as in the case with
        // R&D.
        EXPECT_EQ(XMLWriter::ToXMLAttribute(c.text),
                  c.attribute.empty() ? XMLWriter::ToXML(c.text) : c.attribute)
            << c.text;
    }
}

TEST(XMLWriter, FindsEveryByteThatNeedsWritingWhereverItStandsInALongText) {
    // Each byte alone in a run of plain text, at every place of the runs that are tested
    // a word at a time: it is written as it is written alone.
    const std::string plain = "Plain words, and (more) 0-9;";
    for (int b = 1; b < 256; ++b) {
        const std::string one(1, char(b));
        // The plain text has 28 characters, so each byte is tried at 29 places, which covers every
        // offset within an eight-byte word. Its neighbours are all ASCII, so a byte of 0x80 or
        // more can never complete a character and is replaced wherever it stands.
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            const std::string text = plain.substr(0, at) + one + plain.substr(at);
            const std::string before = plain.substr(0, at);
            const std::string after = plain.substr(at);
            // ASSERT stops at the first mismatch, where EXPECT could report thousands of them.
            ASSERT_EQ(XMLWriter::ToXML(text), before + XMLWriter::ToXML(one) + after)
                << b << " at " << at;
            ASSERT_EQ(XMLWriter::ToXMLAttribute(text),
                      before + XMLWriter::ToXMLAttribute(one) + after)
                << b << " at " << at;
        }
    }
}

TEST(XMLWriter, WritesTagsAndAttributesWithTheirSpacing) {
    XMLWriter writer;
    std::ostringstream out;
    writer.XMLHeader(out);
    writer.Open(out, "files");
    writer.Put(out, "name", "<A & \"B\">");
    writer.Put(out, "n", -5L);
    writer.PutUnsigned(out, "u", 4294967295ul);
    writer.PutBoolean(out, "on", true);
    writer.PutBoolean(out, "off", false);
    // With false the tag is followed by a line feed; with true nothing follows, so that text can
    // begin right after the bracket. Either way the tag no longer counts as open, and its name is
    // forgotten.
    writer.EndTag(out, false);
    EXPECT_EQ(writer.GetOpenTag(), "");
    writer.Open(out, "file");
    writer.EndTag(out, true);
    out << "text";
    writer.Close(out, "file");
    writer.Open(out, "empty");
    // Without a name, Close ends the tag still open as an empty element; with a name it writes an
    // end tag. Open and Put each leave a space behind them and Close adds its own, hence the two
    // spaces before the slash.
    writer.Close(out);
    writer.Open(out, "one");
    writer.Put(out, "a", "1");
    EXPECT_EQ(writer.GetOpenTag(), "one");
    writer.Close(out);
    writer.Close(out, "files");
    EXPECT_EQ(out.str(), "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                         "<files name=\"&lt;A &amp; &quot;B&quot;&gt;\" n=\"-5\" u=\"4294967295\" "
                         "on=\"1\" off=\"0\" >\n"
                         "<file >text</file>\n"
                         "<empty  />\n"
                         "<one a=\"1\"  />\n"
                         "</files>\n");
}

TEST(XMLWriter, WritesRectanglesAndColoursInTheirTextForms) {
    XMLWriter writer;
    std::ostringstream out;
    // A Rect lists top, left, bottom, right, whereas the text form goes left, top, right, bottom.
    // So {2, 1, 4, 3} comes out as 1 2 3 4, the same as the SRect below.
    writer.PutRect(out, "r", Rect{2, 1, 4, 3});
    writer.Put(out, "s", SRect(1, 2, 3, 4));
    // Each 16-bit component is reduced to two hex digits, 0x8000 to 80. XMLItem::GetColor reads 80
    // as 0x8080, so the low byte does not survive a round trip.
    writer.Put(out, "c", RGBColor{0xFFFF, 0x8000, 0});
    EXPECT_EQ(out.str(), "r=\"Rect[ 1 2 3 4]\" s=\"Rect[ 1 2 3 4]\" c=\"#ff8000\" ");
}

TEST(XMLWriter, ConvertsMacRomanToUTF8) {
    // The byte 0x8E becomes two bytes of UTF-8 and 0xD0, an en dash, becomes three, so the result
    // can be longer than the input.
    EXPECT_EQ(XMLWriter::ToUnicode("caf\x8E \xD0"), "caf\xC3\xA9 \xE2\x80\x93");
}

namespace {

// Writes an element tree the way the program's writers do: names and attribute values
// escaped, text escaped, everything in UTF-8.
void Write(XMLWriter& writer, std::ostream& out, const XMLItem& item) {
    writer.Open(out, item.Kind());
    for (const auto& [name, value] : item.Attributes())
        writer.Put(out, name, value);
    // An element with neither text nor children is closed as a single tag, and the return keeps a
    // second end tag from being written.
    if (item.Children().empty() && item.UnicodeText().empty()) {
        writer.Close(out);
        return;
    }
    writer.EndTag(out, true);
    // The whole text goes out ahead of the first child, because an item holds its text as one
    // string without the places where children interrupted it.
    out << XMLWriter::ToXML(item.UnicodeText(), true);
    for (const auto& child : item.Children())
        Write(writer, out, *child);
    writer.Close(out, item.Kind());
}

// b was read from what Write made of a. Each end tag ends its line, so an element's text
// gains a line feed for each child.
void ExpectSameTree(const XMLItem& a, const XMLItem& b) {
    // The line feeds come after the element's own text because the children are written after it.
    // A root with three children and no text, for example, reads back with three line feeds as its
    // text.
    const std::string lineEnds(a.Children().size(), '\n');
    EXPECT_EQ(a.Kind(), b.Kind());
    EXPECT_EQ(a.Attributes().GetAttributeList(), b.Attributes().GetAttributeList());
    EXPECT_EQ(a.UnicodeText() + lineEnds, b.UnicodeText()) << a.Kind();
    EXPECT_EQ(a.Text() + lineEnds, b.Text()) << a.Kind();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(a.Children().size(), b.Children().size()) << a.Kind();
    for (std::size_t i = 0; i < a.Children().size(); ++i)
        ExpectSameTree(*a.Children()[i], *b.Children()[i]);
}

} // namespace

TEST(XMLWriter, TreeRoundTripsThroughBothReaders) {
    XMLItem root("", "quillfern", nullptr);
    root.Set("version", "2");
    root.Set("title", XMLWriter::ToUnicode("Caf\x8E <menu> & \"more\" 'quoted'"));
    auto* note = new XMLItem("", "item", &root);
    note->Set("Name", XMLWriter::ToUnicode("R\x8Esum\x8E \xA5"));
    note->AddText(
        "Text with <tags>, & entities, \"quotes\" and caf\xC3\xA9 \xE2\x80\x94 \xE6\x97\xA5");
    auto* inner = new XMLItem("", "rich", note);
    inner->AddText("bold");
    new XMLItem("", "empty", &root);
    auto* lines = new XMLItem("", "lines", &root);
    lines->AddText("tab\tand\nnew line");

    XMLWriter writer;
    std::ostringstream out;
    writer.XMLHeader(out);
    Write(writer, out, root);
    XMLReader reader;
    ASSERT_TRUE(reader.Parse(out.str()));
    ExpectSameTree(root, *reader.GetRoot());

    // A control character in the text does not make the file unreadable.
    lines->AddText("\x01"
                   "end");
    std::ostringstream again;
    writer.XMLHeader(again);
    Write(writer, again, root);
    XMLReader second;
    ASSERT_TRUE(second.Parse(again.str()));
    // AddText appended to the earlier text, and the control byte came back as U+FFFD. The literal
    // is in two parts because a hex escape takes in every hex digit after it, and the e of "end"
    // is one.
    EXPECT_EQ(second.GetRoot()->LastChild()->UnicodeText(), "tab\tand\nnew line\xEF\xBF\xBD"
                                                            "end");

    const std::string path = testing::TempDir() + "XMLWriterRoundTrip.xml";
    std::ofstream(path, std::ios::binary) << again.str();
    const std::string command = "xmllint --noout '" + path + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << again.str();
    std::remove(path.c_str());
}

namespace {

// Whether the system's own XML checker passes the file; true when it is not installed.
bool CheckedByXmllint(const std::string& xml, std::string& note) {
    // Only asks the shell whether the command exists. The note tells the caller that the result
    // true stands for a check that was not made; it is left alone when the tool does run.
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) {
        note = "xmllint is not installed: the file was not checked by it";
        return true;
    }
    testsupport::TempFolder dir;
    const std::string path = dir / "written.xml";
    testsupport::WriteFile(path, xml);
    // The option --huge lifts the tool's built-in size limits, since the document holds a value of
    // 2 MB twice.
    return std::system(("xmllint --noout --huge '" + path + "' 2>/dev/null").c_str()) == 0;
}

} // namespace

TEST(XMLWriter, WhatIsWrittenReadsBackAsItWasAndTheFileIsWellFormed) {
    const std::string r = "\xEF\xBF\xBD";
    std::string big;
    while (big.size() < 2 * 1024 * 1024)
        big += "line\twith tab\r\nand caf\xC3\xA9 \xE6\x97\xA5 <&> \"'\r";
    // In the row of controls the zero byte is added as a string of its own, because a literal used
    // as text would end at it. With the five controls before it, that makes six replacements. In
    // the row of invalid UTF-8, C3 is replaced but the bracket after it is kept, because that
    // bracket is a valid character in its own right.
    const struct {
        const char* name;
        std::string value;
        std::string back; // what reads back, where XML cannot hold the value
    } cases[] = {
        {"tab", "a\tb\t", ""},
        {"line feed", "a\nb\n\n", ""},
        {"return", "a\rb\r", ""},
        {"return and line feed", "a\r\nb\r\n", ""},
        {"spaces at the ends", "  a  ", ""},
        {"controls", std::string("a\x01\x08\x0B\x0C\x1F", 6) + std::string(1, '\0') + "b",
         "a" + r + r + r + r + r + r + "b"},
        {"not characters", "\xEF\xBF\xBE and \xEF\xBF\xBF", r + " and " + r},
        {"invalid UTF-8", "caf\xE9 \xC3(\xED\xA0\x80", "caf" + r + " " + r + "(" + r + r + r},
        {"beyond ASCII", "caf\xC3\xA9 \xE2\x80\x94 \xE6\x97\xA5 \xF0\x9F\x98\x80 \xEF\xBF\xBD", ""},
        {"markup", "<a href=\"x\">&amp;</a> 'q'", ""},
        {"two megabytes", big, ""},
    };

    XMLWriter writer;
    std::ostringstream out;
    writer.XMLHeader(out);
    writer.Open(out, "cases");
    writer.EndTag(out, false);
    for (const auto& c : cases) {
        writer.Open(out, "case");
        writer.Put(out, "value", c.value);
        // The value has to start directly after the bracket and end directly before the end tag,
        // since any white space written between them would be read back as part of it.
        writer.EndTag(out, true);
        out << XMLWriter::ToXML(c.value) << "</case>";
    }
    writer.Close(out, "cases");
    const std::string xml = out.str();

    XMLReader fromText;
    ASSERT_TRUE(fromText.Parse(xml));
    EXPECT_FALSE(fromText.HeldInvalidText()); // read at the first try
    XMLReader fromStream;
    std::istringstream in(xml);
    // The same document also goes through the stream parse, so that a value spread over several
    // reads is compared as strictly as one read from memory.
    ASSERT_TRUE(fromStream.Parse(in, long(xml.size())));
    for (const XMLReader* reader : {&fromText, &fromStream}) {
        ASSERT_TRUE(reader->GetRoot());
        ASSERT_EQ(reader->GetRoot()->Children().size(), std::size(cases));
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            const XMLItem& item = *reader->GetRoot()->Children()[i];
            const std::string& expected = cases[i].back.empty() ? cases[i].value : cases[i].back;
            EXPECT_EQ(item.Get("value"), expected) << cases[i].name << " as a value";
            EXPECT_EQ(item.UnicodeText(), expected) << cases[i].name << " as text";
        }
    }
    std::string note;
    EXPECT_TRUE(CheckedByXmllint(xml, note));
    if (!note.empty())
        std::cout << note << "\n";
}
