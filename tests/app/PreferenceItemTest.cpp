/*
 * Checks that a preference item turns the field it is bound to into an XML element and a text
 * line, and reads both back into an equal field. The table-driven test fills one set of fields,
 * writes it through ToXML and Put, then reads the two results into two fresh sets through FromXML
 * and FromStream. The other tests take single kinds of item through awkward input, such as missing
 * text, stray line ends, numbers out of range and overlong lines. Items read into the variable
 * whose address they were given, so that variable has to outlive them.
 */
#include "app/PreferenceItem.h"
#include "app/Fontmap.h"
#include "foundation/SFile.h"
#include "foundation/Version.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// What a preferences object binds its items to.
struct Fields {
    unsigned char flag = 0;
    RGBColor colour;
    std::string text;
    SInt16 number = 0;
    // Holds an object from the start rather than null, because the comparisons dereference this
    // pointer.
    std::unique_ptr<SFile> file = std::make_unique<NotAFile>();
    Version version;
    Fontmap map;
};

// The text of an element as the XML reader delivers it.
std::string ElementText(const std::string& element) {
    // FromXML takes the decoded text inside an element, not the element itself, so the reader has
    // to strip the tags and resolve the entities first. A failed parse is reported but does not
    // stop the test; without a root the answer is an empty string.
    XMLReader reader;
    EXPECT_TRUE(reader.Parse(element)) << element;
    return reader.GetRoot() ? reader.GetRoot()->UnicodeText() : std::string();
}

struct RoundTrip {
    const char* kind;
    // Returns a new item that the caller owns, bound to a member of the Fields passed in.
    std::function<PreferenceItem*(Fields&)> make;
    std::function<void(Fields&)> fill;
    std::string element; // as written
    std::string line;    // the text form's line
    // Called with the source first and the fields read back second. The order matters: the font
    // map and file comparisons test the second more strictly.
    std::function<bool(const Fields&, const Fields&)> same;
};

bool SameColour(const Fields& a, const Fields& b) {
    return a.colour.red == b.colour.red && a.colour.green == b.colour.green &&
           a.colour.blue == b.colour.blue;
}

bool SameText(const Fields& a, const Fields& b) { return a.text == b.text; }

} // namespace

