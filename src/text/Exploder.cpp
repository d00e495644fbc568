/*
 * Turns one note's text into a row of child notes inside a copy of that note. DoExplode collects
 * the settings from a dialog and passes them to Do, which drives a Chunker over the copy: each
 * piece is selected, copied through the clipboard into a new note, and the note is then named from
 * its own text. The order matters, because naming reads what the paste wrote, and with cut on it
 * also removes the name from that text. An empty delimiter is the signal, from the dialog down to
 * the Chunker, to split by size.
 */
#include "text/Exploder.h"

#include "foundation/Change.h"
#include "foundation/Parser.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "platform/PDialog.h"
#include "platform/StPlacard.h"
#include "platform/USound.h"
#include "text/Chunker.h"
#include "text/TextDisplay.h"
#include "text/TextSpace.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/text/TextUnits.h"

#include <algorithm>
#include <cctype>

#include <optional>

namespace {

constexpr char kSentenceEnds[] = ".?!";
constexpr char kWhiteAfterEnd[] = "\t\r ";
constexpr char kReturn = '\r';

// Puts the user's clipboard back when the explosion is over, however it ends.
class StKeepClipboard {
public:
    // Without an installed display mBoard stays null, and then nothing is saved or restored.
    StKeepClipboard() {
        if (toolbox::Display* display = toolbox::Display::Installed())
            mBoard = display->GetPasteboard();
        if (mBoard)
            mSaved = mBoard->Save();
    }
    ~StKeepClipboard() {
        if (mBoard && mSaved)
            mBoard->Restore(*mSaved);
    }
    StKeepClipboard(const StKeepClipboard&) = delete;
    StKeepClipboard& operator=(const StKeepClipboard&) = delete;

private:
    toolbox::Pasteboard* mBoard = nullptr;
    std::optional<toolbox::Pasteboard::Contents> mSaved;
};

// A hidden note text window on the note, closed (and so written back) at the end.
class StHiddenTextWindow {
public:
    // The window lasts as long as this object, so the note should be read again only after the
    // object's scope has ended.
    explicit StHiddenTextWindow(Node* note)
        : mWindow(TextSpace::CreateTextSpace(note->GetHypertext(), note, nullptr, false, 0)) {
        mWindow->Hide();
    }
    ~StHiddenTextWindow() { mWindow->DoClose(); }
    StHiddenTextWindow(const StHiddenTextWindow&) = delete;
    StHiddenTextWindow& operator=(const StHiddenTextWindow&) = delete;
    TextDisplay& Display() const { return *ThrowIfNil_(mWindow->GetDisplay()); }

private:
    TextSpace* mWindow; // closing deletes it
};

// Lays the pieces out in rows inside the container as they are made, as a note moved in
// after the last child would land, without looking at every piece already there.
class PieceRows {
public:
    // Pieces 6 wide and 2 high land at x 0, 6.5, 13 and 19.5; the next would start at 26, so it
    // wraps to x 0, y 2.5. The left edge is what is tested against the row width, so a piece may
    // reach beyond it. A new row starts below the tallest piece of the row before, not below the
    // last one.
    void Place(Node* piece, Node* container, Node* last) {
        const double width = piece->GetWidth(), height = piece->GetHeight();
        if (mCount > 0) {
            mX += mLastWidth + kGap;
            if (mX >= kRowWidth) {
                mX = 0;
                mY = mRowBottom + kGap;
            }
        }
        piece->DoMoveToInternal(container, last, mX, mY);
        mRowBottom = std::max(mRowBottom, mY + height);
        mLastWidth = width;
        ++mCount;
    }

private:
    static constexpr double kGap = 0.5;
    static constexpr double kRowWidth = 20.0;
    double mX = 0, mY = 0, mRowBottom = 0, mLastWidth = 0;
    long mCount = 0;
};

} // namespace

std::unique_ptr<Exploder> Exploder::For(HypertextView* view) {
    const Maker& maker = RegisteredMaker();
    return maker ? maker(view) : nullptr;
}

void Exploder::SetMaker(Maker maker) { RegisteredMaker() = std::move(maker); }

