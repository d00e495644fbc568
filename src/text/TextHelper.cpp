/*
 * Carries out style and text commands on one text pane and reports the enabled state and check of
 * each. ObeyCommand and FindCommandStatus sort a command number the same way, by size list, colour
 * range, highlight name and then a switch, so a new command usually needs a place in both. Style
 * changes travel as a TextStyle with a mask that tells the pane which fields count. Sizes are
 * multiplied by the note's scale both when they are set and when they are compared. The text and
 * selection stay in the pane, while the note, its preferences and the policy supply defaults;
 * pane, policy and note may each be null.
 */
#include "text/TextHelper.h"

#include "actions/CreateLinkAction.h"
#include "app/Prefs.h"
#include "document/StyleMenu.h"
#include "foundation/ByteEncoder.h"
#include "foundation/STime.h"
#include "foundation/UnicodeString.h"
#include "hypertext/Hypertext.h"
#include "hypertext/ViewFactory.h"
#include "language/Action.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/TextSpan.h"
#include "platform/Browser.h"
#include "platform/PColor.h"
#include "text/CSpellCheck.h"
#include "text/FgvWTextView.h"
#include "text/FontPanelData.h"
#include "text/WText.h"
#include "toolbox/display/Display.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LCommander.h"
#include "views/TextPolicy.h"
#include "windows/secondary/CTextFind.h"

#include <cmath>
#include <sstream>

namespace {

// The colour commands between the first and the last have no names here. Both command methods take
// 1031 to 1036 as one range, ends included, before they reach the switch, so another command must
// not be given a number inside it.
enum : long {
    cmd_Plain = 401,
    cmd_Bold = 402,
    cmd_Italic = 403,
    cmd_Underline = 404,
    cmd_Outline = 405,
    cmd_Shadow = 406,
    cmd_JustifyLeft = 412,
    cmd_JustifyCenter = 413,
    cmd_JustifyRight = 414,
    cmd_FindSelection = 1014,
    cmd_TextColor = 1030,
    cmd_FirstColor = 1031,
    cmd_LastColor = 1036,
    cmd_Magnify = 1040,
    cmd_Shrink = 1041,
    cmd_RemoveLineBreaks = 1219,
    cmd_MakeWebLink = 1229,
    cmd_Strike = 1248,
    cmd_ShortDate = 1550,
    cmd_Time = 1551,
    cmd_ShortDateTime = 1552,
    cmd_Evaluate = 1559,
    cmd_Google = 1560,
    cmd_Dictionary = 1561,
    cmd_HighlightYellow = 1563,
    cmd_HighlightRed = 1564,
    cmd_HighlightCyan = 1565,
    cmd_HighlightGreen = 1566,
    cmd_UnHighlight = 1567,
    cmd_HighlightGray = 1568,
    cmd_Indent = 1573,
    cmd_Outdent = 1574,
};

// Commands whose actions belong to the windows, answered enabled here.
constexpr long kWindowCommands[] = {134, 135, 200, 204, 1059, 1571, 1572};

// The numbers are not contiguous, 1262 and 1263 lying apart from 1022 to 1028, so membership is
// looked up in this list instead of being tested as a range.
constexpr long kSizeCommands[] = {1022, 1023, 1024, 1025, 1026, 1027, 1028, 1262, 1263};

bool IsSizeCommand(long command) {
    for (long c : kSizeCommands)
        if (c == command)
            return true;
    return false;
}

// The note's named highlight colour of a highlight command; empty for any other.
const char* HighlightName(long command) {
    switch (command) {
    case cmd_HighlightYellow:
        return "light yellow";
    case cmd_HighlightRed:
        return "light red";
    case cmd_HighlightCyan:
        return "light cyan";
    case cmd_HighlightGreen:
        return "light bright green";
    case cmd_HighlightGray:
        return "light cool gray";
    // The empty result doubles as the test for a highlight command: ObeyCommand and
    // FindCommandStatus go on to their switch when they get it.
    default:
        return "";
    }
}

// Halves round away from zero, so 19.5 gives 20. Sizes that are set and sizes that are compared
// both go through here, which keeps the two equal.
int Rounded(double points) { return int(std::lround(points)); }

} // namespace