TEST(PreferenceItem, EveryKindReadsBackWhatItWrites) {
    // The alias and folder cases need real entries on disk, since their comparisons ask for
    // existence or a directory as well as equality. The path goes through SFile so that it is
    // spelled as the item writes it.
    testsupport::TempFolder dir;
    testsupport::WriteFile(dir / "plain.html", "template");
    const std::string path = SFile(FSSpec::FromPath(dir / "plain.html")).FullPath();

    // The two forms can differ in encoding. A string field holds UTF-8 and its text line is Mac
    // Roman, so the accented e is C3 A9 in the element and 8E in the line. A template field holds
    // Mac Roman itself and is converted for the element instead. The font map stays UTF-8 in both.
    const std::vector<RoundTrip> cases = {
        {"boolean", [](Fields& f) { return new PreferenceBooleanItem(1, &f.flag, 0, "K"); },
         [](Fields& f) { f.flag = 1; }, "<K > 1</K>\n", "K 1",
         [](const Fields& a, const Fields& b) { return a.flag == b.flag; }},
        {"colour", [](Fields& f) { return new PreferenceColorItem(1, &f.colour, 0, "K"); },
         [](Fields& f) {
             // 0xEC00 is written in decimal, as 60416; 0 and 65535 are the ends of the unsigned
             // 16-bit range.
             f.colour = {0xEC00, 0, 65535};
         },
         "<K > 60416 0 65535</K>\n", "K 60416 0 65535", SameColour},
        {"font", [](Fields& f) { return new PreferenceFontItem(1, &f.text, 0, "K"); },
         [](Fields& f) { f.text = "Hoefler Text"; }, "<K > Hoefler Text</K>\n", "K Hoefler Text\n",
         SameText},
        {"string", [](Fields& f) { return new PreferenceStringItem(1, &f.text, 0, "K"); },
         [](Fields& f) { f.text = "a<b & c>d"; }, "<K > a&lt;b &amp; c&gt;d</K>\n", "K a<b & c>d\n",
         SameText},
        {"string beyond ASCII",
         [](Fields& f) { return new PreferenceStringItem(1, &f.text, 0, "K"); },
         [](Fields& f) { f.text = "Caf\xC3\xA9 \xE2\x84\xA2"; },
         "<K > Caf\xC3\xA9 \xE2\x84\xA2</K>\n", "K Caf\x8E \xAA\n", SameText},
        {"edit string", [](Fields& f) { return new PreferenceEditStringItem(1, &f.text, 0, "K"); },
         [](Fields& f) { f.text = "http://example.org/?a=1&b=2"; },
         "<K > http://example.org/?a=1&amp;b=2</K>\n", "K http://example.org/?a=1&b=2", SameText},
        {"template", [](Fields& f) { return new PreferenceTemplateItem(1, &f.text, 0, "K"); },
         [](Fields& f) { f.text = "R\x8Esum\x8E"; }, "<K > R\xC3\xA9sum\xC3\xA9</K>\n",
         "K R\x8Esum\x8E\n", SameText},
        {"text template",
         [](Fields& f) { return new PreferenceTextTemplateItem(1, &f.text, 0, "K"); },
         [](Fields& f) { f.text = "outline"; }, "<K > outline</K>\n", "K outline\n", SameText},
        {"font map", [](Fields& f) { return new PreferenceFontmapItem(1, &f.map, 0, "K"); },
         [](Fields& f) {
             // The third argument, 1024 here and 7 below, appears in neither expected form: an
             // entry is written as its number and name, after a count of entries.
             f.map.Add(3, "Caf\xC3\xA9 Sans", 1024);
             f.map.Add(21, "DejaVu Serif", 7);
         },
         "<K > 2\n 3 Caf\xC3\xA9 Sans\n 21 DejaVu Serif\n</K>\n",
         "K  2\n 3 Caf\xC3\xA9 Sans\n 21 DejaVu Serif\n",
         [](const Fields& a, const Fields& b) {
             // Names come back; the local numbers are this machine's.
             return b.map.Count() == 2 && b.map.Entries().at(3)->name == "Caf\xC3\xA9 Sans" &&
                    b.map.Entries().at(21)->name == a.map.Entries().at(21)->name;
         }},
        {"slider", [](Fields& f) { return new PreferenceSliderItem(1, &f.number, 0, "K"); },
         [](Fields& f) { f.number = -2; }, "<K > -2</K>\n", "K -2",
         [](const Fields& a, const Fields& b) { return a.number == b.number; }},
        {"pop-up", [](Fields& f) { return new PreferencePopupItem(1, &f.number, 0, "K"); },
         [](Fields& f) { f.number = 32767; }, "<K > 32767</K>\n", "K 32767",
         [](const Fields& a, const Fields& b) { return a.number == b.number; }},
        {"alias", [](Fields& f) { return new PreferenceAliasItem(1, &f.file, 0, "K"); },
         [&](Fields& f) { f.file = std::make_unique<SFile>(path); }, "<K > " + path + "</K>\n",
         "K " + path + "\n",
         [](const Fields& a, const Fields& b) { return b.file->Exists() && *a.file == *b.file; }},
        {"folder", [](Fields& f) { return new PreferenceFolderItem(1, &f.file, 0, "K"); },
         [&](Fields& f) { f.file = std::make_unique<SFile>(FSSpec::FromPath(dir.Path())); },
         "<K > " + SFile(FSSpec::FromPath(dir.Path())).FullPath() + "</K>\n",
         "K " + SFile(FSSpec::FromPath(dir.Path())).FullPath() + "\n",
         [](const Fields& a, const Fields& b) {
             return b.file->IsDirectory() && *a.file == *b.file;
         }},
        {"version", [](Fields& f) { return new PreferenceVersionItem(1, &f.version, 0, "K"); },
         [](Fields& f) { f.version = Version(4, 6, 1); }, "<K > 4 6 1</K>\n", "K 4 6 1",
         [](const Fields& a, const Fields& b) { return a.version == b.version; }},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Separate targets for the two reads, so that a value set by the XML form cannot hide a
        // failure of the text form.
        Fields source, fromXML, fromText;
        c.fill(source);
        std::unique_ptr<PreferenceItem> writer(c.make(source));
        EXPECT_EQ(writer->ToXML(), c.element);
        std::ostringstream line;
        writer->Put(line);
        EXPECT_EQ(line.str(), c.line);

        // The item is gone at the end of the statement; what it read stays in the Fields it was
        // bound to.
        std::unique_ptr<PreferenceItem>(c.make(fromXML))->FromXML(ElementText(writer->ToXML()));
        EXPECT_TRUE(c.same(source, fromXML));

        // The key is the single letter K throughout the table, so dropping one character turns "K
        // 1" into " 1", with the blank kept.
        std::istringstream in(line.str().substr(1)); // the text after the key
        std::unique_ptr<PreferenceItem>(c.make(fromText))->FromStream(in);
        EXPECT_TRUE(c.same(source, fromText));
    }
}

