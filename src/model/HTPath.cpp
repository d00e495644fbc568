/*
 * Finds, and on request creates, the note that a text names as seen from a starting note. Parse
 * splits the text into a path and an argument in parentheses; Get resolves the argument first to
 * move the starting note, evaluates an expression if there is one, and passes the result to
 * Resolve. Resolve tries the designator words, then a path, then names. Create falls back on
 * making children only when Get finds nothing. The sibling, next and previous moves share Step,
 * which applies the exportable-only rule.
 */
#include "model/HTPath.h"

#include "actions/NodeCreateAction.h"
#include "foundation/ArgList.h"
#include "foundation/Parser.h"
#include "foundation/RandomIndex.h"
#include "hypertext/Hypertext.h"
#include "language/Action.h"
#include "model/Node.h"

#include <cstdlib>

namespace {

// The next note in pre-order, or none past the last.
Node* PreorderNext(const Node* note) {
    if (Node* son = note->Son())
        return son;
    // Climbs until an ancestor has a younger brother; reaching the root means that the whole tree
    // has been walked.
    for (const Node* n = note; n && !n->IsRoot(); n = n->Father()) {
        if (Node* brother = n->Brother())
            return brother;
    }
    return nullptr;
}

// The note before in pre-order: the elder brother's last descendant, else the father.
Node* PreorderPrevious(const Node* note) {
    if (note->IsRoot())
        return nullptr;
    Node* elder = note->ElderBrother();
    if (!elder)
        return note->Father();
    while (Node* last = elder->YoungestSon())
        elder = last;
    return elder;
}

// A path that begins with "/" starts at the document's root.
Node* StartOf(const Node* note, const ArgList& items) {
    if (!items.at(0).empty())
        return const_cast<Node*>(note);
    Hypertext* h = note->GetHypertext();
    return h ? h->Root() : nullptr;
}

// A missing note counts as the root, so one test covers both before a father is followed further.
bool IsRootNote(const Node* note) { return !note || note->IsRoot(); }

} // namespace

HTPath::HTPath(const std::string& text, bool exportableOnly) : mExportableOnly(exportableOnly) {
    Parse(text);
}

HTPath::~HTPath() = default;

void HTPath::Parse(const std::string& text) {
    mArgument.clear();
    // An expression is kept whole, because its parentheses belong to it and not to an argument.
    if (IsExpression(text)) {
        mPath = text;
        return;
    }
    const std::string trimmed = Parser::Trim(text);
    // The first "(" is paired with the last ")", which keeps nested arguments together:
    // "parent(next(child))" gives the path "parent" and the argument "next(child)".
    const std::size_t open = trimmed.find('(');
    const std::size_t close = trimmed.rfind(')');
    if (open != std::string::npos && close != std::string::npos && close > open) {
        mArgument = trimmed.substr(open + 1, close - open - 1);
        mPath = trimmed.substr(0, open);
    } else {
        mPath = trimmed;
    }
}

bool HTPath::IsExpression(const std::string& text) const {
    return !text.empty() && (text[0] == '$' || text[0] == '"' || text[0] == '\'');
}

std::string HTPath::Evaluate(const Node* note, const std::string& text) const {
    return Action::Evaluate(const_cast<Node*>(note), Parser::TrimQuotes(text));
}

Node* HTPath::Get(const Node* note) const {
    if (!note)
        return nullptr;
    // The argument names the note from which the path is then taken, so "parent(next)" is the
    // parent of the next note. It is resolved without the exportable-only rule, whatever this
    // path's own setting.
    if (!mArgument.empty()) {
        note = HTPath(mArgument, false).Get(note);
        if (!note)
            return nullptr;
    }
    std::string path = Parser::Trim(mPath);
    // The text is tried as a note's name before it is evaluated. What the evaluation yields goes
    // through Resolve, so it may itself be a designator word or a path.
    if (IsExpression(path)) {
        if (Node* named = note->FindNodeNamed(Parser::TrimQuotes(path)))
            return named;
        path = Evaluate(note, path);
    }
    return Resolve(note, path);
}