TextHelper::TextHelper(FgvWTextView* pane, TextPolicy* policy) : mPane(pane), mPolicy(policy) {}

TextHelper::~TextHelper() = default;

// Returns true for a command it recognises even when nothing could be done, for instance without a
// pane, so the result tells whose command it was and not whether the text changed.
bool TextHelper::ObeyCommand(Node* note, long command, void*) {
    if (IsSizeCommand(command)) {
        SetFontSize(note, int(StyleMenu::ChosenSize(command)));
        return true;
    }
    if (command >= cmd_FirstColor && command <= cmd_LastColor) {
        SetFontColor(StyleMenu::ChosenColor(command));
        return true;
    }
    if (const std::string name = HighlightName(command); !name.empty()) {
        // The note turns the colour name into a colour, so a highlight needs the note as well as
        // the pane.
        if (note && mPane)
            mPane->Highlight(note->TranslateColor(name));
        return true;
    }
    switch (command) {
    case cmd_FindSelection:
        FindSelectedWord(note);
        return true;
    case cmd_Plain:
        SetPlainStyle(note);
        return true;
    case cmd_Bold:
        SetStyle(bold);
        return true;
    case cmd_Italic:
        SetStyle(italic);
        return true;
    case cmd_Underline:
        SetStyle(underline);
        return true;
    case cmd_Outline:
    case cmd_Shadow:
        // The engine has no attribute for these faces; the commands are disabled.
        return true;
    case cmd_JustifyLeft:
        SetJustification(note, 0);
        return true;
    case cmd_JustifyCenter:
        SetJustification(note, 1);
        return true;
    case cmd_JustifyRight:
        SetJustification(note, -1);
        return true;
    case cmd_TextColor:
        if (mPolicy)
            SetFontColor(mPolicy->TextColor());
        return true;
    case cmd_Magnify:
        Magnify(note);
        return true;
    case cmd_Shrink:
        Shrink(note);
        return true;
    case cmd_RemoveLineBreaks:
        RemoveLineBreaks();
        return true;
    // The record only has to last for this call: MakeWebLink fills it, shows it in the link editor
    // and builds the action from it.
    case cmd_MakeWebLink: {
        LinkRecord record;
        MakeWebLink(note, &record);
        return true;
    }
    case cmd_Strike:
        if (mPane)
            mPane->Strike();
        return true;
    case cmd_ShortDate:
        InsertShortDate();
        return true;
    case cmd_Time:
        InsertTime();
        return true;
    case cmd_ShortDateTime:
        InsertShortDateTime();
        return true;
    case cmd_Evaluate:
        EvaluateSelectedText(note);
        return true;
    case cmd_Google:
        Google();
        return true;
    case cmd_Dictionary:
        Dictionary();
        return true;
    case cmd_UnHighlight:
        if (mPane)
            mPane->UnHighlight();
        return true;
    case cmd_Indent:
        if (mPane)
            mPane->Indent();
        return true;
    case cmd_Outdent:
        if (mPane)
            mPane->Outdent();
        return true;
    case cmd_CheckSpelling:
        if (mPane)
            mPane->DoSpellCheck();
        return true;
    case cmd_LearnSpelling:
        if (mPane)
            mPane->DoLearnSpelling();
        return true;
    case cmd_IgnoreSpelling:
        if (mPane)
            mPane->DoIgnoreSpelling();
        return true;
    case cmd_DynamicSpelling:
        if (!mPane)
            return true;
        // The pane toggles first and is then asked for its state, so the preference stores what
        // the pane really ended up doing. Without a note there are no preferences to write, and
        // the toggle affects the pane alone.
        mPane->ToggleSpellCheckLive();
        if (Prefs* prefs = note ? note->GetPreferences() : nullptr)
            prefs->mDynamicSpelling = mPane->CheckingSpelling() ? 1 : 0;
        return true;
    default:
        return false;
    }
}

