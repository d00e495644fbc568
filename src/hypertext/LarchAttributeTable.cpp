/*
 * Builds the application's built-in attributes from two constant tables, one of categories and one
 * of rows. Build makes the "System" attribute, hangs each category under it, and walks the rows
 * once alongside the categories. For each row, Make picks the attribute class or registry call by
 * the row's kind, ApplyDefault sets the starting value by its form, and Build then applies the
 * flags and the change mask. The walk relies on the rows being grouped by category, in the order
 * of the category table. Larch::InitializeProperties empties the registry before calling Build and
 * adds "User" and the configuration afterwards.
 */
#include "hypertext/LarchAttributeTable.h"

#include "model/Props.h"
#include "model/StringValue.h"
#include "model/TextAttribute.h"
#include "model/Value.h"
#include "model/WordCountAttribute.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace {

using K = LarchAttributeTable::Kind;
using D = LarchAttributeTable::Default;
// Short names for the flag bits, used in the flags column of the rows. The two can be joined, as
// in H | N on the "ID" row, and a row with 0 has neither.
constexpr unsigned H = LarchAttributeTable::kHidden;
constexpr unsigned N = LarchAttributeTable::kNoInherit;

// Build makes this attribute first and then names it as the parent of each category, so it has to
// exist before the category loop starts.
constexpr const char* kSystem = "System";

// Reads a table number with from_chars, which wants the plain form: no leading blanks and no plus
// sign. Text that is no number leaves the 0 set here, with nothing reported. The text must not be
// null, since strlen measures it first.
double ReadReal(const char* text) {
    double value = 0;
    std::from_chars(text, text + std::strlen(text), value);
    return value;
}

} // namespace

// Each entry holds a name, a type and whether the editor shows the category. The order is binding:
// Build takes the entries one after another and moves through kRows only while the names agree. If
// a block of rows comes after its category has had its turn, the walk stays at that block, and
// nothing from there on is registered. A new category therefore goes at the place its rows have in
// kRows.
const LarchAttributeTable::Category LarchAttributeTable::kCategories[] = {
    {"Internal", 0, false},  {"Agent", 4, true},      {"General", 0, true}, {"Textual", 0, true},
    {"Appearance", 0, true}, {"Map", 0, true},        {"Outline", 0, true}, {"Net", 0, true},
    {"TextFormat", 0, true}, {"Sorting", 0, true},    {"HTML", 0, true},    {"Events", 0, true},
    {"People", 0, true},     {"Simplenote", 0, true}, {"Weblog", 0, true},
};