namespace {

// The words Resolve knows, each between blanks.
const std::string kWords = " parent .. grandparent child nextsibling nextSibling prevsibling"
                           " prevSibling previoussibling previousSibling lastchild lastChild"
                           " firstsibling firstSibling lastsibling lastSibling previous next"
                           " this . cover agent adornment original randomchild randomChild ";

} // namespace

bool HTPath::IsWord(const std::string& text) {
    // Text with a blank is refused first; otherwise "parent .." would be found as a run inside the
    // list.
    return !text.empty() && text.find(' ') == std::string::npos &&
           kWords.find(" " + text + " ") != std::string::npos;
}

std::vector<std::string> HTPath::Words() {
    std::vector<std::string> words;
    // Starts past the leading blank. The blank that closes the list is what ends the last word, so
    // it has to stay there.
    std::size_t start = 1;
    for (std::size_t end; (end = kWords.find(' ', start)) != std::string::npos; start = end + 1)
        words.push_back(kWords.substr(start, end - start));
    return words;
}

Node* HTPath::Resolve(const Node* note, const std::string& path) const {
    Hypertext* h = note->GetHypertext();
    // The root is not given out as a parent: a note directly below it gets none.
    if (path == "parent" || path == "..")
        return IsRootNote(note) || IsRootNote(note->Father()) ? nullptr : note->Father();
    if (path == "grandparent") {
        // The tests run from the nearest ancestor outward, so no father is asked of a missing
        // note.
        if (IsRootNote(note) || IsRootNote(note->Father()) || IsRootNote(note->Father()->Father()))
            return nullptr;
        return note->Father()->Father();
    }
    if (path == "child")
        return note->Son();
    if (path == "nextsibling" || path == "nextSibling")
        return NextSibling(note);
    if (path == "prevsibling" || path == "prevSibling" || path == "previoussibling" ||
        path == "previousSibling")
        return PrevSibling(note);
    if (path == "lastchild" || path == "lastChild")
        return note->YoungestSon();
    if (path == "firstsibling" || path == "firstSibling")
        return note->IsRoot() ? nullptr : note->Father()->Son();
    if (path == "lastsibling" || path == "lastSibling")
        return note->IsRoot() ? nullptr : note->Father()->YoungestSon();
    if (path == "previous")
        return Previous(note);
    if (path == "next")
        return Next(note);
    if (path == "this" || path == ".")
        return const_cast<Node*>(note);
    if (path == "cover")
        return h ? h->FirstNode() : nullptr;
    // With no current agent the word falls through to the lookups below, where it can still match
    // a note of that name; "adornment" does the same.
    if (path == "agent" && h && h->CurrentAgent())
        return h->CurrentAgent();
    if (path == "adornment" && h && h->CurrentAdornment())
        return h->CurrentAdornment();
    if (path == "original")
        return const_cast<Node*>(note->Original());
    if (path == "randomchild" || path == "randomChild") {
        // A childless note answers itself, which also keeps an empty range from the random index.
        // Otherwise index 0 is the first child and each further step moves one brother on.
        const long long n = note->ChildCount();
        if (n == 0)
            return const_cast<Node*>(note);
        long index = RandomIndex::Of(n, RandomIndex::Draw());
        Node* child = note->Son();
        while (child && index-- > 0)
            child = child->Brother();
        return child;
    }
    // The path is tried first, then the whole text as one child's name, which finds a child whose
    // name contains "/", and last the wider search by name. A child therefore wins over a note of
    // the same name elsewhere. The answer is the original of the note found.
    Node* found = ParsePath(note, path);
    if (!found)
        found = FindChildNamed(note, path);
    if (!found)
        found = note->FindNodeNamed(path);
    return found ? found->Original() : nullptr;
}

Node* HTPath::FindChildNamed(const Node* note, const std::string& name) const {
    if (!note)
        return nullptr;
    if (name == ".")
        return const_cast<Node*>(note);
    if (name == "..")
        return note->Father();
    for (Node* child = note->Son(); child; child = child->Brother()) {
        if (child->Name() == name)
            return child;
    }
    return nullptr;
}