// The enabled flag is written only for a command that is answered, and the mark only when a check
// is due; usesMark is cleared at the start whatever the outcome. A caller should read enabled only
// after a true result.
bool TextHelper::FindCommandStatus(Node* note, long command, bool& enabled, bool& usesMark,
                                   UInt16& mark, std::string&) {
    usesMark = false;
    // Enables the command and ticks it when asked. It returns true in either case, so a case can
    // answer with a single return.
    const auto check = [&](bool on) {
        enabled = true;
        if (on) {
            usesMark = true;
            mark = kCheckMark;
        }
        return true;
    };
    for (long c : kWindowCommands)
        if (c == command)
            return check(false);
    if (IsSizeCommand(command)) {
        // Scaled and rounded exactly as SetFontSize does it, because the pane holds scaled sizes.
        // At a scale of 1.5 the 12 point command is ticked when the selection is 18 points
        // throughout.
        const int size = Rounded(double(StyleMenu::ChosenSize(command)) * ScaleFactor(note));
        return check(HasFontSize(short(size)));
    }
    if (command >= cmd_FirstColor && command <= cmd_LastColor)
        return check(FontColorIs(StyleMenu::ChosenColor(command)));
    if (*HighlightName(command) != '\0')
        return check(false);
    // Includes the test for a pane, which is why the spelling cases below use mPane without
    // testing it again once this is true.
    const bool spelling = CSpellCheck::SpellCheckingIsAvailable() && mPane;
    switch (command) {
    case cmd_Plain:
        return check(HasStyle(0));
    case cmd_Bold:
        return check(HasStyle(bold));
    case cmd_Italic:
        return check(HasStyle(italic));
    case cmd_Underline:
        return check(HasStyle(underline));
    case cmd_Outline:
    case cmd_Shadow:
        enabled = false;
        return true;
    case cmd_JustifyLeft:
        return check(Justification(note) == 0);
    case cmd_JustifyCenter:
        return check(Justification(note) == 1);
    case cmd_JustifyRight:
        return check(Justification(note) == -1);
    case cmd_TextColor:
        // Without a policy the command stays enabled but is not ticked.
        return check(mPolicy && FontColorIs(mPolicy->TextColor()));
    case cmd_FindSelection:
    case cmd_Magnify:
    case cmd_Shrink:
    case cmd_RemoveLineBreaks:
    case cmd_Strike:
    case cmd_ShortDate:
    case cmd_Time:
    case cmd_ShortDateTime:
    case cmd_UnHighlight:
    case cmd_Indent:
    case cmd_Outdent:
        return check(false);
    case cmd_MakeWebLink:
        enabled = mPane && !mPane->GetSelectionSpan().IsEmpty();
        return true;
    case cmd_CheckSpelling:
        enabled = spelling;
        return true;
    case cmd_LearnSpelling:
    case cmd_IgnoreSpelling:
        // Learning and ignoring apply to the word where the selection starts, so only that
        // position is asked about, not the rest of the selection.
        enabled = spelling && mPane->GetIsMisspelled(SInt32(mPane->GetSelectionSpan().Start()));
        return true;
    case cmd_DynamicSpelling:
        enabled = spelling;
        if (spelling && mPane->CheckingSpelling()) {
            usesMark = true;
            mark = kCheckMark;
        }
        return true;
    default:
        return false;
    }
}

int TextHelper::Justification(const Node* note) const { return note ? note->Justification() : 0; }

// The note takes the justification first, and DefaultRuler is then given that note with the
// policy's margins and spacing. If the pane or the policy is absent, the note is still changed.
void TextHelper::SetJustification(Node* note, int justification) {
    if (!note)
        return;
    note->SetJustification(justification);
    if (mPane && mPolicy)
        mPane->DefaultRuler(note, 0, mPolicy->LeftMargin(note), mPolicy->RightMargin(note),
                            mPolicy->Spacing(note));
}

bool TextHelper::HasStyle(unsigned char face) const {
    return mPane && mPane->ContinuousStyle(face);
}

bool TextHelper::FontColorIs(const PColor& color) const {
    return mPane && mPane->FontColorIs(color);
}

