/*
 * Builds notes from a mind map in two stages. While the XML is parsed, the three handlers pass
 * everything on to the base reader and also collect the plain text of rich node content, filed
 * under its element's address. Finish then walks the element tree from the map's first node,
 * making notes and looking those texts up. The addresses mean something only for that tree, so the
 * texts are dropped once the notes are made and again when a new file starts.
 */
#include "exchange/FreemindReader.h"

#include "app/Prefs.h"
#include "exchange/ImportWalk.h"
#include "foundation/Change.h"
#include "foundation/LineBreaks.h"
#include "foundation/XMLItem.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "toolbox/framework/LException.h"

#include <algorithm>
#include <cmath>

namespace {

// The smallest label size that font sizes are taken relative to.
constexpr int kSmallestBase = 9;

} // namespace

FreemindReader::FreemindReader(Node* parent) : mParent(parent) {}

void FreemindReader::HandleErrors(bool show) { XMLReader::HandleErrors(show && mShowErrors); }

bool FreemindReader::Finish() {
    const XMLItem* map = GetRoot();
    if (map == nullptr)
        return false;
    StChanges batch(mParent);
    DoMap(map);
    mRichTexts.clear();
    return true;
}

void FreemindReader::StartElement(const char* name, const char** attributes) {
    if (mCurrent == nullptr) { // a new file
        mRichText.reset();
        mRichTexts.clear();
    }
    XMLReader::StartElement(name, attributes);
    // The base call comes first because mCurrent must already be the new element when its kind is
    // tested. The richcontent element itself is not counted, so depth 0 means that nothing inside
    // it is open.
    if (mRichText) {
        ++mRichDepth;
        mRichText->Start(name);
    } else if (mCurrent && mCurrent->Is("richcontent") && mCurrent->Get("TYPE") == "NODE") {
        mRichContent = mCurrent;
        mRichDepth = 0;
        mRichText.emplace();
    }
}

void FreemindReader::EndElement(const char* name) {
    // At depth 0 the element now closing is the richcontent itself: with one html element inside,
    // the depth goes 0, 1, 0, and the next end tag files the text.
    if (mRichText && mRichDepth == 0) {
        mRichTexts[mRichContent] = mRichText->Text();
        mRichText.reset();
        mRichContent = nullptr;
    } else if (mRichText) {
        --mRichDepth;
        mRichText->End(name);
    }
    XMLReader::EndElement(name);
}

void FreemindReader::CharData(const char* chars, int length) {
    XMLReader::CharData(chars, length);
    if (mRichText)
        mRichText->Characters(chars, length);
}

std::string FreemindReader::TextOf(const XMLItem* node) const {
    // A "TEXT" attribute wins even when it is empty; otherwise the first child with gathered text
    // does.
    if (node->Has("TEXT"))
        return node->Get("TEXT");
    for (const auto& child : node->Children()) {
        const auto found = mRichTexts.find(child.get());
        if (found != mRichTexts.end())
            return found->second;
    }
    return std::string();
}

void FreemindReader::DoMap(const XMLItem* map) {
    const XMLItem* top = map->First("node");
    if (top == nullptr)
        Throw_(err_NilPointer);
    DoOutline(top, mParent, nullptr);
    ImportWalk::Arrange(mParent);
}

Node* FreemindReader::DoOutline(const XMLItem* node, Node* parent, Node* after) {
    if (node == nullptr)
        Throw_(err_NilPointer);
    // The first function answers a note for a node element and null for anything else, a font
    // being applied to the note it is given. The second arranges a note and enlarges it only if it
    // has children.
    const ImportWalk walk(
        [this](const XMLItem* element, Node* into, Node* previous) -> Node* {
            if (element->Is("node"))
                return MakeNote(element, into, previous);
            if (element->Is("font"))
                DoFont(element, into);
            return nullptr;
        },
        [](const XMLItem*, Node* note) {
            ImportWalk::Arrange(note);
            if (note->HasChildren()) {
                note->SetDouble("Width", kContainerSize);
                note->SetDouble("Height", kContainerSize);
            }
        });
    return walk.Walk(node, parent, after);
}

Node* FreemindReader::MakeNote(const XMLItem* node, Node* parent, Node* after) {
    Node* note = ImportWalk::NewNote(parent, after);

    const std::string text = TextOf(node);
    const std::size_t end = text.find_first_of("\r\n");
    note->SetName(MakeName(text.substr(0, end)));
    if (end != std::string::npos) {
        // CR LF counts as one break: "A\r\nB" has end 1 and rest 3, leaving "B". In "A\n\nB" rest
        // is 2, so the blank line stays at the head of the text. A break at the very end sets no
        // text.
        const std::size_t rest = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        if (rest < text.size())
            note->SetText(LineBreaks::ToReturns(text.substr(rest)));
    }
    if (const std::string& background = node->Get("BACKGROUND_COLOR"); !background.empty())
        note->SetColor(background);
    if (const std::string& colour = node->Get("COLOR"); !colour.empty())
        note->Set("NameColor", colour);
    return note;
}

void FreemindReader::DoFont(const XMLItem* font, Node* note) {
    if (note == nullptr)
        return;
    const std::string& face = font->Has("FONT") ? font->Get("FONT") : font->Get("NAME");
    if (!face.empty())
        note->Set("NameFont", face);
    if (!font->Get("BOLD").empty())
        note->SetBoolean("NameBold", true);
    // A font without a size leaves the sizes as they are.
    if (!font->Has("SIZE"))
        return;
    const Hypertext* hypertext = note->GetHypertext();
    const Prefs* prefs = hypertext ? hypertext->GetPreferences() : Prefs::Get();
    // With a label size of 12, a font size of 18 gives 150 percent. A label size under 9 counts as
    // 9, which also keeps the divisor above zero.
    const int base = std::max(prefs->GetMapLabelSize(), kSmallestBase);
    const double percent = std::round(font->GetDouble("SIZE") * 100.0 / base);
    note->SetDouble("MapTextSize", percent);
    note->SetDouble("OutlineTextSize", percent);
}
