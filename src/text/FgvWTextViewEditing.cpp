// What the pane does when its text changes, in idle time afterwards, and with the
// clipboard, text links included.

#include "text/FgvWTextView.h"

#include "text/MovieShelf.h"

#include "foundation/Change.h"
#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "text/LinkPainter.h"
#include "text/MacTextDisplay.h"
#include "text/TextLinkManager.h"
#include "text/TextPaneLinks.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/text/TextUnits.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <sstream>

using namespace toolbox::text;

namespace {

toolbox::Pasteboard* Clipboard() { return toolbox::Display::Get().GetPasteboard(); }

std::string LinksType() { return toolbox::Pasteboard::TypeForFlavor(FgvWTextView::kLinksFlavor); }

// The destination identity a link record names, read ahead of the record itself: 0 when it
// names none; false when the record does not begin with two ends.
bool PeekDestination(std::istream& in, unsigned long& destination) {
    // The stream is put back where it was, so the caller can read the whole record from its start.
    // The name after the first number may hold spaces, since it runs up to a NUL.
    const std::streampos at = in.tellg();
    unsigned long number = 0;
    std::string creator;
    bool ok = false;
    if (in >> number) {
        if (in.peek() == ' ')
            in.get();
        if (std::getline(in, creator, '\0') && in >> destination)
            ok = true;
    }
    // The failure state goes first: seeking on a failed stream does nothing, and the record after
    // this peek would then be read from the wrong place.
    in.clear();
    in.seekg(at);
    return ok;
}

} // namespace

// The text's own state is settled first, then the window is told, then the link anchors move.
// Search matches go stale even for untracked edits, because they depend on the text and not on who
// changed it.
void FgvWTextView::Edited(long offset, long delta) {
    if (delta != 0)
        mMatchesStale = true;
    // Reached from inside an engine edit: with no window to tell, the edit stays untracked.
    if (mViewer == nullptr)
        return;
    // Tracking is off while a StUntracked lives, so formatting the pane does itself stops here and
    // neither marks the window as edited nor notes another list scan.
    if (!CanEditContent() || !mTracking)
        return;
    mViewer->Edited();
    if (!InlineSession())
        NoteListScan(CurrentParagraph(), offset, delta);
    // Recorded before the anchors are moved, since both link updates below read their offset and
    // delta from mLastEdit.
    mLastEdit.Record(SInt32(offset), SInt32(delta));
    if (delta == 1)
        mLastEdit.SetCharacter(UnitAt(offset));
    Node* note = Viewing();
    if (note != nullptr) {
        // The attributes are told at once, while the count itself waits for SpendTime, so a run of
        // keystrokes does not recount the words each time.
        if (Hypertext* document = GetHypertext())
            for (const char* name : {"WordCount", "Wordcount"})
                if (const Attribute* attribute = document->GetAttribute(name))
                    attribute->Changed();
        mWordCountPending = true;
    }
    // A negative offset is ScavengeEmptyLinks asking for a link update with no change of text, so
    // listeners hear nothing.
    if (offset >= 0)
        BroadcastMessage(msg_NoteTextEdited, nullptr);
    if (note == nullptr)
        return;
    const LinkBundle outbound = note->OutboundLinks();
    const LinkBundle inbound = note->InboundLinks();
    if (outbound.empty() && inbound.empty())
        return;
    TextLinkManager links(GetHypertext(), AsTextDisplay());
    links.UpdateInboundLinks(inbound, mLastEdit);
    links.UpdateOutboundLinks(outbound, mLastEdit, mScavenge);
    // The pane's own list of links is renewed last, after the note's anchors have taken their new
    // places; TextLinksInSelection reads that list.
    UpdateLinks();
}

void FgvWTextView::ScavengeEmptyLinks(bool on) {
    if (mScavenge == on)
        return;
    mScavenge = on;
    // Offset -1 with delta 0 sends the outbound links through their update now, with the flag
    // already set, instead of at the next keystroke. The guards in Edited still hold: without a
    // window or with tracking off, just the flag changes.
    if (on)
        Edited(-1, 0);
}