// A static inside the function is built on first use, so a maker can be registered from another
// file's static initialisation without depending on the order of the two.
Exploder::Maker& Exploder::RegisteredMaker() {
    static Maker sMaker;
    return sMaker;
}

// The values set here are the dialog's starting state; on Cancel they are dropped and the note is
// left as it was.
void Exploder::DoExplode(Node* note) {
    if (!note || !note->CanEdit())
        return;
    long chunkSize = kDefaultChunkSize;
    std::string delimiter;
    bool skip = false;
    long nameMode = 0;
    bool cut = false;
    if (AskToExplode(chunkSize, delimiter, skip, nameMode, cut))
        Do(note, chunkSize, delimiter, skip, nameMode, cut);
}

namespace {

// The dialog's four choices act as one group: the one worked is on, the others off, and the
// fields follow it. It hears each choice as it is worked, within the turn of the dialog.
class ExplodeChoices : public LListener {
public:
    // Panes that are missing or do not broadcast are passed over, here and in the destructor, so
    // the two loops match.
    explicit ExplodeChoices(PDialog& dialog) : mDialog(dialog) {
        for (long id : kChoices)
            if (auto* control = dynamic_cast<LBroadcaster*>(dialog.GetPane(id)))
                control->AddListener(this);
    }
    ~ExplodeChoices() override {
        for (long id : kChoices)
            if (auto* control = dynamic_cast<LBroadcaster*>(mDialog.GetPane(id)))
                control->RemoveListener(this);
    }

    void ListenToMessage(MessageT message, void*) override {
        // Setting a pane's value can make it broadcast in turn; mChoosing drops such messages
        // while the group is being updated. The message number is the pane ID of the choice, so
        // anything outside kChoices, such as OK, is ignored.
        if (mChoosing || !IsChoice(long(message)))
            return;
        mChoosing = true;
        for (long id : kChoices)
            if (LPane* pane = mDialog.GetPane(id))
                pane->SetValue(id == long(message) ? 1 : 0);
        const bool sized = message == Exploder::kFixedSize;
        const bool typed = message == Exploder::kTypedDelimiter;
        // A field can be worked only while its own choice is on: the size for fixed pieces, the
        // delimiter and its skip box for a typed one.
        mDialog.EnablePane(Exploder::kSizeField, sized);
        mDialog.EnablePane(Exploder::kDelimiterField, typed);
        mDialog.EnablePane(Exploder::kSkipDelimiter, typed);
        if (sized || typed)
            mDialog.SwitchTargetTo(long(message));
        mChoosing = false;
    }

    // The choice that is on; the typed delimiter when none is.
    long Chosen() const {
        for (long id : kChoices)
            if (const LPane* pane = mDialog.GetPane(id); pane && pane->GetValue() != 0)
                return id;
        return Exploder::kTypedDelimiter;
    }

private:
    static constexpr long kChoices[] = {Exploder::kFixedSize, Exploder::kTypedDelimiter,
                                        Exploder::kParagraphs, Exploder::kTabs};
    static bool IsChoice(long id) {
        for (long c : kChoices)
            if (c == id)
                return true;
        return false;
    }

    PDialog& mDialog;
    bool mChoosing = false;
};

} // namespace

