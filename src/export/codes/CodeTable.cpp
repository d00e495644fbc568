// The caret codes by name: one table, searched in order, the first keyword that matches
// making the element. A name without its row reads as text.

#include "export/ExportElementParser.h"
#include "export/LiteralElement.h"
#include "export/MarkupExportElement.h"
#include "export/codes/MarkupAction.h"
#include "export/codes/MarkupComment.h"
#include "export/codes/MarkupCreator.h"
#include "export/codes/MarkupDo.h"
#include "export/codes/MarkupDocumentTitle.h"
#include "export/codes/MarkupElse.h"
#include "export/codes/MarkupEndif.h"
#include "export/codes/MarkupExists.h"
#include "export/codes/MarkupGetAttribute.h"
#include "export/codes/MarkupGetAttributeFrom.h"
#include "export/codes/MarkupFirstParagraphs.h"
#include "export/codes/MarkupIf.h"
#include "export/codes/MarkupInclude.h"
#include "export/codes/MarkupIndent.h"
#include "export/codes/MarkupNot.h"
#include "export/codes/MarkupRandomLine.h"
#include "export/codes/MarkupSectionNumber.h"
#include "export/codes/MarkupText.h"
#include "export/codes/MarkupTitle.h"
#include "export/codes/MarkupValue.h"
#include "export/codes/MarkupVersion.h"

#include <cctype>

namespace {

using Maker = std::unique_ptr<ExportElement> (*)(const std::string&, const std::string&);

template <typename Code>
std::unique_ptr<ExportElement> Make(const std::string& name, const std::string& arguments) {
    return std::make_unique<Code>(name, arguments);
}

struct Row {
    const char* keyword;
    Maker make;
};

const Row kCodes[] = {
    {"title", &Make<MarkupTitle>},
    {"value", &Make<MarkupValue>},
    {"action", &Make<MarkupAction>},
    {"do", &Make<MarkupDo>},
    {"doctitle", &Make<MarkupDocumentTitle>},
    {"get", &Make<MarkupGetAttribute>},
    {"getfor", &Make<MarkupGetAttributeFrom>},
    {"include", &Make<MarkupInclude>},
    {"version", &Make<MarkupVersion>},
    {"creator", &Make<MarkupCreator>},
    {"exists", &Make<MarkupExists>},
    {"if", &Make<MarkupIf>},
    {"else", &Make<MarkupElse>},
    {"endif", &Make<MarkupEndif>},
    {"not", &Make<MarkupNot>},
    {"comment", &Make<MarkupComment>},
    {"sectionnumber", &Make<MarkupSectionNumber>},
    {"text", &Make<MarkupText>},
    {"paragraphs", &Make<MarkupFirstParagraphs>},
    {"randomline", &Make<MarkupRandomLine>},
    {"indent", &Make<MarkupIndent>},
};

// What an unknown code writes: the caret, a blank before a name that begins with a letter,
// the name and the arguments in parentheses.
std::string LiteralForm(const std::string& name, const std::string& arguments) {
    std::string text = "^";
    if (!name.empty() && std::isalpha(static_cast<unsigned char>(name[0])) &&
        static_cast<unsigned char>(name[0]) < 128)
        text += ' ';
    text += name;
    if (!arguments.empty())
        text += "(" + arguments + ")";
    return text;
}

} // namespace

std::unique_ptr<ExportElement> MarkupExportElement::Create(const std::string& name,
                                                           const std::string& arguments) {
    const std::string lower = lowercase(name);
    if (ExportElementParser::Nesting() < ExportElementParser::kNestingLimit)
        for (const Row& row : kCodes)
            if (lower == row.keyword)
                return row.make(lower, arguments);
    return std::make_unique<LiteralElement>(LiteralForm(name, arguments));
}
