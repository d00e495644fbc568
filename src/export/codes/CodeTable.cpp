// The caret codes by name: one table, searched in order, the first keyword that matches
// making the element. A name without its row reads as text.

#include "export/ExportElementParser.h"
#include "export/LiteralElement.h"
#include "export/MarkupExportElement.h"
#include "export/codes/MarkupAction.h"
#include "export/codes/MarkupAncestors.h"
#include "export/codes/MarkupAny.h"
#include "export/codes/MarkupBackslashEncode.h"
#include "export/codes/MarkupBasicLinks.h"
#include "export/codes/MarkupBeginsWith.h"
#include "export/codes/MarkupChildLinks.h"
#include "export/codes/MarkupCloud.h"
#include "export/codes/MarkupCloudDocument.h"
#include "export/codes/MarkupCloudSection.h"
#include "export/codes/MarkupComment.h"
#include "export/codes/MarkupContains.h"
#include "export/codes/MarkupCount.h"
#include "export/codes/MarkupCreated.h"
#include "export/codes/MarkupCreator.h"
#include "export/codes/MarkupDays.h"
#include "export/codes/MarkupDirectory.h"
#include "export/codes/MarkupDo.h"
#include "export/codes/MarkupDocumentTitle.h"
#include "export/codes/MarkupElse.h"
#include "export/codes/MarkupEncode.h"
#include "export/codes/MarkupEndif.h"
#include "export/codes/MarkupEndsWith.h"
#include "export/codes/MarkupEqual.h"
#include "export/codes/MarkupEvery.h"
#include "export/codes/MarkupExists.h"
#include "export/codes/MarkupFileName.h"
#include "export/codes/MarkupFilterCapitalize.h"
#include "export/codes/MarkupFilterFirstWord.h"
#include "export/codes/MarkupFilterLastWord.h"
#include "export/codes/MarkupFilterLowercase.h"
#include "export/codes/MarkupFilterUppercase.h"
#include "export/codes/MarkupFirstParagraphs.h"
#include "export/codes/MarkupGetAttribute.h"
#include "export/codes/MarkupGetAttributeFrom.h"
#include "export/codes/MarkupHost.h"
#include "export/codes/MarkupIDEncode.h"
#include "export/codes/MarkupIf.h"
#include "export/codes/MarkupInboundBasicLinks.h"
#include "export/codes/MarkupInboundLinks.h"
#include "export/codes/MarkupInboundTextLinks.h"
#include "export/codes/MarkupInclude.h"
#include "export/codes/MarkupIncludeChildrenHere.h"
#include "export/codes/MarkupIncludeJustChildrenHere.h"
#include "export/codes/MarkupIndent.h"
#include "export/codes/MarkupIsDescendedFrom.h"
#include "export/codes/MarkupIsInside.h"
#include "export/codes/MarkupLinkTo.h"
#include "export/codes/MarkupMax.h"
#include "export/codes/MarkupMean.h"
#include "export/codes/MarkupMin.h"
#include "export/codes/MarkupModified.h"
#include "export/codes/MarkupNot.h"
#include "export/codes/MarkupOPMLEncode.h"
#include "export/codes/MarkupOutboundBasicLinks.h"
#include "export/codes/MarkupOutboundTextLinks.h"
#include "export/codes/MarkupPath.h"
#include "export/codes/MarkupRandomChild.h"
#include "export/codes/MarkupRandomLine.h"
#include "export/codes/MarkupRoot.h"
#include "export/codes/MarkupSectionNumber.h"
#include "export/codes/MarkupSetRoot.h"
#include "export/codes/MarkupSiblings.h"
#include "export/codes/MarkupSimilar.h"
#include "export/codes/MarkupSum.h"
#include "export/codes/MarkupText.h"
#include "export/codes/MarkupTitle.h"
#include "export/codes/MarkupToday.h"
#include "export/codes/MarkupURL.h"
#include "export/codes/MarkupURLEncode.h"
#include "export/codes/MarkupValue.h"
#include "export/codes/MarkupVersion.h"
#include "export/codes/MarkupWebLinks.h"

#include <cctype>