bool Exploder::AskToExplode(long& chunkSize, std::string& delimiter, bool& skipDelimiter,
                            long& nameMode, bool& cut) const {
    PDialog dialog(kDialogID, nullptr);
    // These four panes are required and their absence throws. The naming and cut panes are
    // optional: each is tested before use, and without them nameMode and cut keep the caller's
    // values.
    for (long id : {kSizeField, kDelimiterField, kFixedSize, kSkipDelimiter})
        ThrowIf_(dialog.GetPane(id) == nullptr);
    dialog.EnablePane(kSizeField, false);
    dialog.EnablePane(kDelimiterField, false);
    dialog.EnablePane(kSkipDelimiter, false);
    dialog.SetCheckbox(kSkipDelimiter, skipDelimiter);
    dialog.LatentSub(kFixedSize);
    if (dialog.GetPane(kNaming))
        dialog.SetCtlValue(kNaming, int(nameMode));
    if (dialog.GetPane(kCut))
        dialog.SetCheckbox(kCut, cut);
    // Declared after the dialog and so destroyed before it, which the destructor needs in order to
    // look up panes and remove itself.
    ExplodeChoices choices(dialog);
    // The choice the resource turns on sets the fields up.
    choices.ListenToMessage(MessageT(choices.Chosen()), nullptr);
    dialog.Show();
    for (;;) {
        const MessageT message = dialog.DoDialog();
        // The output arguments are written only after OK, so Cancel leaves them untouched.
        if (message == msg_Cancel)
            return false;
        if (message != msg_OK)
            continue;
        if (dialog.GetPane(kNaming))
            nameMode = dialog.GetCtlValue(kNaming);
        if (dialog.GetPane(kCut))
            cut = dialog.GetCheckbox(kCut);
        switch (choices.Chosen()) {
        case kFixedSize:
            // The empty delimiter selects splitting by size. A number below 1 is replaced by the
            // default in Do.
            delimiter.clear();
            Parser::LeadingWholeNumber(dialog.GetEditText(kSizeField), chunkSize);
            break;
        case kTabs:
            delimiter = "\t";
            // The tab separates fields and belongs to none of them, so it is skipped; the return
            // between paragraphs is treated likewise.
            skipDelimiter = true;
            break;
        case kParagraphs:
            delimiter = std::string(1, kReturn);
            skipDelimiter = true;
            break;
        default:
            // If the typed delimiter comes out empty, for example because only blanks were typed,
            // Do sees no delimiter and a size of 0, and splits into pieces of the default size of
            // 500.
            chunkSize = 0;
            delimiter = ProcessSpecialExplodeChars(dialog.GetUTF8EditText(kDelimiterField));
            skipDelimiter = dialog.GetCheckbox(kSkipDelimiter);
            break;
        }
        return true;
    }
}

std::string Exploder::ProcessSpecialExplodeChars(const std::string& text) const {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Only unescaped white space is dropped. The character after a backslash is taken below
        // without this test, so a backslash and a blank give a blank that can serve as a
        // delimiter.
        if (std::isspace(c))
            continue;
        if (c != '\\') {
            out += char(c);
            continue;
        }
        // A backslash at the very end has nothing to escape and stands for itself.
        if (i + 1 == text.size()) {
            out += '\\';
            break;
        }
        const char next = text[++i];
        out += next == 'r' || next == 'n' ? kReturn : next == 't' ? '\t' : next;
    }
    return out;
}

// In "Wait... no" the first end is at 4 and the result is 6, so the name keeps the three dots.
// Positions that are npos, past the end or on another character come back unchanged, which lets
// callers pass a find result straight in.
std::size_t Exploder::HandleEllipsis(const std::string& text, std::size_t i) const {
    if (i == std::string::npos || i >= text.size() || text[i] != '.')
        return i;
    while (i + 1 < text.size() && text[i + 1] == '.')
        ++i;
    return i;
}