TEST(PreferenceItem, AButtonStoresNothing) {
    PreferenceButtonItem button(9100, 8, "PingRestoreDefaults");
    EXPECT_EQ(button.ToXML(), "");
    std::ostringstream line;
    button.Put(line);
    EXPECT_EQ(line.str(), "");
}

TEST(PreferenceItem, TextsReadFromElementsAsTheyStand) {
    std::string text = "kept";
    PreferenceStringItem string(1, &text, 0, "K");
    string.FromXML("");
    EXPECT_EQ(text, "kept"); // no text at all: unchanged
    string.FromXML(" ");
    EXPECT_EQ(text, ""); // the blank alone: an empty value
    string.FromXML(" two\nlines");
    EXPECT_EQ(text, "two\nlines");

    PreferenceEditStringItem edit(1, &text, 0, "K");
    // An edit string takes the text up to the first line end, and either a line feed or a return
    // counts as one.
    edit.FromXML(" first\nsecond");
    EXPECT_EQ(text, "first");
    edit.FromXML(" cr\rsecond");
    EXPECT_EQ(text, "cr");
}

TEST(PreferenceItem, NumbersReadAsTheirFieldsHoldThem) {
    unsigned char flag = 0;
    PreferenceBooleanItem boolean(1, &flag, 0, "K");
    // 257 is 0x101, so a one-byte field keeps 1.
    boolean.FromXML(" 257");
    EXPECT_EQ(flag, 1); // the low byte
    boolean.FromXML(" yes");
    EXPECT_EQ(flag, 1);

    Version version;
    PreferenceVersionItem item(1, &version, 0, "K");
    item.FromXML(" 16 2 0");
    EXPECT_EQ(version, Version(5, 2, 0)); // a major number above 15 reads as 5
    // The version is 5.2.0 at this point. The minor number coming out as 0 rather than 2 shows
    // that missing numbers are set to zero, not left as they were.
    item.FromXML(" 3");
    EXPECT_EQ(version, Version(3, 0, 0));
}

TEST(PreferenceItem, AFileThatNamesNothingReadsBackAsNothing) {
    std::unique_ptr<SFile> file = std::make_unique<NotAFile>();
    PreferenceFolderItem folder(1, &file, -1, "ExportFolder");
    EXPECT_EQ(folder.ToXML(), "<ExportFolder > ~/Desktop</ExportFolder>\n");
    // A valid file first, so that the invalid one found below must come from the read.
    file = std::make_unique<SFile>(FSSpec::FromPath("/tmp"));
    folder.FromXML(" ~/Desktop");
    EXPECT_FALSE(file->IsValid()); // not an item of that name in the home folder
    EXPECT_EQ(folder.ToXML(), "<ExportFolder > ~/Desktop</ExportFolder>\n");

    // An element without text still sets the file, to that of an empty path.
    folder.FromXML("");
    EXPECT_TRUE(file->IsValid());
    EXPECT_EQ(file->FullPath(), SFile(std::string()).FullPath());
}

TEST(PreferenceItem, TheTextFormStopsAtALineTooLongForItsField) {
    std::string text = "kept";
    PreferenceFontItem font(1, &text, 0, "K");
    // 254 characters after the blank are one too many: the stream is left failed and the field
    // untouched. The 253 below still fit.
    std::istringstream in(" " + std::string(254, 'x') + "\nnext");
    font.FromStream(in);
    EXPECT_FALSE(in);
    EXPECT_EQ(text, "kept");

    std::istringstream fits(" " + std::string(253, 'x') + "\nnext");
    font.FromStream(fits);
    EXPECT_TRUE(fits);
    EXPECT_EQ(text, std::string(253, 'x'));
}

TEST(PreferenceItem, WritesTextThatReadsBackAsWritten) {
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the b
    // would become part of \x01 and the d part of \x1F.
    std::string text = std::string("a\x01"
                                   "b\tc\x1F"
                                   "d\re\nf\x7F",
                                   12);
    PreferenceStringItem item(1, &text, 0, "K");
    // A return reads back as itself; what XML cannot hold reads back as U+FFFD.
    EXPECT_EQ(ElementText(item.ToXML()), " a\xEF\xBF\xBD"
                                         "b\tc\xEF\xBF\xBD"
                                         "d\re\nf\x7F");
    // Markup characters and both kinds of quote have to survive escaping and parsing. The blank in
    // front is the one the element writes before its value.
    text = "caf\xC3\xA9 <&> \"q\" 'a'";
    EXPECT_EQ(ElementText(item.ToXML()), " " + text);
}
