// The attribute columns the pane shows to the right of its titles.

#include "map/pane/MapPane.h"

#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "map/render/ColumnLayout.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/SFont.h"

#include <algorithm>

namespace {

// The narrowest and widest column the pane chooses, and what a value needs beside its text.
constexpr int kNarrowestColumn = 50;
constexpr int kWidestColumn = 500;
// Added to the width of each note's text, but not to that of the column's heading.
constexpr int kCellPadding = 8;
// The title column leaves room for the row's widgets.
constexpr int kTitleExtra = 75;
constexpr int kDefaultColumnSize = 12;

// The column a new column shows when the document has no attribute of its own.
constexpr const char* kFallbackColumn = "WordCount";

int WidthIn(SFont& font, const std::string& text) {
    font.Use();
    return font.NeededWidth(UnicodeString(text, true));
}

} // namespace

int MapPane::Columns() const { return mColumnLayout ? mColumnLayout->Columns() : 0; }

void MapPane::Columns(const std::string& spec) {
    mColumnSpec = spec;
    mColumnLayout = std::make_unique<ColumnLayout>(spec, this);
    // An empty spec turns the columns off, though a layout object is still made from it.
    mShowingColumns = !spec.empty();
    Layout(false);
}

void MapPane::ShowColumns(bool show) {
    if (show == mShowingColumns)
        return;
    mShowingColumns = show;
    // Hiding installs an empty layout but leaves mColumnSpec alone, so showing the columns again
    // brings the same ones back.
    mColumnLayout = std::make_unique<ColumnLayout>(show ? mColumnSpec : std::string(), this);
    Layout(false);
}

std::string MapPane::ColumnString() {
    // The hidden case returns early so that the empty layout cannot overwrite the remembered spec.
    if (!mShowingColumns || !mColumnLayout)
        return {};
    mColumnSpec = mColumnLayout->ColumnString();
    return mColumnSpec;
}

void MapPane::AddColumn(int position) {
    std::string attribute = kFallbackColumn;
    Hypertext* hypertext = GetHypertext();
    Props* props = hypertext ? hypertext->Attributes() : nullptr;
    // The first attribute under "User" is chosen; without a document, that group or a child in it,
    // the fallback name stays.
    if (Attribute* user = props ? props->GetAttribute("User") : nullptr)
        if (Attribute* first = user->Son())
            attribute = first->GetName();
    if (!mColumnLayout)
        mColumnLayout = std::make_unique<ColumnLayout>(mColumnSpec, this);
    mColumnLayout->AddColumn(attribute, position);
    // The spec is read back after the change; otherwise hiding and showing the columns would
    // rebuild them as they were before.
    mColumnSpec = mColumnLayout->ColumnString();
    Layout(false);
}

void MapPane::DeleteColumn(int index) {
    if (!mColumnLayout)
        return;
    mColumnLayout->DeleteColumn(index);
    mColumnSpec = mColumnLayout->ColumnString();
    Layout(false);
}

SFont MapPane::ColumnFont(const Node* note) {
    const LayoutInfo* info = FindInfoFor(note);
    // A note without a layout record, or a pane without a drawing policy, gets a plain font of a
    // fixed size, so a width can still be measured.
    if (!info || !mDrawingPolicy) {
        SFont font(0ul);
        font.Size(kDefaultColumnSize);
        return font;
    }
    SFont font = mDrawingPolicy->ChooseFont(note);
    // The size laid out for the title wins where it is positive, so that column text matches the
    // titles.
    font.Size(info->titleFontSize > 0 ? info->titleFontSize : mDrawingPolicy->TextSize(note));
    return font;
}

int MapPane::ChooseColumnWidth(const std::string& attribute) {
    Node* parent = GetParent();
    SFont font = ColumnFont(parent);
    int width = std::max(kNarrowestColumn, WidthIn(font, attribute));
    if (!parent)
        return width;
    // Next walks the outline, so notes at every depth below the parent are measured, collapsed or
    // not, all in the parent's font.
    for (Node* note = parent->Son(); note && note->IsDescendedFrom(parent); note = note->Next()) {
        // Values 30 wide need 38 and leave the column at 50; one 120 wide makes it 128; one 495
        // wide would need 503, so the search stops at once with 500.
        width = std::max(width, ChooseColumnWidth(attribute, note, font) + kCellPadding);
        if (width > kWidestColumn - 1)
            return kWidestColumn;
    }
    return width;
}

int MapPane::ChooseColumnWidth(const std::string& attribute, const Node* note, SFont& font) {
    if (!note)
        return 0;
    // An empty attribute stands for the title column: a name 100 wide gives 175 here, and 183 once
    // the caller has added its padding.
    if (attribute.empty())
        return WidthIn(font, note->DisplayName()) + kTitleExtra;
    return WidthIn(font, note->GetString(attribute));
}
