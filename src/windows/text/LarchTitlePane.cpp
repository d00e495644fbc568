/*
 * Fills and paints the title band, and turns the end of an edit in place into a message with the
 * new text. Set takes text, font and colours from a note and remembers the note; the text and the
 * editor themselves live in EditorPane. DrawBackground paints the gradient and then the border
 * from the values SetBorder left. The remembered note is shared state: without it no border is
 * drawn and no edit is reported.
 */
#include "windows/text/LarchTitlePane.h"

#include "model/Node.h"
#include "platform/DC.h"
#include "platform/Gradient.h"
#include "platform/SLine.h"
#include "platform/SRect.h"
#include "toolbox/framework/PaneRegistry.h"
#include "toolbox/framework/ResourceStore.h"
#include "windows/text/Editor.h"

#include <cmath>

LarchTitlePane::LarchTitlePane(PaneIDT paneID, Rect frame)
    : EditorPane(paneID, frame), AbstractTitlePane(this) {}

void LarchTitlePane::RegisterClass() {
    // The static local makes the registration run once, however often this is called.
    static const bool registered = [] {
        Editor::RegisterClass();
        toolbox::PaneRegistry::Get().RegisterPane(
            class_ID, [](const toolbox::PaneResource& r, LCommander*) {
                return std::unique_ptr<LPane>(std::make_unique<LarchTitlePane>(r.paneID, r.frame));
            });
        return true;
    }();
    (void)registered;
}

void LarchTitlePane::Set(Node* note, const std::string& attribute) {
    if (!note) {
        // Calls the base version on purpose: this class's Clear would also drop mViewing.
        EditorPane::Clear();
        return;
    }
    mViewing = note;
    EditorPane::SetText(note->GetString(attribute));
    EditorPane::Font(note->GetString("TitleFont"));
    EditorPane::SetColors(note->GetColor("TitleForegroundColor"),
                          note->GetColor("TitleBackgroundColor"), Inverted());
}

void LarchTitlePane::Clear() {
    mViewing = nullptr;
    EditorPane::Clear();
}

void LarchTitlePane::SetBorder(const PColor& colour, const std::string& style, int width) {
    mBorderColor = colour;
    mBorderStyle = style;
    mBorderWidth = width;
}

void LarchTitlePane::ListenToMessage(MessageT message, void* param) {
    if (message != msg_EditDone && message != msg_EditReturn) {
        EditorPane::ListenToMessage(message, param);
        return;
    }
    // An end heard again while the editor is put away tells nothing: the edit has ended.
    const bool editing = IsEditing();
    CloseEditor();
    // A return is reported even if the editor was already closed; a plain end only if it was open.
    if (!mViewing || (message == msg_EditDone && !editing))
        return;
    std::string text = GetText();
    // Listeners get a pointer into the local string, so they must copy the text before they
    // return.
    BroadcastMessage(message == msg_EditDone ? msg_EditDone : msg_EditReturnText, text.data());
}

// Drawing.

PColor LarchTitlePane::GradientEnd(const PColor& background) {
    double h = 0, s = 0, v = 0;
    background.ToHSV(h, s, v);
    // A value of 39 runs to a lighter colour, 40 to a darker one.
    return v < kDarkValue ? background.Lighter(1.0) : background.Darker(2.0);
}

void LarchTitlePane::DrawBackground(DC* dc, const SRect& r) {
    const PColor c = GetBackgroundColor();
    Gradient(c, GradientEnd(c), r, r.MidTop(), r.MidBottom()).Draw(dc);
    DrawBorder(dc, r);
}

void LarchTitlePane::DrawBorder(DC* dc, const SRect& r) {
    if (!mViewing || mBorderStyle.empty() || mBorderStyle == "none")
        return;
    dc->Save();
    SRect edge(r);
    if (mBorderStyle == "raised") {
        // Draws one bevel for each unit of width, each a point further in: width 3 gives three
        // nested bevels.
        for (int i = 0; i < mBorderWidth; ++i) {
            edge.Bevel(dc, mBorderColor, double(i));
            edge.Inset(1, 1);
        }
    } else {
        dc->Stroke(mBorderColor);
        mBorderColor.Stroke(dc);
        // Moves the lines in by half the pen's width, as the pen straddles its line: width 4 moves
        // them 2. Only the top and bottom edges are drawn.
        edge.Inset(0, short(std::lround(mBorderWidth * 0.5)));
        dc->PenSize(mBorderWidth);
        SLine(short(edge.Left()), short(edge.Top()), short(edge.Right()), short(edge.Top()))
            .Draw(dc);
        SLine(short(edge.Left()), short(edge.Bottom()), short(edge.Right()), short(edge.Bottom()))
            .Draw(dc);
    }
    dc->Restore();
}

// Registers the class while static objects are initialised, before main has to ask for it.
[[maybe_unused]] const bool sLarchTitlePaneRegistered = (LarchTitlePane::RegisterClass(), true);