// Category, name, type, editable, kind, preference index, default, flags, change flags.
const LarchAttributeTable::Row LarchAttributeTable::kRows[] = {
    {"Internal", "EntryScript", 0, false, K::Stored, 0, D::Implicit, nullptr, H, 0},
    {"Internal", "ExitScript", 0, false, K::Stored, 0, D::Implicit, nullptr, H, 0},
    {"Internal", "WindowPlace", 10, false, K::Preference, 21, D::Implicit, nullptr, H | N, 0},
    {"Internal", "Alias", 6, false, K::Stored, 0, D::Whole, "0", H, 0},
    {"Agent", "AgentQuery", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Agent", "AgentCaseSensitive", 4, true, K::Stored, 0, D::True, nullptr, 0, 0},
    {"Agent", "AgentAction", 7, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Agent", "AgentPriority", 2, true, K::Stored, 0, D::Whole, "1", 0, 0},
    {"General", "Created", 5, false, K::Stored, 0, D::Never, nullptr, N, 0},
    {"General", "Modified", 5, false, K::Stored, 0, D::Never, nullptr, N, 0},
    {"General", "ID", 2, false, K::Stored, 0, D::Whole, "0", H | N, 0},
    {"General", "Creator", 0, false, K::Preference, 1, D::Implicit, nullptr, N, 0},
    {"General", "Checked", 4, true, K::Stored, 0, D::False, nullptr, 0, 513},
    {"General", "Name", 0, true, K::Name, 0, D::Typed, "untitled", N, 0},
    {"General", "ReadCount", 2, false, K::Stored, 0, D::Whole, "0", N, 0},
    {"General", "SelectionCount", 2, false, K::Stored, 0, D::Whole, "0", N, 0},
    {"General", "OnAdd", 7, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"General", "Rule", 7, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"General", "DisplayExpression", 7, true, K::Stored, 0, D::Implicit, nullptr, 0, 513},
    {"General", "Path", 0, false, K::Path, 0, D::Implicit, nullptr, 0, 0},
    {"General", "IsAlias", 4, false, K::Alias, 0, D::Implicit, nullptr, 0, 0},
    {"General", "CleanupAction", 0, true, K::Stored, 0, D::Typed, "grid", 0, 0},
    {"General", "DisplayName", 0, false, K::DisplayName, 0, D::Implicit, nullptr, 0, 0},
    {"General", "ChildCount", 2, false, K::ChildCount, 0, D::Implicit, nullptr, 0, 0},
    {"General", "DescendantCount", 2, false, K::DescendantCount, 0, D::Implicit, nullptr, 0, 0},
    {"General", "OutlineOrder", 2, false, K::OutlineOrder, 0, D::Implicit, nullptr, 0, 0},
    {"General", "OutlineDepth", 2, false, K::OutlineDepth, 0, D::Implicit, nullptr, 0, 0},
    {"General", "SiblingOrder", 2, false, K::SiblingOrder, 0, D::Implicit, nullptr, 0, 0},
    {"General", "InboundLinkCount", 2, false, K::InboundLinks, 0, D::Implicit, nullptr, 0, 0},
    {"General", "OutboundLinkCount", 2, false, K::OutboundLinks, 0, D::Implicit, nullptr, 0, 0},
    {"General", "WebLinkCount", 2, false, K::WebLinks, 0, D::Implicit, nullptr, 0, 0},
    {"General", "IsPrototype", 4, true, K::Stored, 0, D::False, nullptr, N, 0},
    {"General", "Prototype", 0, true, K::Prototype, 0, D::Implicit, nullptr, 0, 513},
    {"General", "Container", 0, true, K::Container, 0, D::Implicit, nullptr, N, 0},
    {"General", "PrototypeBequeathsChildren", 4, true, K::Stored, 0, D::True, nullptr, 0, 0},
    {"General", "Private", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"General", "File", 3, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Textual", "Text", 0, true, K::Text, 0, D::Implicit, nullptr, 0, 0},
    {"Textual", "ReadOnly", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Textual", "TextExportTemplate", 0, true, K::Preference, 10, D::Implicit, nullptr, 0, 0},
    {"Textual", "TextLength", 2, false, K::TextLength, 0, D::Implicit, nullptr, 0, 0},
    {"Textual", "Wordcount", 2, false, K::WordCount, 0, D::Implicit, nullptr, H, 0},
    {"Textual", "WordCount", 2, false, K::WordCount, 0, D::Implicit, nullptr, 0, 0},
    {"Appearance", "Color", 1, true, K::Stored, 0, D::Typed, "cool gray", 0, 513},
    {"Appearance", "Color2", 1, true, K::Stored, 0, D::Typed, "dark cool gray", 0, 513},
    {"Appearance", "Pattern", 0, true, K::Stored, 0, D::Typed, "diagonal", 0, 513},
    {"Appearance", "Border", 2, true, K::Stored, 0, D::Whole, "2", 0, 513},
    {"Appearance", "BorderColor", 1, true, K::Stored, 0, D::Typed, "automatic", 0, 513},
    {"Appearance", "BorderBevel", 0, true, K::Stored, 0, D::Typed, "automatic", 0, 513},
    {"Appearance", "BorderDash", 2, true, K::Stored, 0, D::Whole, "0", 0, 513},
    {"Appearance", "Shape", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 513},
    {"Appearance", "Opacity", 2, true, K::Stored, 0, D::Real, "100.0", 0, 513},
    {"Appearance", "PlotColor", 1, true, K::Stored, 0, D::Typed, "black", 0, 513},
    {"Appearance", "Shadow", 4, true, K::Stored, 0, D::True, nullptr, 0, 513},
    {"Appearance", "ShadowDistance", 2, true, K::Stored, 0, D::Whole, "5", 0, 513},
    {"Appearance", "ShadowBlur", 2, true, K::Stored, 0, D::Whole, "10", 0, 513},
    {"Appearance", "ShadowColor", 1, true, K::Stored, 0, D::Typed, "black", 0, 513},
    {"Appearance", "Badge", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 513},
    {"Map", "Height", 2, true, K::Stored, 0, D::Real, "1.0", N, 513},
    {"Map", "Width", 2, true, K::Stored, 0, D::Real, "3.0", N, 513},
    {"Map", "MapBackgroundColor", 1, true, K::Preference, 3, D::Implicit, nullptr, 0, 513},
    {"Map", "NameColor", 1, true, K::Stored, 0, D::Typed, "automatic", 0, 513},
    {"Map", "NameFont", 0, true, K::Preference, 2, D::Implicit, nullptr, 0, 513},
    {"Map", "NameBold", 4, true, K::Stored, 0, D::False, nullptr, 0, 513},
    {"Map", "NameStrike", 4, true, K::Stored, 0, D::False, nullptr, 0, 513},
    {"Map", "NameLeading", 2, true, K::Stored, 0, D::Whole, "-1", 0, 513},
    {"Map", "MapTextSize", 2, true, K::Stored, 0, D::Real, "100.0", 0, 513},
    {"Map", "MapBodyTextSize", 2, true, K::Stored, 0, D::Whole, "0", 0, 0},
    {"Map", "MapBodyTextColor", 1, true, K::Stored, 0, D::PlainText, "automatic", 0, 0},
    {"Map", "NameAlignment", 0, true, K::Stored, 0, D::Typed, "left", 0, 512},
    {"Map", "TitleHeight", 2, true, K::Stored, 0, D::Whole, "0", 0, 513},
    {"Map", "Xpos", 2, true, K::Stored, 0, D::Whole, "0", N, 513},
    {"Map", "Ypos", 2, true, K::Stored, 0, D::Whole, "0", N, 513},
    {"Map", "MapScrollX", 2, true, K::Stored, 0, D::Whole, "0", N, 0},
    {"Map", "MapScrollY", 2, true, K::Stored, 0, D::Whole, "0", N, 0},
    {"Map", "Lock", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Map", "Sticky", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Map", "InteriorScale", 2, true, K::Preference, 20, D::Implicit, nullptr, 0, 0},
    {"Map", "TableExpression", 7, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Map", "TableHeading", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Map", "Fill", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 513},
    {"Map", "FillOpacity", 2, true, K::Stored, 0, D::Real, "0.75", 0, 513},
    {"Map", "LeafBase", 2, true, K::Stored, 0, D::Real, "0.5", 0, 513},
    {"Map", "LeafTip", 2, true, K::Stored, 0, D::Real, "0.5", 0, 513},
    {"Map", "LeafBend", 2, true, K::Stored, 0, D::Real, "0.0", 0, 513},
    {"Map", "LeafDirection", 4, true, K::Stored, 0, D::False, nullptr, 0, 513},
    {"Outline", "OutlineColorSwatch", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Outline", "Separator", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Outline", "MapPrototypeColor", 1, true, K::Preference, 13, D::Implicit, nullptr, 0, 513},
    {"Outline", "OutlineTextSize", 2, true, K::Stored, 0, D::Real, "100.0", 0, 513},
    {"Outline", "OutlineBackgroundColor", 1, true, K::Stored, 0, D::Typed, "automatic", 0, 513},
    {"Net", "URL", 9, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Net", "AutoFetch", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Net", "AutoFetchCommand", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Net", "LastFetched", 5, false, K::Stored, 0, D::Never, nullptr, N, 0},
    {"Net", "ViewInBrowser", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Net", "RSSChannelTemplate", 0, true, K::Stored, 0, D::Typed, "RSSChannel", 0, 0},
    {"Net", "RSSItemTemplate", 0, true, K::Stored, 0, D::Typed, "RSSItem", 0, 0},
    {"Net", "RSSItemLimit", 2, true, K::Stored, 0, D::Whole, "0", 0, 0},
    {"Net", "RawData", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "LineSpacing", 2, true, K::Stored, 0, D::Real, "100.0", 0, 0},
    {"TextFormat", "TextAlign", 0, true, K::Preference, 22, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "TextColor", 1, true, K::Preference, 7, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "TextFont", 0, true, K::Preference, 18, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "TextFontSize", 2, true, K::Preference, 19, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "AutomaticIndent", 4, true, K::Preference, 23, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "TextBackgroundColor", 1, true, K::Preference, 8, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "ShowTitle", 4, true, K::Preference, 5, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "TitleFont", 0, true, K::Preference, 4, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "TitleForegroundColor", 1, true, K::Preference, 11, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "TitleBackgroundColor", 1, true, K::Preference, 12, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "ParagraphSpacing", 2, true, K::Preference, 14, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "LeftMargin", 2, true, K::Preference, 15, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "RightMargin", 2, true, K::Preference, 16, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "Tabs", 0, true, K::Stored, 0, D::Typed, "0.25;", 0, 0},
    {"TextFormat", "KeyAttributes", 8, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"TextFormat", "TextSidebar", 4, true, K::Preference, 17, D::Implicit, nullptr, 0, 0},
    {"Sorting", "Sort", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Sorting", "SortBackward", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Sorting", "SortAlso", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Sorting", "SortBackwardAlso", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Sorting", "SortTransform", 0, true, K::Stored, 0, D::Typed, "case-sensitive", 0, 0},
    {"Sorting", "SortAlsoTransform", 0, true, K::Stored, 0, D::Typed, "case-sensitive", 0, 0},
    {"HTML", "IsTemplate", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"HTML", "HTMLExportTemplate", 3, true, K::Preference, 6, D::Implicit, nullptr, 0, 0},
    {"HTML", "HTMLFileNameMaxLength", 2, true, K::Stored, 0, D::Whole, "24", 0, 0},
    {"HTML", "HTMLFileNameLowerCase", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"HTML", "HTMLEntities", 4, true, K::Stored, 0, D::True, nullptr, 0, 0},
    {"HTML", "HTMLExportExtension", 0, true, K::Preference, 9, D::Implicit, nullptr, 0, 0},
    {"HTML", "HTMLExportFileName", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"HTML", "HTMLDontExport", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"HTML", "HTMLExportChildren", 4, true, K::Stored, 0, D::True, nullptr, 0, 0},
    {"HTML", "HTMLMarkupText", 4, true, K::Stored, 0, D::True, nullptr, 0, 0},
    {"HTML", "HTMLQuoteHTML", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"HTML", "HTMLFirstParagraphStart", 0, true, K::Stored, 0, D::Typed, "<p>", 0, 0},
    {"HTML", "HTMLParagraphStart", 0, true, K::Stored, 0, D::Typed, "<p>", 0, 0},
    {"HTML", "HTMLFirstParagraphEnd", 0, true, K::Stored, 0, D::Typed, "</p>", 0, 0},
    {"HTML", "HTMLParagraphEnd", 0, true, K::Stored, 0, D::Typed, "</p>", 0, 0},
    {"HTML", "HTMLIndentedParagraphStart", 0, true, K::Stored, 0, D::Typed, "<blockquote>", 0, 0},
    {"HTML", "HTMLIndentedParagraphEnd", 0, true, K::Stored, 0, D::Typed, "</blockquote>", 0, 0},
    {"HTML", "HTMLListStart", 0, true, K::Stored, 0, D::Typed, "<ul>", 0, 0},
    {"HTML", "HTMLListEnd", 0, true, K::Stored, 0, D::Typed, "</ul>", 0, 0},
    {"HTML", "HTMLOrderedListStart", 0, true, K::Stored, 0, D::Typed, "<ol>", 0, 0},
    {"HTML", "HTMLOrderedListEnd", 0, true, K::Stored, 0, D::Typed, "</ol>", 0, 0},
    {"HTML", "HTMLListItemStart", 0, true, K::Stored, 0, D::Typed, "<li>", 0, 0},
    {"HTML", "HTMLListItemEnd", 0, true, K::Stored, 0, D::Typed, "</li>", 0, 0},
    {"HTML", "HTMLExportBefore", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"HTML", "HTMLExportAfter", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"HTML", "HTMLItalicStart", 0, true, K::Stored, 0, D::Typed, "<i>", 0, 0},
    {"HTML", "HTMLItalicEnd", 0, true, K::Stored, 0, D::Typed, "</i>", 0, 0},
    {"HTML", "HTMLBoldStart", 0, true, K::Stored, 0, D::Typed, "<b>", 0, 0},
    {"HTML", "HTMLBoldEnd", 0, true, K::Stored, 0, D::Typed, "</b>", 0, 0},
    {"HTML", "HTMLUnderlineStart", 0, true, K::Stored, 0, D::Typed, "<u>", 0, 0},
    {"HTML", "HTMLUnderlineEnd", 0, true, K::Stored, 0, D::Typed, "</u>", 0, 0},
    {"HTML", "HTMLStrikeStart", 0, true, K::Stored, 0, D::Typed, "<strike>", 0, 0},
    {"HTML", "HTMLStrikeEnd", 0, true, K::Stored, 0, D::Typed, "</strike>", 0, 0},
    {"HTML", "HTMLExportCommand", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"HTML", "HTMLImageStart", 0, true, K::Stored, 0, D::Typed, "<img", 0, 0},
    {"HTML", "HTMLImageEnd", 0, true, K::Stored, 0, D::Typed, ">", 0, 0},
    {"HTML", "HTMLCloud1Start", 0, true, K::Stored, 0, D::Typed,
     "<span style=\"font-size: 0.75em\" >", 0, 0},
    {"HTML", "HTMLCloud2Start", 0, true, K::Stored, 0, D::Typed, "<span style=\"font-size: 1em\" >",
     0, 0},
    {"HTML", "HTMLCloud3Start", 0, true, K::Stored, 0, D::Typed,
     "<span style=\"font-size: 1.4em\" >", 0, 0},
    {"HTML", "HTMLCloud4Start", 0, true, K::Stored, 0, D::Typed, "<span style=\"font-size: 2em\" >",
     0, 0},
    {"HTML", "HTMLCloud5Start", 0, true, K::Stored, 0, D::Typed,
     "<span style=\"font-size: 2.8em\" >", 0, 0},
    {"HTML", "HTMLCloud1End", 0, true, K::Stored, 0, D::Typed, "</span>", 0, 0},
    {"HTML", "HTMLCloud2End", 0, true, K::Stored, 0, D::Typed, "</span>", 0, 0},
    {"HTML", "HTMLCloud3End", 0, true, K::Stored, 0, D::Typed, "</span>", 0, 0},
    {"HTML", "HTMLCloud4End", 0, true, K::Stored, 0, D::Typed, "</span>", 0, 0},
    {"HTML", "HTMLCloud5End", 0, true, K::Stored, 0, D::Typed, "</span>", 0, 0},
    {"HTML", "HTMLOverwriteImages", 4, true, K::Stored, 0, D::False, nullptr, 0, 0},
    {"Events", "StartDate", 5, true, K::Stored, 0, D::Never, nullptr, 0, 0},
    {"Events", "EndDate", 5, true, K::Stored, 0, D::Never, nullptr, 0, 0},
    {"Events", "DueDate", 5, true, K::Stored, 0, D::Never, nullptr, 0, 0},
    {"People", "FullName", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"People", "Email", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"People", "Organization", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"People", "Telephone", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"People", "Address", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"People", "AIM", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"People", "Twitter", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Simplenote", "SimplenoteKey", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Simplenote", "SimplenoteModified", 5, true, K::Stored, 0, D::Never, nullptr, 0, 0},
    {"Weblog", "WeblogPostID", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Weblog", "mt_allow_comments", 2, true, K::Stored, 0, D::Whole, "1", 0, 0},
    {"Weblog", "mt_allow_pings", 2, true, K::Stored, 0, D::Whole, "1", 0, 0},
    {"Weblog", "mt_convert_breaks", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
    {"Weblog", "mt_keywords", 0, true, K::Stored, 0, D::Implicit, nullptr, 0, 0},
};

// Taken from the array itself, so it follows when a row is added or removed. It has to stand after
// kRows, whose length is known only from its initialiser.
const std::size_t LarchAttributeTable::kRowCount = std::size(kRows);

namespace {

// An attribute object made here hangs itself under its category; the registry then takes
// its name.
template <typename Kind>
Attribute* Register(Props& props, const LarchAttributeTable::Row& row, Attribute* category) {
    // For the classes whose constructor also takes the row's editable flag and type. The same
    // pointer goes to the registry and back through Make to Build, which goes on setting the
    // attribute up.
    Attribute* made = new Kind(row.name, category, row.editable, row.type);
    props.AddAttribute(made);
    return made;
}

template <typename Kind>
Attribute* RegisterSpecial(Props& props, const LarchAttributeTable::Row& row, Attribute* category) {
    // Classes made here take just a name and a category, so the editable flag and type in the row
    // have no effect on them. "Path" and "IsAlias" are the rows that come this way.
    Attribute* made = new Kind(row.name, category);
    props.AddAttribute(made);
    return made;
}

// Turns a row's kind into an attribute registered under the given category, and returns it so that
// Build can finish it. The default, the flags and the change mask play no part here.
Attribute* Make(Props& props, const LarchAttributeTable::Row& row, Attribute* category) {
    // The registry's makers differ in how they take the parent: CreateBasicAttribute is given the
    // category object here, the others its name.
    const std::string& in = category->GetName();
    switch (row.kind) {
    case K::Stored:
        // An ordinary attribute, with its editable flag and type taken from the row. Rows of this
        // kind and the "Name" row are the only ones that bring a default of their own; the rows of
        // the other kinds all say Implicit.
        return props.CreateBasicAttribute(row.name, category, row.editable, row.type);
    case K::Preference:
        // Passes on row.preference as the index: "Creator" has 1 and "WindowPlace" 21. The table
        // uses 1 to 23, once each, so a new preference row must not reuse one by accident. Rows of
        // other kinds carry a 0 that is not read.
        return props.CreatePreferenceAttribute(row.name, in, row.preference, row.editable,
                                               row.type);
    case K::Name:
        // The makers for name, text, prototype and container get no editable flag or type, so
        // changing those two columns in such a row changes nothing that is made here.
        return props.CreateNameAttribute(row.name, in);
    case K::Text:
        return props.CreateTextAttribute(row.name, in);
    case K::Prototype:
        return props.CreatePrototypeAttribute(row.name, in);
    case K::Container:
        return props.CreateParentAttribute(row.name, in);
    case K::Path:
        return RegisterSpecial<PathAttribute>(props, row, category);
    case K::Alias:
        return RegisterSpecial<AliasAttribute>(props, row, category);
    case K::DisplayName:
        return Register<DisplayNameAttribute>(props, row, category);
    case K::ChildCount:
        return Register<ChildCountAttribute>(props, row, category);
    case K::DescendantCount:
        return Register<DescendantCountAttribute>(props, row, category);
    case K::OutlineOrder:
        return Register<OutlineOrderAttribute>(props, row, category);
    case K::OutlineDepth:
        return Register<OutlineDepthAttribute>(props, row, category);
    case K::SiblingOrder:
        return Register<SiblingOrderAttribute>(props, row, category);
    case K::InboundLinks:
        return Register<InboundLinksAttribute>(props, row, category);
    case K::OutboundLinks:
        return Register<OutboundLinksAttribute>(props, row, category);
    case K::WebLinks:
        return Register<WebLinksAttribute>(props, row, category);
    case K::TextLength:
        return Register<TextLengthAttribute>(props, row, category);
    // Two rows share this kind: "Wordcount", which is hidden, and "WordCount", which is not. They
    // differ only in the case of one letter, and each gets its own object, so both spellings are
    // registered.
    case K::WordCount:
        return Register<WordCountAttribute>(props, row, category);
    }
    // No row in the table gets here. Build uses the result without testing it, so a new Kind needs
    // its own case above before a row may use it.
    return nullptr;
}

// Sets the attribute's starting value by the row's form. The text column must be filled for Whole,
// Real, Typed and PlainText, which read it as a C string; the other forms ignore it, and their
// rows hold nullptr.
void ApplyDefault(Attribute& a, const LarchAttributeTable::Row& row) {
    switch (row.form) {
    case D::Implicit:
        // Nothing is set, so the attribute keeps whatever it was made with. The preference rows
        // all use this form and bring no default of their own.
        return;
    case D::Whole:
        // atol stops at the first character that cannot belong to a whole number, so "0.75" would
        // become 0 here; rows with a fraction use Real instead. A sign is read, as in the "-1" of
        // "NameLeading".
        a.SetDefault(Value::ForInt(SInt32(std::atol(row.value))));
        return;
    case D::Real:
        // Read with "." whatever the locale's decimal point is.
        a.SetDefault(Value::ForDouble(ReadReal(row.value)));
        return;
    case D::True:
    case D::False:
        // The form itself carries the answer: D::True compares equal and gives true, D::False
        // gives false.
        a.SetDefault(Value::ForBoolean(row.form == D::True));
        return;
    case D::Never:
        // Date attributes such as "LastFetched" and "DueDate" start from the date value made of 0,
        // so their rows need no text.
        a.SetDefault(Value::ForDate(SInt64(0)));
        return;
    case D::Typed:
        // Handed over as a std::string and not as a ready Value, which sets this form apart from
        // PlainText. "NameColor" and "MapBodyTextColor" both start from "automatic", but the first
        // takes this path and the second the one below.
        a.SetDefault(std::string(row.value));
        return;
    case D::PlainText:
        // Makes the string value here instead of passing the bare text. "MapBodyTextColor" is the
        // one row with this form, although its type is 1 like that of the other colour rows.
        a.SetDefault(StringValue::CreateFor(row.value));
        return;
    }
}

} // namespace

// Adds to the registry and removes nothing, so the caller clears it first, as Larch does. A second
// call without that would make and register the same names again.
void LarchAttributeTable::Build(Props& props) {
    props.CreateBasicAttribute(kSystem);
    // Set once, outside the category loop, and not rewound. "Internal" takes the four rows from
    // "EntryScript" to "Alias" and leaves the cursor at "AgentQuery", which is where "Agent"
    // starts.
    const Row* row = std::begin(kRows);
    for (const Category& c : kCategories) {
        // A category is itself an attribute, not editable and attached to its parent by name.
        // "Agent" is the only one whose type is not 0.
        Attribute* category = props.CreateBasicAttribute(c.name, kSystem, false, c.type);
        // This sets the category's own visibility. The four "Internal" rows carry kHidden as well,
        // and a new row there needs the flag too if it is to be hidden in its own right.
        if (!c.visible)
            category->VisibleInEditor(false);
        // The end test must come first, since past the last row there is nothing to read. strcmp
        // compares the letters because equal string literals need not share an address. A category
        // without rows runs this zero times, and the cursor waits for the next one.
        for (; row != std::end(kRows) && std::strcmp(row->category, c.name) == 0; ++row) {
            Attribute* a = Make(props, *row, category);
            ApplyDefault(*a, *row);
            // Each flag is tested on its own, so a row may have both: "ID" is hidden and not
            // inherited, "Wordcount" only hidden, "Xpos" only not inherited. Without a flag the
            // attribute keeps the setting it was made with.
            if (row->flags & kHidden)
                a->VisibleInEditor(false);
            if (row->flags & kNoInherit)
                a->CanInherit(false);
            // A mask of 0 means no call at all, not a call that clears the mask. Other numbers are
            // passed on as they stand: 513 is 512 + 1, and "NameAlignment" has 512 alone.
            if (row->changes != 0)
                a->Changes(row->changes);
        }
    }
}
