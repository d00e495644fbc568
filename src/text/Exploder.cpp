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

#include <charconv>
#include <optional>

namespace {

constexpr char kSentenceEnds[] = ".?!";
constexpr char kWhiteAfterEnd[] = "\t\r ";
constexpr char kReturn = '\r';

// Puts the user's clipboard back when the explosion is over, however it ends.
class StKeepClipboard {
public:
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

bool IsOn(const PDialog& dialog, long id) {
    const LPane* pane = dialog.GetPane(id);
    return pane && pane->GetValue() != 0;
}

} // namespace

std::unique_ptr<Exploder> Exploder::For(HypertextView* view) {
    const Maker& maker = RegisteredMaker();
    return maker ? maker(view) : nullptr;
}

void Exploder::SetMaker(Maker maker) { RegisteredMaker() = std::move(maker); }

Exploder::Maker& Exploder::RegisteredMaker() {
    static Maker sMaker;
    return sMaker;
}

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

bool Exploder::AskToExplode(long& chunkSize, std::string& delimiter, bool& skipDelimiter,
                            long& nameMode, bool& cut) const {
    PDialog dialog(kDialogID, nullptr);
    for (long id : {kSizeField, kDelimiterField, kFixedSize, kSkipDelimiter})
        ThrowIf_(dialog.GetPane(id) == nullptr);
    const long choices[] = {kFixedSize, kTypedDelimiter, kParagraphs, kTabs};
    dialog.EnablePane(kSizeField, false);
    dialog.EnablePane(kDelimiterField, false);
    dialog.EnablePane(kSkipDelimiter, false);
    dialog.SetCheckbox(kSkipDelimiter, skipDelimiter);
    dialog.LatentSub(kFixedSize);
    if (dialog.GetPane(kNaming))
        dialog.SetCtlValue(kNaming, int(nameMode));
    if (dialog.GetPane(kCut))
        dialog.SetCheckbox(kCut, cut);
    for (long id : {kFixedSize, kTypedDelimiter, kParagraphs, kTabs, kNaming, kCut})
        if (dialog.GetPane(id))
            dialog.ListenTo(short(id));
    dialog.Show();
    // The four choices behave as one group: the one worked is on and the others off.
    const auto choose = [&](long chosen) {
        for (long id : choices)
            if (LPane* pane = dialog.GetPane(id); pane && id != chosen && pane->GetValue() != 0)
                pane->SetValue(0);
        if (LPane* pane = dialog.GetPane(chosen); pane && pane->GetValue() == 0)
            pane->SetValue(1);
    };
    for (;;) {
        const MessageT message = dialog.DoDialog();
        switch (message) {
        case kFixedSize:
            choose(kFixedSize);
            dialog.EnablePane(kSizeField, true);
            dialog.EnablePane(kDelimiterField, false);
            dialog.EnablePane(kSkipDelimiter, false);
            dialog.SwitchTargetTo(kFixedSize);
            break;
        case kTypedDelimiter:
            choose(kTypedDelimiter);
            dialog.EnablePane(kSizeField, false);
            dialog.EnablePane(kDelimiterField, true);
            dialog.EnablePane(kSkipDelimiter, true);
            dialog.SwitchTargetTo(kTypedDelimiter);
            break;
        case kParagraphs:
        case kTabs:
            choose(long(message));
            dialog.EnablePane(kSizeField, false);
            dialog.EnablePane(kDelimiterField, false);
            dialog.EnablePane(kSkipDelimiter, false);
            break;
        case msg_Cancel:
            return false;
        case msg_OK: {
            if (dialog.GetPane(kNaming))
                nameMode = dialog.GetCtlValue(kNaming);
            if (dialog.GetPane(kCut))
                cut = dialog.GetCheckbox(kCut);
            if (IsOn(dialog, kFixedSize)) {
                delimiter.clear();
                const std::string text = dialog.GetEditText(kSizeField);
                const std::size_t first = text.find_first_not_of(" \t");
                long read = 0;
                if (first != std::string::npos &&
                    std::from_chars(text.data() + first, text.data() + text.size(), read).ec ==
                        std::errc())
                    chunkSize = read;
            } else if (IsOn(dialog, kTabs)) {
                delimiter = "\t";
                skipDelimiter = true;
            } else if (IsOn(dialog, kParagraphs)) {
                delimiter = std::string(1, kReturn);
                skipDelimiter = true;
            } else {
                chunkSize = 0;
                delimiter = ProcessSpecialExplodeChars(dialog.GetUTF8EditText(kDelimiterField));
                skipDelimiter = dialog.GetCheckbox(kSkipDelimiter);
            }
            return true;
        }
        default:
            break;
        }
    }
}

std::string Exploder::ProcessSpecialExplodeChars(const std::string& text) const {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (std::isspace(c))
            continue;
        if (c != '\\') {
            out += char(c);
            continue;
        }
        if (i + 1 == text.size()) {
            out += '\\';
            break;
        }
        const char next = text[++i];
        out += next == 'r' || next == 'n' ? kReturn : next == 't' ? '\t' : next;
    }
    return out;
}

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
    StKeepClipboard keepClipboard;
    StChanges batch(note);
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
        placard.SetRange(0, SInt32(chunker.Last()));
        while (chunker.Start() < chunker.Last()) {
            chunker.Next();
            if (chunker.End() == chunker.Start()) {
                chunker.Bump();
                continue;
            }
            if (!chunker.IsWhiteSpace()) {
                placard.SetValue(SInt32(chunker.End()));
                Node* piece = hypertext ? hypertext->MakeNode() : nullptr;
                if (!piece)
                    break;
                piece->DoMoveTo(container, container->YoungestSon());
                CopySelectedText(chunker.Text(), piece);
                MakeNameFor(piece, nameMode, cut);
            }
            chunker.Advance();
        }
    }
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
    if (end == std::string::npos)
        return Parser::Trim(text);
    const std::string name = text.substr(0, end + 1);
    if (cut) {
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
    const std::size_t second =
        first == std::string::npos ? first : text.find_first_of(kSentenceEnds, first + 1);
    return NameUpTo(note, text, second, cut);
}

std::string Exploder::FirstParagraphOf(Node* note, bool cut) const {
    const std::string text = note->GetText();
    return NameUpTo(note, text, text.find(kReturn), cut);
}