void FgvWTextView::UpdateLinks() { mLinks->UpdateLinks(Viewing()); }

void FgvWTextView::HideLinkColorsWhileEditing() { mPainter->HideLinkColorsWhileEditing(); }

void FgvWTextView::NoteListScan(const TextSpan& paragraph, long offset, long delta) {
    // What awaits its scan already moves with this edit.
    if (mListScanStart >= 0 && delta != 0 && offset >= 0 && offset <= mListScanEnd)
        mListScanEnd = std::max(mListScanStart, mListScanEnd + delta);
    if (mListScanStart < 0) {
        mListScanStart = paragraph.Start();
        mListScanEnd = paragraph.End();
    } else {
        // Ranges are joined into one, gap included: 10 to 45 and a paragraph at 60 to 80 give 10
        // to 80.
        mListScanStart = std::min(mListScanStart, paragraph.Start());
        mListScanEnd = std::max(mListScanEnd, paragraph.End());
    }
}

void FgvWTextView::RunListScan() {
    // Colours run even when no scan waits, so this stands before the early return.
    RunPendingColors();
    if (mListScanStart < 0)
        return;
    const long start = mListScanStart, end = mListScanEnd;
    // Emptied before the scan, so that anything noted while it runs is kept for the next call and
    // a nested call does not scan the same range again.
    mListScanStart = mListScanEnd = -1;
    ScanForLists(start, end);
}

void FgvWTextView::UserChangedText() {
    CSpellCheckingWaste::UserChangedText();
    RunListScan();
}

void FgvWTextView::SpendTime(const EventRecord& event) {
    // Idle time picks up whatever an edit left waiting when none of the commands that run the scan
    // themselves followed it.
    RunListScan();
    // A playing movie shows its next frame.
    if (mMovies) {
        if (WEReference we = GetWEHandle()) {
            bool playing = false;
            for (const LongRect& frame : mMovies->Playing()) {
                we->view.InvalidateArea(frame);
                playing = true;
            }
            if (playing)
                RefreshEngineArea();
        }
    }
    CSpellCheckingWaste::SpendTime(event);
    if (mWordCountPending) {
        // One count serves every edit since the last idle call. With no window the request is
        // dropped.
        mWordCountPending = false;
        if (mViewer != nullptr)
            mViewer->UpdateWordCount();
    }
    // Command and Option held show every link of the text; the frames are drawn with the
    // text, so that nothing the engine draws meanwhile wipes them.
    const UInt16 modifiers = event.modifiers | toolbox::Display::Get().HeldModifiers();
    if (CmdOptionKeys(modifiers)) {
        // The flag makes this act on the change alone, so holding the keys does not redraw the
        // pane at each idle call.
        if (!mLinkHighlight) {
            mLinkHighlight = true;
            FocusDraw();
            mPainter->RefreshColoredTextLinks();
            Refresh();
        }
    } else if (mLinkHighlight) {
        mLinkHighlight = false;
        const TextPolicy* policy = GetTextPolicy();
        // Where the policy always shows link colours, releasing the keys removes just the
        // highlight. A missing policy counts as not showing them.
        if (policy == nullptr || !policy->AlwaysShowColoredTextLinks())
            mPainter->HideColoredTextLinks();
        Refresh();
    }
}

// Words and selections

char16_t FgvWTextView::UnitAt(long offset) const {
    WEReference we = GetWEHandle();
    if (we == nullptr || offset < 0 || offset >= we->Length())
        return 0;
    return we->Model().Text()[std::size_t(offset)];
}

std::string FgvWTextView::SelectedText() const {
    WEReference we = GetWEHandle();
    if (we == nullptr)
        return {};
    SInt32 start = 0, end = 0;
    we->GetSelection(start, end);
    if (end <= start)
        return {};
    // Engine offsets count UTF-16 units, not bytes of the returned string: "é" is one unit but two
    // bytes, so a pane offset must not index the result.
    return TextUnits::ToUTF8(std::u16string_view(we->Model().Text())
                                 .substr(std::size_t(start), std::size_t(end - start)));
}