Node* HTPath::ParsePath(const Node* note, const std::string& path) const {
    const ArgList items(path, '/', true);
    if (items.empty())
        return nullptr;
    const Node* current = StartOf(note, items);
    for (int i = 0; current && i < items.size(); ++i) {
        const std::string item = items.at(i);
        // An empty first step only stands for the leading "/"; a later empty step ends the walk at
        // the note reached so far.
        if (item.empty()) {
            if (i == 0)
                continue;
            break;
        }
        current = FindChildNamed(current, item);
    }
    // The root may be passed through but is never the answer: "../x" works from a note directly
    // below the root, while ".." alone gives none here.
    if (!current || current->IsRoot())
        return nullptr;
    return const_cast<Node*>(current);
}

Node* HTPath::Create(Node* note) const {
    // Looking first means that a name or word that already resolves creates nothing.
    if (Node* found = Get(note))
        return found;
    if (!note)
        return nullptr;
    const ArgList items(mPath, '/', true);
    if (items.empty())
        return nullptr;
    Node* current = StartOf(note, items);
    for (int i = 0; current && i < items.size(); ++i) {
        const std::string item = items.at(i);
        if (item.empty()) {
            if (i == 0)
                continue;
            return current;
        }
        // Existing steps are reused, so for "a/b/c" with only "a" present, "b" and "c" are made.
        if (Node* child = FindChildNamed(current, item)) {
            current = child;
            continue;
        }
        bool renamed = false;
        Node* made = MakeChild(current, item, &renamed);
        // A note whose name the creation changed ends the path.
        if (!made || renamed)
            return made;
        current = made;
    }
    return current;
}

Node* HTPath::MakeChild(Node* parent, const std::string& name, bool* renamed) {
    // Success is judged by whether the parent's youngest child has changed, so the old one must be
    // noted before the action is posted. This relies on the action having been carried out when
    // PostAction returns.
    Node* youngest = parent->YoungestSon();
    parent->PostAction(new NodeCreateAction(name, parent, youngest, nullptr));
    Node* made = parent->YoungestSon();
    if (!made || made == youngest)
        return nullptr;
    // Compared before the name is set back, so that the caller still learns that the creation
    // chose another name.
    const bool differs = made->Name() != name;
    if (differs)
        made->SetName(name);
    if (renamed)
        *renamed = differs;
    return made;
}

namespace {

Node* NextInTree(const Node* n) { return PreorderNext(n); }
Node* PreviousInTree(const Node* n) { return PreorderPrevious(n); }
Node* YoungerBrother(const Node* n) { return n->Brother(); }
Node* ElderBrotherOf(const Node* n) { return n->ElderBrother(); }

} // namespace

// Without the exportable-only rule the first step is the answer. With it, the walk goes on past
// notes that do not export, within the limit that insideStart sets.
Node* HTPath::Step(const Node* start, Node* (*step)(const Node*), bool insideStart) const {
    if (!start)
        return nullptr;
    for (Node* n = step(start); n; n = step(n)) {
        if (!mExportableOnly || n->CanBeExported())
            return n;
        // A note that does not export is passed over only inside the start's subtree.
        if (insideStart && !n->IsDescendedFrom(start))
            return nullptr;
    }
    return nullptr;
}

Node* HTPath::Next(const Node* note) const { return Step(note, NextInTree, true); }

// Notes earlier in pre-order are never inside the start's subtree, so under the exportable-only
// rule an earlier note that does not export ends the search at once.
Node* HTPath::Previous(const Node* note) const { return Step(note, PreviousInTree, true); }

// Every brother lies inside the father's subtree.
Node* HTPath::NextSibling(const Node* note) const { return Step(note, YoungerBrother, false); }

Node* HTPath::PrevSibling(const Node* note) const { return Step(note, ElderBrotherOf, false); }
