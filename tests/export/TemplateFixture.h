#pragma once
// A small document for rendering templates:
//   Book (Done true, text "The book.")
//     Intro
//     Body
//   T (a template note)
// and helpers that render a template text for a note without an exporter.

#include "export/ExportElement.h"
#include "export/ExportTemplate.h"
#include "export/markup/HTMLMarkup.h"
#include "foundation/SFile.h"
#include "support/ConcreteFixture.h"

#include <sstream>
#include <string>

struct TemplateTest : ConcreteTest {
    CNode* book = Make("Book");
    CNode* intro = Make("Intro", book);
    CNode* body = Make("Body", book);
    CNode* templates = Make("T");
    Attribute* done =
        larch.Attributes()->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
    Attribute* checked =
        larch.Attributes()->CreateBasicAttribute("Checked", "User", true, Attribute::kBooleanType);

    TemplateTest() {
        book->SetBoolean("Done", true);
        book->SetText("The book.");
        templates->SetBoolean("IsTemplate", true);
    }

    static std::string Render(const std::string& text, const Node* note) {
        ExportTemplate tmpl(text, nullptr, nullptr);
        std::ostringstream out;
        tmpl.Export(out, note, note, nullptr);
        return out.str();
    }
    std::string Render(const std::string& text) const { return Render(text, book); }
};