std::string FgvWTextView::SelectedWord() const {
    // A selection is returned whole, even if it spans several words; the word at the caret is
    // looked up just when nothing is selected.
    std::string word = SelectedText();
    if (!word.empty())
        return word;
    SInt32 start = 0, end = 0;
    if (WEReference we = GetWEHandle())
        we->GetSelection(start, end);
    FindWordAt(start, word, false);
    return word;
}

bool FgvWTextView::FindWordAt(long offset, std::string& word, bool toWhiteSpace) const {
    word.clear();
    WEReference we = GetWEHandle();
    if (we == nullptr)
        return false;
    const std::u16string& text = we->Model().Text();
    const long length = long(text.size());
    offset = std::clamp(offset, 0L, length);
    // In "see a-b now" at offset 5, the hyphen, the plain rule gives "a" and the white space rule
    // gives "a-b".
    const auto inWord = [&](long i) {
        const UChar32 c = text[std::size_t(i)];
        return toWhiteSpace ? !u_isUWhiteSpace(c) && c != 13 : u_isalnum(c) != 0;
    };
    long start = offset, end = offset;
    // Looking at the character before the offset lets a caret standing right after a word find it.
    while (start > 0 && inWord(start - 1))
        --start;
    while (end < length && inWord(end))
        ++end;
    word = TextUnits::ToUTF8(
        std::u16string_view(text).substr(std::size_t(start), std::size_t(end - start)));
    return !word.empty();
}

// Editing commands

OSErr FgvWTextView::Delete() {
    HideLinkColorsWhileEditing();
    const OSErr err = WText::Delete();
    // Edits made during the engine call have only noted their paragraphs; the scan can change
    // rulers now that the call is over. Cut, Undo and Redo follow the same order.
    RunListScan();
    return err;
}

OSErr FgvWTextView::Cut() {
    HideLinkColorsWhileEditing();
    const OSErr err = WText::Cut();
    RunListScan();
    return err;
}

OSErr FgvWTextView::Undo() {
    HideLinkColorsWhileEditing();
    const OSErr err = WText::Undo();
    RunListScan();
    return err;
}

OSErr FgvWTextView::Redo() {
    HideLinkColorsWhileEditing();
    const OSErr err = WText::Redo();
    RunListScan();
    return err;
}

// The clipboard

LinkBundle FgvWTextView::TextLinksInSelection(const TextSpan& range) const {
    LinkBundle found;
    const Node* note = Viewing();
    if (note == nullptr)
        return found;
    // Spans are half open: for a selection of 10 to 20, a link at 5 to 10 is left out and one at
    // 19 to 25 is taken. Validity is asked before the link is looked into.
    for (Link* link : mLinks->GetLinks())
        if (IsValid(link) && link->IsTextLink() && link->GetSourceEnd() > range.Start() &&
            link->GetSourceStart() < range.End())
            found.push_back(link);
    return found;
}

OSErr FgvWTextView::Copy() {
    HideLinkColorsWhileEditing();
    const OSErr err = WText::Copy();
    const TextSpan selection = GetSelectionSpan();
    if (err != noErr || selection.IsEmpty())
        return err;
    const LinkBundle links = TextLinksInSelection(selection);
    // Added to item 1, where PasteLinks looks for it, and just when the selection touches a link.
    if (!links.empty())
        if (toolbox::Pasteboard* board = Clipboard())
            board->PutItemFlavor(1, LinksType(), links.ToString(selection));
    return err;
}