bool TextHelper::HasFontSize(short size) const { return mPane && mPane->ContinuousSize(size); }

// Puts the selection back to the note's own font, size and colour with a normal face. Unlike
// SetStyle and SetFontColor, it checks here that the pane can be edited and that the note is not
// read-only.
void TextHelper::SetPlainStyle(Node* note) {
    if (!mPane || !mPane->CanEdit() || !note || ReadOnly(note))
        return;
    TextStyle style;
    style.tsFont = SInt16(Prefs::GetFontNumber(note->TextFont()));
    style.tsFace = normal;
    style.tsSize = SInt16(Rounded(double(note->TextFontSize()) * ScaleFactor(note)));
    style.tsColor = note->TextColor();
    // All four fields were filled above, so all four are named in the mask. Highlight, strike and
    // shift are not among them and are taken off by the separate calls that follow.
    mPane->SetStyle(kWTextSetFont | kWTextSetFace | kWTextSetSize | kWTextSetColor, style);
    mPane->UnHighlight();
    mPane->Unstrike();
    mPane->Unshift();
}

// Falls back to 1.0 without a note or preferences, which leaves sizes as they were given.
double TextHelper::ScaleFactor(const Node* note) const {
    const Prefs* prefs = note ? note->GetPreferences() : nullptr;
    return prefs ? prefs->ScaleFactor() : 1.0;
}

void TextHelper::SetStyle(unsigned char face) {
    if (!mPane)
        return;
    TextStyle style;
    style.tsFace = face;
    // The toggle flag makes a second use of the same command take the face off again;
    // SetPlainStyle leaves the flag out because it wants the face set outright.
    mPane->SetStyle(kWTextSetFace | kWTextToggleFace, style);
}

void TextHelper::SetFontSize(const Node* note, int size) {
    ApplySize(Rounded(double(size) * ScaleFactor(note)));
}

// Below 12 points the size grows by one, from there on by half: 11 gives 12, 12 gives 18 and 13
// gives 20, from 19.5.
int TextHelper::MagnifiedSize(int points) {
    return points < 12 ? points + 1 : Rounded(points * 1.5);
}

// Reverses the growth closely, with 12 itself on the one-point side: 18 gives 12, from 12.006, and
// 12 gives 11. A size of 1 gives 0, which ApplySize then ignores.
int TextHelper::ShrunkSize(int points) {
    return points <= 12 ? points - 1 : Rounded(points * 0.667);
}

// The sizes in the pane already carry the note's scale, so the new size is applied as it is.
void TextHelper::Magnify(const Node*) {
    // A size of 0, as when there is no pane, skips the change; otherwise a 0 would be magnified to
    // 1 point and applied.
    if (const int points = SizeAtSelection())
        ApplySize(MagnifiedSize(points));
}

void TextHelper::Shrink(const Node*) {
    if (const int points = SizeAtSelection())
        ApplySize(ShrunkSize(points));
}

int TextHelper::SizeAtSelection() const {
    if (!mPane)
        return 0;
    // The pane reports the size in 16.16 fixed point, so 12 points arrive as 786432 and are
    // divided by 65536. Only the start of the selection is read: in a selection of mixed sizes,
    // that first size decides the new one for the whole.
    const long fixed = mPane->GetFontSize(mPane->GetSelectionSpan().Start());
    return Rounded(double(fixed) / 65536.0);
}

// Takes a size that already includes the note's scale. Zero and negative sizes are dropped here,
// so callers need not check their arithmetic.
void TextHelper::ApplySize(int points) {
    if (!mPane || points <= 0)
        return;
    TextStyle style;
    style.tsSize = SInt16(points);
    mPane->SetStyle(kWTextSetSize, style);
}

void TextHelper::SetFontColor(const PColor& color) {
    if (!mPane)
        return;
    TextStyle style;
    style.tsColor = color.GetRGBColor();
    mPane->SetStyle(kWTextSetColor, style);
}

