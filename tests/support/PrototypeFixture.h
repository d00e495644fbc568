#pragma once
// A document of concrete notes that also defines the attributes the built-in prototypes and
// the importers set, so that their values can be read back.

#include "support/ConcreteFixture.h"

struct PrototypeTest : ConcreteTest {
    PrototypeTest() {
        Props* props = larch.Attributes();
        for (const char* name : {"Badge",
                                 "KeyAttributes",
                                 "Pattern",
                                 "Shape",
                                 "Color2",
                                 "BorderColor",
                                 "DisplayExpression",
                                 "TextFont",
                                 "HTMLParagraphStart",
                                 "HTMLParagraphEnd",
                                 "HTMLFirstParagraphStart",
                                 "HTMLFirstParagraphEnd",
                                 "HTMLIndentedParagraphStart",
                                 "HTMLIndentedParagraphEnd",
                                 "RawData",
                                 "FullName",
                                 "Email",
                                 "Organization",
                                 "Telephone",
                                 "Address",
                                 "AIM",
                                 "URL"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kStringType);
        for (const char* name : {"MapScrollX", "ParagraphSpacing"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kNumberType);
        for (const char* name :
             {"IsPrototype", "IsTemplate", "HTMLExportChildren", "AutomaticIndent", "TextSidebar"})
            props->CreateBasicAttribute(name, "System", true, Attribute::kBooleanType);
        props->GetAttribute("IsPrototype")->CanInherit(false);
    }

    // The subtree below a note as "A(A1,A2),B".
    static std::string Outline(const Node* parent) {
        std::string out;
        for (Node* child = parent->Son(); child; child = child->Brother()) {
            if (!out.empty())
                out += ',';
            out += child->Name();
            if (child->HasChildren())
                out += "(" + Outline(child) + ")";
        }
        return out;
    }
};