OSErr FgvWTextView::Paste() {
    Node* note = Viewing();
    // Held until the method returns, so the ruler, link and list work below falls within it as
    // well as the paste.
    StIgnoreChanges ignore(note);
    HideLinkColorsWhileEditing();
    const TextSpan before = GetSelectionSpan();
    const OSErr err = WText::Paste();
    const TextSpan after = GetSelectionSpan();
    TextPolicy* policy = GetTextPolicy();
    const auto applyRuler = [&] {
        if (note == nullptr)
            return;
        mLeftMargin = policy != nullptr ? policy->LeftMargin(note) : 0;
        mRightMargin = policy != nullptr ? policy->RightMargin(note) : 0;
        DefaultRuler(note, 0, mLeftMargin, mRightMargin,
                     policy != nullptr ? policy->Spacing(note) : 0);
    };
    if (before.IsEmpty() && before.Start() == 0)
        applyRuler();
    // The pasted text runs from the old selection's start to the new caret, and is selected for
    // the ruler. The base class's call bypasses this pane's own SetTextSelection.
    WText::SetTextSelection(SInt32(before.Start()), SInt32(after.Start()));
    {
        // Undo recording is off for this block only, so the formatting that follows a paste adds
        // no undo steps of its own.
        StFeatureFlag noUndo(weFUndo, kWEFeatureClear, this);
        applyRuler();
        WText::SetTextSelection(SInt32(after.Start()), SInt32(after.Start()));
        PasteLinks(before);
        // The scan without a range takes the place of the one the paste left waiting, which would
        // otherwise run again at the next idle call.
        mListScanStart = mListScanEnd = -1;
        ScanForLists();
    }
    return err;
}

SInt16 FgvWTextView::PasteUnformatted() { return WText::PasteUnformatted(); }

OSErr FgvWTextView::Paste(const std::string& text) {
    SInt32 start = 0, end = 0;
    GetTextSelection(start, end);
    // Put replaces the selection, or inserts at the caret when it is empty. The length is in UTF-8
    // bytes, while start and end are engine offsets.
    const OSErr err = WText::Put(start, end, text.data(), SInt32(text.size()), kEncodingUTF8, 0, 0,
                                 nullptr, nullptr);
    RunListScan();
    return err;
}

void FgvWTextView::Insert(const std::string& text) { Paste(text); }

std::vector<LinkRecord> FgvWTextView::PastedLinks(const std::string& bytes, Hypertext* document,
                                                  Node* note, const TextSpan& at, long length) {
    std::vector<LinkRecord> records;
    if (document == nullptr || note == nullptr)
        return records;
    // Any program can write the flavour: a record counts only when it reads whole, its ends
    // are notes of this document, and it is no link of the note to itself. The mark after
    // the last record lets that one read whole too.
    std::istringstream in(bytes + "#");
    while (true) {
        unsigned long destination = 0;
        // An unreadable record ends the loop, since the start of the next one cannot be known; a
        // readable but unwanted one is skipped and reading goes on. The added mark fails here and
        // ends a complete list.
        if (!PeekDestination(in, destination))
            break;
        LinkRecord record;
        record.FromStream(in, document);
        if (in.fail())
            break;
        record.mSource = note;
        // A null destination alone is ambiguous, hence the peek. A nonzero identity that found no
        // note drops the record; identity 0 with a URL is a web link, anchored to the root as its
        // destination; identity 0 without a URL is dropped.
        if (record.mDest != nullptr) {
            if (record.mDest == note)
                continue;
        } else if (destination != 0 || record.mURL.empty()) {
            continue;
        } else {
            record.mDest = document->Root();
        }
        // Starts count from the copied text. Pasted at 100, a record with start -3 and length 10
        // gives 97, trimmed to 100 with 7 characters; if the note's text ends at 105, 5 remain.
        // Nothing left means no link.
        long start = record.mSourceStart + at.Start();
        long count = record.mSourceLength;
        // Only what lies in the pasted text is anchored.
        if (start < at.Start()) {
            count -= at.Start() - start;
            start = at.Start();
        }
        count = std::min(count, length - start);
        if (count <= 0 || record.mDest == nullptr)
            continue;
        record.mSourceStart = start;
        record.mSourceLength = count;
        records.push_back(record);
    }
    return records;
}

void FgvWTextView::PasteLinks(const TextSpan& at) {
    toolbox::Pasteboard* board = Clipboard();
    std::string bytes;
    if (board == nullptr || board->ItemFlavorData(1, LinksType(), bytes) != noErr || bytes.empty())
        return;
    // Must run after the text is in, because the length passed here bounds the anchors. Of the
    // span, only the start is used, so the selection from before the paste serves.
    for (const LinkRecord& record :
         PastedLinks(bytes, GetHypertext(), Viewing(), at, GetTextLength()))
        CreateLink(record);
}