// Walks the selection once, editing the pane as it goes. For "a", return, "b" the return is
// replaced by a space. For "a", return, return, "b" the first return is deleted and the second,
// which moves into its place, is stepped over and stays as the single break.
void TextHelper::RemoveLineBreaks() {
    if (!mPane)
        return;
    const TextSpan selection = mPane->GetSelectionSpan();
    if (selection.IsEmpty())
        return;
    const long start = selection.Start();
    // Kept equal to the end of the shrinking selection: a deletion takes one off, while a space
    // put in for a return leaves it alone. The final SetTextSelection relies on it to select the
    // same passage again.
    long end = start + long(selection.Length());
    // Looks one character in front of the selection, so a return at its very start is deleted
    // instead of doubled when a space already stands there.
    char before = start > 0 ? char(mPane->GetChar(SInt32(start - 1))) : '\0';
    for (long i = start; i < end; ++i) {
        const char c = char(mPane->GetChar(SInt32(i)));
        if (c != '\r') {
            before = c;
            continue;
        }
        // A return that is last in the selection counts as having nothing after it, so the text
        // beyond the selection has no say in what becomes of it.
        const char after = i + 1 < end ? char(mPane->GetChar(SInt32(i + 1))) : '\0';
        mPane->SetTextSelection(SInt32(i), SInt32(i + 1));
        // A space would be superfluous next to another space, and a return followed by a return is
        // one half of a blank line; in these cases the return is simply deleted.
        if (after == '\r' || after == ' ' || before == ' ') {
            mPane->Delete();
            --end;
            // The character that moved into the return's place is passed over.
            before = i < end ? char(mPane->GetChar(SInt32(i))) : before;
        } else {
            mPane->Insert(" ");
            before = ' ';
        }
    }
    mPane->SetTextSelection(SInt32(start), SInt32(end));
    mPane->Refresh();
}

void TextHelper::FontPanelSelection(const Node* note, const FontPanelData* data) {
    // An incomplete panel choice is ignored as a whole, since family, style and size are applied
    // together under one mask.
    if (!mPane || !data || !data->complete)
        return;
    TextStyle style;
    style.tsFont = data->family;
    style.tsFace = Style(data->style & 0xFF);
    style.tsSize = SInt16(Rounded(double(data->size) * ScaleFactor(note)));
    mPane->SetStyle(kWTextSetFont | kWTextSetFace | kWTextSetSize, style);
}

void TextHelper::EvaluateSelectedText(Node* note) {
    if (!mPane || !note)
        return;
    const std::string expression = mPane->SelectedText();
    // Stops before Insert, so a selection without text leaves the pane untouched instead of having
    // a result put into it.
    if (expression.empty())
        return;
    mPane->Insert(Action::Evaluate(note, expression));
}

// The word is encoded as a query component, so that an ampersand in it, for example, is not read
// as the start of the next parameter.
std::string TextHelper::SearchURL(const std::string& word) {
    return std::string(kSearchService) +
           "/search?client=quillfern&rls=en&q=" + ByteEncoder::QueryComponent(word) +
           "&ie=UTF-8&oe=UTF-8";
}

std::string TextHelper::DictionaryURL(const std::string& word) {
    return "dict:///" + ByteEncoder::QueryComponent(word);
}

void TextHelper::Google() {
    const std::string word = mPane ? mPane->SelectedWord() : std::string();
    if (!word.empty())
        Browser::Launch(SearchURL(word));
}

void TextHelper::Dictionary() {
    const std::string word = mPane ? mPane->SelectedWord() : std::string();
    if (!word.empty())
        Browser::Launch(DictionaryURL(word));
}

void TextHelper::InsertShortDate() {
    if (mPane)
        mPane->Insert(STime().ShortDateString());
}

void TextHelper::InsertTime() {
    if (mPane)
        mPane->Insert(STime().TimeString());
}

void TextHelper::InsertShortDateTime() {
    if (!mPane)
        return;
    // Date and time are both taken from this one value, so they cannot fall on different sides of
    // midnight.
    const STime now;
    mPane->Insert(now.ShortDateString() + " " + now.TimeString());
}