namespace {

using Maker = std::unique_ptr<ExportElement> (*)(const std::string&, const std::string&);

// Shared factory for the classes built from a code's name and argument text. Its address, as in
// &Make<MarkupTitle>, fits Maker, so a row holds a plain function pointer and nothing is
// constructed until that row is chosen. A class named here must be constructible from those two
// strings and convertible to ExportElement.
template <typename Code>
std::unique_ptr<ExportElement> Make(const std::string& name, const std::string& arguments) {
    // The pointer to Code converts to one to ExportElement on return, and the caller owns the
    // element. Create passes the lowercased name, so the element gets the keyword as the table
    // spells it.
    return std::make_unique<Code>(name, arguments);
}

// One of the fixed forms of ^url^: the code made with the name "url" and the designator as
// its only argument, whatever argument the template gave.
template <const char* Designator>
std::unique_ptr<ExportElement> MakeURL(const std::string&, const std::string&) {
    // Neither parameter is named because neither is read: ^parenturl(x)^ builds the same MarkupURL
    // as ^url(parent)^, and the x is dropped.
    return std::make_unique<MarkupURL>("url", Designator);
}

// A string literal cannot be the argument of a const char* template parameter, so each designator
// is a named array with static storage, whose address is a constant.
constexpr char kCover[] = "cover";
constexpr char kParent[] = "parent";
constexpr char kChild[] = "child";
constexpr char kNextSibling[] = "nextsibling";
// Two rows use this one, so "previoussibling" and "prevsibling" both build a MarkupURL with the
// designator "prevsibling".
constexpr char kPrevSibling[] = "prevsibling";
// Separate from kPrevSibling: "previousurl" passes "previous", while the sibling keywords pass
// "prevsibling".
constexpr char kPrevious[] = "previous";
constexpr char kNext[] = "next";

// Ties one keyword to the function that builds its element. Both members are constants, so the
// table needs no construction at run time.
struct Row {
    // Has to be in lower case. Create lowercases the template's name but compares the keyword as
    // it stands, so a row spelled "Title" would never match.
    const char* keyword;
    // Must not be null, because Create calls it without a test.
    Maker make;
};

// Names are compared whole, so "get" does not catch "getfor" and the order of different keywords
// does not affect the result. Of two rows with the same keyword the later would never be reached.
// Several keywords may share a class: "cloud" and "notecloud" both build MarkupCloud, and each
// passes its own keyword as the name. A new code needs its header included above and a row here.
const Row kCodes[] = {
    {"title", &Make<MarkupTitle>},
    {"value", &Make<MarkupValue>},
    {"action", &Make<MarkupAction>},
    {"do", &Make<MarkupDo>},
    {"encode", &Make<MarkupEncode>},
    {"urlencode", &Make<MarkupURLEncode>},
    {"idencode", &Make<MarkupIDEncode>},
    {"backslashencode", &Make<MarkupBackslashEncode>},
    {"opmlencode", &Make<MarkupOPMLEncode>},
    {"doctitle", &Make<MarkupDocumentTitle>},
    {"get", &Make<MarkupGetAttribute>},
    {"getfor", &Make<MarkupGetAttributeFrom>},
    {"include", &Make<MarkupInclude>},
    {"descendents", &Make<MarkupIncludeChildrenHere>},
    {"descendants", &Make<MarkupIncludeChildrenHere>},
    {"justchildren", &Make<MarkupIncludeJustChildrenHere>},
    {"children", &Make<MarkupIncludeJustChildrenHere>},
    {"randomchildof", &Make<MarkupRandomChild>},
    {"version", &Make<MarkupVersion>},
    {"today", &Make<MarkupToday>},
    {"created", &Make<MarkupCreated>},
    {"lastmodified", &Make<MarkupModified>},
    {"modified", &Make<MarkupModified>},
    {"creator", &Make<MarkupCreator>},
    {"file", &Make<MarkupFileName>},
    {"path", &Make<MarkupPath>},
    {"directory", &Make<MarkupDirectory>},
    {"url", &Make<MarkupURL>},
    {"host", &Make<MarkupHost>},
    {"coverurl", &MakeURL<kCover>},
    {"parenturl", &MakeURL<kParent>},
    {"childurl", &MakeURL<kChild>},
    {"nextsibling", &MakeURL<kNextSibling>},
    {"previoussibling", &MakeURL<kPrevSibling>},
    {"prevsibling", &MakeURL<kPrevSibling>},
    {"previousurl", &MakeURL<kPrevious>},
    {"nexturl", &MakeURL<kNext>},
    {"exists", &Make<MarkupExists>},
    {"if", &Make<MarkupIf>},
    {"else", &Make<MarkupElse>},
    {"endif", &Make<MarkupEndif>},
    {"not", &Make<MarkupNot>},
    {"comment", &Make<MarkupComment>},
    {"equal", &Make<MarkupEqual>},
    {"isinside", &Make<MarkupIsInside>},
    {"isdescendedfrom", &Make<MarkupIsDescendedFrom>},
    {"linkto", &Make<MarkupLinkTo>},
    {"ancestors", &Make<MarkupAncestors>},
    {"siblings", &Make<MarkupSiblings>},
    {"childlinks", &Make<MarkupChildLinks>},
    {"basiclinks", &Make<MarkupBasicLinks>},
    {"outboundlinks", &Make<MarkupBasicLinks>},
    {"inboundlinks", &Make<MarkupInboundLinks>},
    {"inboundtextlinks", &Make<MarkupInboundTextLinks>},
    {"outboundtextlinks", &Make<MarkupOutboundTextLinks>},
    {"inboundbasiclinks", &Make<MarkupInboundBasicLinks>},
    {"outboundbasiclinks", &Make<MarkupOutboundBasicLinks>},
    {"outboundweblinks", &Make<MarkupWebLinks>},
    {"contains", &Make<MarkupContains>},
    {"beginswith", &Make<MarkupBeginsWith>},
    {"endswith", &Make<MarkupEndsWith>},
    {"days", &Make<MarkupDays>},
    {"root", &Make<MarkupRoot>},
    {"setroot", &Make<MarkupSetRoot>},
    {"sectionnumber", &Make<MarkupSectionNumber>},
    {"similarto", &Make<MarkupSimilar>},
    {"notecloud", &Make<MarkupCloud>},
    {"cloud", &Make<MarkupCloud>},
    {"sectioncloud", &Make<MarkupCloudSection>},
    {"documentcloud", &Make<MarkupCloudDocument>},
    {"text", &Make<MarkupText>},
    {"paragraphs", &Make<MarkupFirstParagraphs>},
    {"randomline", &Make<MarkupRandomLine>},
    {"indent", &Make<MarkupIndent>},
    {"every", &Make<MarkupEvery>},
    {"any", &Make<MarkupAny>},
    {"count", &Make<MarkupCount>},
    {"sum", &Make<MarkupSum>},
    {"min", &Make<MarkupMin>},
    {"max", &Make<MarkupMax>},
    {"mean", &Make<MarkupMean>},
    {"lowercase", &Make<MarkupFilterLowercase>},
    {"uppercase", &Make<MarkupFilterUppercase>},
    {"capitalize", &Make<MarkupFilterCapitalize>},
    {"firstword", &Make<MarkupFilterFirstWord>},
    {"lastword", &Make<MarkupFilterLastWord>},
};

// What an unknown code writes: the caret, a blank before a name that begins with a letter,
// the name and the arguments in parentheses.
std::string LiteralForm(const std::string& name, const std::string& arguments) {
    // For the name "Foo" and the arguments "a, b" the result is "^ Foo(a, b)"; for "2x" without
    // arguments it is "^2x". No closing caret is added.
    std::string text = "^";
    // The empty test comes first because name[0] is read next. The cast keeps a negative char out
    // of isalpha, for which it would be undefined, and the bound of 128 keeps out bytes beyond
    // ASCII that some locales count as letters.
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) &&
        static_cast<unsigned char>(name[0]) < 128)
        text += ' ';
    // This is the template's own spelling, since Create passes the name and not its lowercase
    // copy.
    text += name;
    // Empty arguments leave no trace, not even a pair of parentheses.
    if (!arguments.empty())
        text += "(" + arguments + ")";
    return text;
}

} // namespace

// Gives an element in every case, from a row or as literal text, so a caller needs no branch for
// unknown names. The caller owns the result.
std::unique_ptr<ExportElement> MarkupExportElement::Create(const std::string& name,
                                                           const std::string& arguments) {
    // The lowercase copy lets "Title" and "TITLE" both find the row "title". The original is kept
    // for the literal form.
    const std::string lower = lowercase(name);
    // Once the nesting reaches the limit the table is not searched at all, so even a known name
    // such as "title" becomes literal text. This bounds elements that evaluate further codes, such
    // as a macro whose expansion calls the same macro again.
    if (ExportElementParser::Nesting() < ExportElementParser::kNestingLimit)
        for (const Row& row : kCodes)
            if (lower == row.keyword)
                return row.make(lower, arguments);
    // Reached by an unknown name and by any name at the nesting limit. It takes the name and not
    // the lowercase copy, so "Foo" reads "^ Foo" and not "^ foo".
    return std::make_unique<LiteralElement>(LiteralForm(name, arguments));
}