void Exploder::Do(Node* note, long chunkSize, const std::string& delimiter, bool skip,
                  long nameMode, bool cut) {
    if (!note)
        return;
    Hypertext* hypertext = note->GetHypertext();
    LWindow* active = LWindow::GetActiveWindow();
    // Declared before the batch and the chunker, so it is destroyed last, after the final piece
    // has been copied over the user's clipboard.
    StKeepClipboard keepClipboard;
    StChanges batch(note);
    // The copy is what gets walked, and the Chunker empties it at the end, so the text of the note
    // being exploded stays in place.
    Node* container = note->Clone(false);
    container->DoMoveTo(note, note->YoungestSon());
    container->SetName("Exploded Text");
    container->Remove("OnAdd");
    container->Remove("Rule");
    {
        Chunker chunker(container);
        chunker.TargetString(delimiter);
        chunker.SkipDelimiter(skip);
        if (delimiter.empty())
            chunker.ChunkSize(chunkSize < 1 ? kDefaultChunkSize : chunkSize);
        StBeQuiet quiet;
        StInhibitScripts noScripts(hypertext);
        StPlacard placard("Exploding");
        PieceRows rows;
        placard.SetRange(0, SInt32(chunker.Last()));
        while (chunker.Start() < chunker.Last()) {
            chunker.Next();
            // Two delimiters in a row give an empty piece when they are skipped. In "a,,b" the
            // second piece starts and ends at 2; Bump moves the start to 3, past the delimiter,
            // and no note is made. Without that step the loop would find the same place again.
            if (chunker.End() == chunker.Start()) {
                chunker.Bump();
                continue;
            }
            // This asks about everything from the piece's start to the end of the text. A blank
            // piece with text somewhere after it still becomes a note; only the trailing white
            // space does not.
            if (!chunker.IsWhiteSpace()) {
                placard.SetValue(SInt32(chunker.End()));
                Node* piece = hypertext ? hypertext->MakeNode() : nullptr;
                if (!piece)
                    break;
                rows.Place(piece, container, container->YoungestSon());
                // Relies on the selection that Next has just left in the display, so nothing may
                // change it in between.
                CopySelectedText(chunker.Text(), piece);
                MakeNameFor(piece, nameMode, cut);
            }
            chunker.Advance();
        }
    }
    // By now the chunker's window is closed. If opening and closing windows has changed which one
    // is active, the user's window is brought back.
    if (active && active != LWindow::GetActiveWindow())
        active->Select();
}

void Exploder::CopySelectedText(TextDisplay* display, Node* note) {
    if (!display || !note)
        return;
    display->Copy();
    StHiddenTextWindow window(note);
    window.Display().Paste();
}

void Exploder::CutText(Node* note, long start, long length) const {
    if (!note)
        return;
    StHiddenTextWindow window(note);
    window.Display().Select(TextSpan(start, (unsigned long)std::max(0L, length)));
    window.Display().Delete();
}

// Modes 0 and 1 both name from the first sentence. A mode outside 0 to 3 leaves the name alone,
// and cuts nothing.
void Exploder::MakeNameFor(Node* note, long nameMode, bool cut) {
    if (!note)
        return;
    switch (nameMode) {
    case 0:
    case 1:
        note->SetName(FirstSentenceOf(note, cut));
        break;
    case 2:
        note->SetName(FirstTwoSentencesOf(note, cut));
        break;
    case 3:
        note->SetName(FirstParagraphOf(note, cut));
        break;
    default:
        break;
    }
}

std::string Exploder::NameUpTo(Node* note, const std::string& text, std::size_t end,
                               bool cut) const {
    // With no end found the whole text is the name, and nothing is cut even when cut is on, so the
    // note is not left empty.
    if (end == std::string::npos)
        return Parser::Trim(text);
    const std::string name = text.substr(0, end + 1);
    if (cut) {
        // In "Hi. There" the end is 2, so the name is "Hi." and j is 4: four units go and "There"
        // remains. If only white space follows the end, the whole text goes.
        std::size_t j = text.find_first_not_of(kWhiteAfterEnd, end + 1);
        if (j == std::string::npos)
            j = text.size();
        // The note's text counts the engine's units; the name is cut from the front.
        CutText(note, 0, long(toolbox::text::TextUnits::FromUTF8(text.substr(0, j)).size()));
    }
    return Parser::Trim(name);
}

std::string Exploder::FirstSentenceOf(Node* note, bool cut) const {
    const std::string text = note->GetText();
    return NameUpTo(note, text, HandleEllipsis(text, text.find_first_of(kSentenceEnds)), cut);
}

std::string Exploder::FirstTwoSentencesOf(Node* note, bool cut) const {
    const std::string text = note->GetText();
    const std::size_t first = text.find_first_of(kSentenceEnds);
    // "One. Two. Three" has ends at 3 and 8, giving "One. Two."; with fewer than two ends the
    // result is npos and the whole text is the name.
    const std::size_t second =
        first == std::string::npos ? first : text.find_first_of(kSentenceEnds, first + 1);
    return NameUpTo(note, text, second, cut);
}

std::string Exploder::FirstParagraphOf(Node* note, bool cut) const {
    const std::string text = note->GetText();
    return NameUpTo(note, text, text.find(kReturn), cut);
}