// Links the selected text to a web address. The address offered comes from the selection, failing
// that from the clipboard, and failing that is a bare scheme for the user to complete. The link is
// posted as an action only if the link editor returns true.
void TextHelper::MakeWebLink(Node* note, LinkRecord* record) {
    if (!mPane || !note || !record)
        return;
    // Paired with UpdateAfterInscribe at the end, which also runs when the selection is empty or
    // the editor is dismissed. A return added between the two would break the pair.
    mPane->Inscribe();
    const TextSpan selection = mPane->GetSelectionSpan();
    Hypertext* hypertext = note->GetHypertext();
    if (!selection.IsEmpty() && hypertext) {
        record->mSource = note;
        record->mDest = hypertext->Root();
        record->mSourceStart = selection.Start();
        record->mSourceLength = long(selection.Length());
        record->mRect = SRect(-1, -1, -1, -1);
        std::string url = ScanForURL(GetSelectedText());
        if (url.empty())
            url = ScanForURL(ClipboardAsString());
        record->mURL = url.empty() ? std::string("http://") : url;
        if (hypertext->LinkEditor(LCommander::GetTarget(), *record)) {
            note->PostAction(new CreateLinkAction(*record));
            mPane->UpdateLinks();
        }
    }
    mPane->UpdateAfterInscribe();
}

void TextHelper::FindSelectedWord(Node* note) {
    Hypertext* hypertext = note ? note->GetHypertext() : nullptr;
    if (!hypertext || !mPane)
        return;
    const std::string word = mPane->SelectedWord();
    auto* find =
        dynamic_cast<CTextFind*>(ViewFactory::Create(hypertext, CTextFind::kViewKind, note, false));
    // The cast gives null when no view was made or it is of another type, and the search is then
    // skipped.
    if (find)
        find->Find(word);
}

// A missing note counts as read-only, so code that asks here before it edits also stops for null.
bool TextHelper::ReadOnly(const Node* note) const { return !note || note->GetBoolean("ReadOnly"); }

// Looks at the first pasteboard item only. UTF-8 text is preferred since it needs no conversion,
// and an empty string stands for no pasteboard, no item or no text of either kind.
std::string TextHelper::ClipboardAsString() const {
    toolbox::Pasteboard* board = toolbox::Display::Get().GetPasteboard();
    toolbox::Pasteboard::ItemID item = 0;
    if (!board || board->ItemIdentifier(1, item) != noErr)
        return {};
    std::string bytes;
    if (board->ItemFlavorData(item, toolbox::Pasteboard::kUTF8TextType, bytes) == noErr)
        return bytes;
    // Classic plain text is platform text; the model's is UTF-8.
    if (board->ItemFlavorData(item, toolbox::Pasteboard::TypeForFlavor(FourCC("TEXT")), bytes) ==
        noErr)
        return UnicodeString::UTF8FromMacRoman(bytes);
    return {};
}

std::string TextHelper::GetSelectedText() const {
    if (!mPane)
        return {};
    const TextSpan selection = mPane->GetSelectionSpan();
    // A length of 32767 still gives the text and 32768 gives none. This bounds what MakeWebLink
    // has to scan for an address.
    if (long(selection.Length()) < 0 || long(selection.Length()) >= kLongestSelection)
        return {};
    return mPane->SelectedText();
}

// Takes whitespace-separated words in order and stops at the first that passes a test. A word
// containing "://" is returned as it stands. A word with two or more dots, such as a.b.c, gets the
// web scheme in front. One with an @ gets "mailto:" unless that is already in it.
std::string TextHelper::ScanForURL(const std::string& text) {
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        if (word.find("://") != std::string::npos)
            return word;
        const std::size_t first = word.find('.');
        // The first and the last dot must differ, so a word with a single dot, such as one that
        // ends a sentence, is not taken for a host name.
        if (first != std::string::npos && first != word.rfind('.'))
            return "http://" + word;
        if (word.find('@') != std::string::npos)
            return word.find("mailto:") != std::string::npos ? word : "mailto:" + word;
    }
    return {};
}
