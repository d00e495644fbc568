/*
 * Turns an expression tree into one line of text by two functions that call each other: one writes
 * a single node, the other adds the nodes chained after it as further arguments. Children always
 * go through the chain-following function, so argument lists show at every depth. Node types are
 * told apart by dynamic_cast, and a type without a branch of its own still prints under its class
 * name. Nothing in the tree is changed or owned.
 */
#pragma once
// Writes an expression tree as nested parentheses, so tests can compare whole trees.

#include "language/AAAttributeValue.h"
#include "language/AABinaryOperator.h"
#include "language/FunctionValues.h"

#include <cstdlib>
#include <cxxabi.h>
#include <string>
#include <typeinfo>

namespace treeprinter {

// The demangler returns a buffer from malloc, or null when it fails, so the text is copied into
// out before the free, and the mangled name serves as fallback. Freeing null does nothing.
inline std::string ClassName(const AAValue& v) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(v).name(), nullptr, nullptr, &status);
    std::string out = status == 0 ? name : typeid(v).name();
    std::free(name);
    return out;
}

// The first cast that succeeds decides, so a class derived from another one listed has to be
// tested ahead of it. An operator with no entry shows as "?".
inline const char* Symbol(const AAValue& v) {
    if (dynamic_cast<const AAPlus*>(&v))
        return "+";
    if (dynamic_cast<const AAMinus*>(&v))
        return "-";
    if (dynamic_cast<const AAMultiply*>(&v))
        return "*";
    if (dynamic_cast<const AADivide*>(&v))
        return "/";
    if (dynamic_cast<const AAEqual*>(&v))
        return "=";
    if (dynamic_cast<const AANotEqual*>(&v))
        return "!=";
    if (dynamic_cast<const AALessEqual*>(&v))
        return "<=";
    if (dynamic_cast<const AALess*>(&v))
        return "<";
    if (dynamic_cast<const AAGreaterEqual*>(&v))
        return ">=";
    if (dynamic_cast<const AAGreater*>(&v))
        return ">";
    if (dynamic_cast<const AAOr*>(&v))
        return "|";
    if (dynamic_cast<const AAAnd*>(&v))
        return "&";
    return "?";
}

// Declared ahead because One and Print call each other.
inline std::string Print(const AAValue* v);

// Writes v without its argument chain. As in Symbol, a derived class needs its branch before its
// base's.
inline std::string One(const AAValue* v) {
    if (!v)
        return "none";
    // An AAPlus over the numbers 1 and 2 prints as (+ #1 #2).
    if (auto* op = dynamic_cast<const AABinaryOperator*>(v))
        return std::string("(") + Symbol(*op) + " " + Print(op->Left()) + " " + Print(op->Right()) +
               ")";
    if (auto* a = dynamic_cast<const AAAttributeValue*>(v))
        return "$" + a->Name() + (a->Path().empty() ? "" : "[" + a->Path() + "]");
    if (auto* r = dynamic_cast<const AARegexValue*>(v))
        return "(match " + r->Text() + " /" + r->Pattern() + "/)";
    if (auto* t = dynamic_cast<const AATemplateValue*>(v))
        return "(template " + t->Snippet() + ")";
    // An absent input is left out altogether, whereas a null value still prints as "none".
    if (auto* s = dynamic_cast<const AAShellValue*>(v))
        return "(shell " + Print(s->GetValue()) +
               (s->Input() ? " " + Print(s->Input()) : std::string()) + ")";
    if (dynamic_cast<const AAInvalid*>(v))
        return "<invalid" + (v->Token().empty() ? std::string() : " " + v->Token()) + ">";
    // The marks keep types apart that share a token: #5 is a number, '5' an unquoted text and "5"
    // a quoted one.
    if (dynamic_cast<const AANumber*>(v))
        return "#" + v->Token();
    if (dynamic_cast<const AABoolean*>(v))
        return "?" + v->Token();
    if (auto* s = dynamic_cast<const AAStringValue*>(v))
        return s->Quoted() ? "\"" + s->Text() + "\"" : "'" + s->Text() + "'";
    if (dynamic_cast<const AADefaultValue*>(v))
        return "<default>";
    if (dynamic_cast<const AAMatchValue*>(v))
        return "(group " + v->Token() + ")";
    if (auto* n = dynamic_cast<const AANegate*>(v))
        return "(neg " + Print(n->GetValue()) + ")";
    if (auto* n = dynamic_cast<const AANot*>(v))
        return "(not " + Print(n->GetValue()) + ")";
    if (auto* p = dynamic_cast<const AAParenthetical*>(v))
        return "(paren " + Print(p->GetValue()) + ")";
    if (auto* l = dynamic_cast<const AALinks*>(v))
        return "(AALinks " + l->Designator() + " " + l->Specification() + ")";
    // A missing else branch prints as "none", so the expression always shows three parts.
    if (auto* i = dynamic_cast<const AAIfExpression*>(v))
        return "(AAIfExpression " + Print(i->Condition()) + " " + Print(i->Then()) + " " +
               Print(i->Else()) + ")";
    // One branch serves the whole family, as the class name tells its members apart. An
    // AACollectIf with arguments a and b, condition c and no value prints as (AACollectIf [a|b]
    // c).
    if (auto* c = dynamic_cast<const AACollect*>(v)) {
        std::string out = "(" + ClassName(*v) + " [" + c->Arguments().ToString("|") + "]";
        if (auto* e = dynamic_cast<const AAEvery*>(v))
            out += " " + e->Condition();
        if (auto* s = dynamic_cast<const AASumIf*>(v))
            out += " " + s->Condition();
        if (auto* s = dynamic_cast<const AACollectIf*>(v))
            out += " " + s->Condition();
        if (c->GetValue())
            out += " " + Print(c->GetValue());
        return out + ")";
    }
    if (auto* e = dynamic_cast<const AAEval*>(v))
        return "(AAEval " + e->Designator() + " " + Print(e->GetValue()) + ")";
    if (auto* e = dynamic_cast<const AAExport*>(v))
        return "(AAExport " + e->Designator() + " " + Print(e->GetValue()) + ")";
    // The value is followed along its chain, so a function of two numbers shows both, as in (Name
    // #1, #2).
    return "(" + ClassName(*v) + " " + Print(v->GetValue()) + ")";
}

// A node followed by the rest of its argument chain, joined by ", ".
inline std::string Print(const AAValue* v) {
    std::string out = One(v);
    // Calls One, not Print, for each later node; Print would write the rest of the chain again at
    // every step.
    for (const AAValue* next = v ? v->GetNextValue() : nullptr; next; next = next->GetNextValue())
        out += ", " + One(next);
    return out;
}

} // namespace treeprinter
