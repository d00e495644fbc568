// The document model's note commands: making, duplicating, deleting, copying and pasting
// notes, choosing the link a visit follows, and the reading keywords that redirect a visit.

#include "hypertext/Hypertext.h"

#include "actions/NodeCreateAction.h"
#include "actions/NodeDeleteAction.h"
#include "actions/NodeDuplicateAction.h"
#include "actions/NodePasteAction.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "exchange/TextImporter.h"
#include "foundation/RandomIndex.h"
#include "foundation/UnicodeString.h"
#include "hypertext/History.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Attribute.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBrowser.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/Clipboard.h"
#include "platform/ClipboardWriter.h"
#include "platform/PDialog.h"
#include "platform/SScrap.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <optional>
#include <string>

namespace {

constexpr short kNameDialog = 219;
constexpr long kNameField = 3;
constexpr short kDeleteAlert = 231;
// ConfirmDelete tells only these two answers apart; whatever else the alert returns means delete
// now and ask again next time.
constexpr int kDeleteCancelled = 0;
constexpr int kDeleteAndStopAsking = 2;

constexpr OSType kTextFlavor = FourCC("TEXT");
constexpr OSType kUTF8Flavor = FourCC("utf8");
constexpr OSType kStyleFlavor = FourCC("styl");

constexpr const char* kNext = ">next";
constexpr const char* kRandom = ">random";
constexpr const char* kReset = ">reset";
constexpr const char* kYen = "\xC2\xA5";
// Bounds the redrawing in InterpretSpecialKeywords, which would otherwise never end for a note
// whose children were all read recently.
constexpr int kRandomTries = 10;

// A keyword is registered under its name as attribute names are written.
bool HasReadingKeyword(const Hypertext& hypertext, const Node* note, const char* keyword) {
    // The result is tested through IsValid, not against null: an attribute that is not valid
    // counts as the note lacking the keyword.
    const Attribute* a = hypertext.GetAttribute(Attribute::NormalisedName(keyword));
    return a->IsValid() && note->HasKeyword(a);
}

// The data of one flavour of a pasteboard item; none when the item lacks it.
std::optional<std::string> FlavorData(SScrapItem& item, const std::string& type) {
    // The explicit length means the type need not end in a null byte. The string created here is
    // owned by this function until the release below.
    CFStringRef identifier = CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(type.data()),
                                                     CFIndex(type.size()), kCFStringEncodingUTF8);
    std::optional<std::string> data;
    if (item.HasFlavor(identifier))
        data = item.GetFlavorDataAsString(identifier);
    CFRelease(identifier);
    return data;
}

} // namespace

// Creating

void Hypertext::CreateChildFor(Node* parent, HypertextView* view) {
    if (parent == nullptr || !CanEdit())
        return;
    // The null `after` selects the overload that places by sibling, not by map point.
    DoCreate(parent, nullptr, view);
}

void Hypertext::CreateSiblingFor(Node* note, HypertextView* view) {
    // The null test has to come first, since IsRoot is asked of the note itself.
    if (note == nullptr || !CanEdit() || note->IsRoot())
        return;
    DoCreate(note->Father(), note, view);
}

// With `after` given, the parent argument is not used: the new note goes under the father of
// `after`. Neither path has a view to pass on.
void Hypertext::CreateAt(Node* parent, Node* after, bool) {
    if (after)
        CreateSiblingFor(after, nullptr);
    else
        CreateChildFor(parent, nullptr);
}

void Hypertext::CreateAt(Node* parent, double x, double y, bool) {
    // Checked before CanEdit, so a null parent throws even in a document that cannot be edited.
    ThrowIfNil_(parent);
    if (CanEdit())
        DoCreate(parent, x, y, nullptr);
}

void Hypertext::CreateAt(Node* parent, Node*, double x, double y, bool flag) {
    CreateAt(parent, x, y, flag);
}

void Hypertext::CreateAt(int kind, Node* parent, double x, double y, bool flag, bool) {
    if (kind == 0)
        CreateAt(parent, x, y, flag);
}

void Hypertext::CreateAt(int kind, Node* parent, Node* after, bool flag, bool) {
    if (kind == 0)
        CreateAt(parent, after, flag);
}

void Hypertext::DoCreate(Node* parent, double x, double y, HypertextView*) {
    std::string name = DefaultNodeName();
    if (!AskForName(name))
        return;
    // Done only after the dialog ended with OK, so a cancel leaves the selection as it was.
    if (SelectionPolicy* selection = Selection())
        selection->SetSelection(nullptr, false);
    PostAction(new NodeCreateAction(name, parent, x, y, nullptr));
}

// Unlike the form that takes a point, this one hands the view to the action and leaves the
// selection alone.
void Hypertext::DoCreate(Node* parent, Node* after, HypertextView* view) {
    std::string name = DefaultNodeName();
    if (!AskForName(name))
        return;
    PostAction(new NodeCreateAction(name, parent, after, view));
}

std::string Hypertext::DefaultNodeName() const {
    return mDocument ? mDocument->DefaultNodeName() : std::string("untitled");
}

// The name is both input and output: it fills the field at first, and is overwritten only on OK,
// so after a cancel the caller still has the old text.
bool Hypertext::AskForName(std::string& name) const {
    PDialog dialog(kNameDialog, LCommander::GetDefaultCommander());
    dialog.SetUTF8EditText(kNameField, name);
    dialog.Show();
    // Messages other than OK and Cancel go round again, so the dialog stays up until one of the
    // two arrives.
    for (;;) {
        switch (dialog.DoDialog()) {
        case msg_OK:
            name = dialog.GetUTF8EditText(kNameField);
            return true;
        case msg_Cancel:
            return false;
        default:
            break;
        }
    }
}

void Hypertext::Duplicate() {
    // Without a selected note the overload receives null and does nothing.
    if (SelectionPolicy* selection = Selection())
        Duplicate(selection->GetSelectedCell());
}

void Hypertext::Duplicate(Node* note) {
    if (note == nullptr || note->IsRoot() || !CanEdit())
        return;
    PostAction(new NodeDuplicateAction(note));
}

// Deleting

void Hypertext::AttemptToDelete() {
    if (SelectionPolicy* selection = Selection())
        AttemptToDelete(selection->GetSelectedCell());
}

void Hypertext::AttemptToDelete(Node* note) {
    if (note == nullptr || !CanEdit() || !note->CanBeDeleted())
        return;
    const SInt16 ask = AskToDeletePreference();
    // ConfirmDelete stands last so that the alert appears only when the preference calls for it.
    // With the preference at 2, a note without children is deleted unasked and one with children
    // brings up the alert; at 3 both do.
    if ((ask == kAskAlways || (ask == kAskWhenChildren && note->HasChildren())) && !ConfirmDelete())
        return;
    PostAction(new NodeDeleteAction(note));
}

SInt16 Hypertext::AskToDeletePreference() const {
    const Prefs* prefs = GetPreferences();
    // Without preferences the 0 matches neither asking value, so the delete goes ahead without a
    // question.
    return prefs ? prefs->mAskToDelete : 0;
}

bool Hypertext::ConfirmDelete() {
    const int answer = Ask::Do(kDeleteAlert);
    if (answer == kDeleteCancelled)
        return false;
    // This answer also deletes the note at hand: the preference is changed and the function still
    // returns true.
    if (answer == kDeleteAndStopAsking)
        if (Prefs* prefs = GetPreferences())
            prefs->DontAskToDelete();
    return true;
}

// Copying and pasting

void Hypertext::Copy() const {
    const Node* note = Selection() ? Selection()->GetSelectedCell() : nullptr;
    if (note == nullptr)
        return;
    Clipboard clipboard;
    // Clearing comes before the first Add, because the flavours below are added one by one and
    // must stand side by side.
    clipboard.Clear();
    {
        ClipboardWriter writer(note);
        StHandleBlock record(writer.Get());
        clipboard.Add(ScrapFlavor(), record.Get());
    }
    // The classic plain text holds platform text, as its format says; the UTF-8 flavour the
    // whole text.
    const Content* content = note->HasText() ? note->GetContent() : nullptr;
    // A note without text offers its name in both text flavours, and the return below then leaves
    // out styles, which only content can have.
    const std::string text = content ? content->GetText() : note->Name();
    clipboard.Add(kUTF8Flavor, text);
    clipboard.Add(kTextFlavor, UnicodeString::MacRomanFromUTF8(text));
    if (content == nullptr)
        return;
    if (content->GetStyleCount() > 0) {
        const Prefs* prefs = GetPreferences();
        // The preferred text colour goes into the style data, black when there are no preferences.
        const RGBColor colour = prefs ? prefs->mTextColor : RGBColor{0, 0, 0};
        StHandleBlock styles(content->MakeStyleHandle(colour, 1.0));
        if (styles.Get())
            clipboard.Add(kStyleFlavor, styles.Get());
    }
}

void Hypertext::DoPaste(Node* parent, Node* after) {
    if (!CanEdit() || parent == nullptr || !parent->AcceptsDrop(nullptr))
        return;
    // The batch lives to the end of the function, so it covers whichever of the three pastes runs,
    // the early return included.
    StChanges batch(this);
    Clipboard clipboard;
    // The private record wins over text, since Copy puts both on the clipboard and the text alone
    // would lose the rest of the note.
    if (clipboard.HasFlavor(ScrapFlavor())) {
        StHandleBlock data(NewHandle(0));
        clipboard.GetHandle(ScrapFlavor(), data.Get());
        PostAction(new NodePasteAction(data.Get(), parent, after));
        return;
    }
    // True from the hook means that it has dealt with the paste; false, the base model's answer,
    // leads to plain text.
    if (!DoNetNewsWirePaste(parent, after))
        DoPasteText(parent, after);
}

// DoPaste's checks for a null parent and an editable document are not repeated here, so a direct
// caller has to make them first.
void Hypertext::DoPasteText(Node* parent, Node* after) {
    SScrap scrap;
    // Pasteboard items count from 1, and only the first is read.
    SScrapItem item = scrap.Item(1);
    std::string text;
    std::string styles;
    if (item.IsValid() && item.Identifier() != nullptr) {
        // Classic plain text is platform text; the model's is UTF-8.
        if (auto utf8 = FlavorData(item, toolbox::Pasteboard::kUTF8TextType))
            text = *utf8;
        else if (auto classic = FlavorData(item, toolbox::Pasteboard::TypeForFlavor(kTextFlavor)))
            text = UnicodeString::UTF8FromMacRoman(*classic);
        // Styles are looked up whichever text flavour was found, and are optional.
        if (auto style = FlavorData(item, toolbox::Pasteboard::TypeForFlavor(kStyleFlavor)))
            styles = *style;
    }
    StHandleBlock textBlock(NewHandleFrom(text));
    // A missing style flavour is passed to the action as a null handle, not as an empty one.
    // Missing text, by contrast, still posts a paste with an empty text block.
    StHandleBlock styleBlock(styles.empty() ? nullptr : NewHandleFrom(styles));
    PostAction(new NodePasteAction(textBlock.Get(), styleBlock.Get(), parent, after));
}

Node* Hypertext::ImportText(SFile& file, Node* parent, Node* after) {
    return TextImporter(file, parent, after).Import();
}

// Links and reading

Link* Hypertext::ChooseTextLink(const Node* note, long offset, unsigned char ask) const {
    if (note == nullptr)
        return nullptr;
    LinkBundle kept;
    for (Link* link : mLinks->ListLinksFrom(note, false)) {
        // The cast hands the guard a null C string, where ChoosePlainLink passes a std::string.
        if (link->IsTextLinkFor(offset) && link->GuardSatisfied(static_cast<const char*>(nullptr)))
            kept.push_back(link);
    }
    if (kept.empty())
        return nullptr;
    // Links are kept in the order the link manager lists them, so the last one listed wins when
    // nobody is to be asked.
    if (kept.size() == 1 || !ask)
        return kept.back();
    return LinkBrowser(LCommander::GetDefaultCommander()).Pick(kept);
}

Link* Hypertext::ChoosePlainLink(const Node* note, const std::string& text) const {
    if (note == nullptr)
        return nullptr;
    // Here the first match in the list wins, the reverse of ChooseTextLink, and the user is never
    // asked.
    for (Link* link : mLinks->ListLinksFrom(note, false)) {
        if (!link->IsHidden() && !link->IsTextLink() && link->GuardSatisfied(text))
            return link;
    }
    return nullptr;
}

Link* Hypertext::ChooseDefaultLink(const Node* note) const {
    if (note == nullptr)
        return nullptr;
    const Prefs* prefs = GetPreferences();
    if (prefs && prefs->mTarvelDefaultBug) {
        // Offset 0 is the start of the text. Because `ask` is true, several matches bring up the
        // link browser; a null answer falls through to the plain link.
        if (Link* link = ChooseTextLink(note, 0, true))
            return link;
    }
    return ChoosePlainLink(note, "");
}

Node* Hypertext::RandomChildOf(const Node* note) const {
    return RandomChildOf(note, RandomIndex::Draw());
}

Node* Hypertext::RandomChildOf(const Node* note, long draw) const {
    if (note == nullptr || !note->HasChildren())
        return nullptr;
    // The index counts brothers to step over from the first child: 0 gives the first child, and 2
    // steps twice and gives the third. The loop also stops at the end of the chain, so a count
    // larger than the chain would give null.
    long index = RandomIndex::Of(note->ChildCount(), draw);
    Node* child = note->Son();
    while (child && index-- > 0)
        child = child->Brother();
    return child;
}

Node* Hypertext::InterpretSpecialKeywords(Node* note) {
    if (note == nullptr)
        return nullptr;
    // Either keyword resets the history. This comes first and does not return, so a ">random" or
    // ">next" on the same note is still obeyed, and RecentlyRead is asked after the reset.
    if (HasReadingKeyword(*this, note, kYen) || HasReadingKeyword(*this, note, kReset))
        mHistory->Reset();
    // Tested before ">next", so a note with both keywords draws at random.
    if (HasReadingKeyword(*this, note, kRandom)) {
        // A note with nothing to draw from opens itself, as one with ">next" does.
        if (!note->HasChildren())
            return note;
        Node* drawn = nullptr;
        // Stops at the first child not read recently. If all ten draws hit recent ones, the tenth
        // is opened anyway; an only child read recently is therefore drawn ten times and still
        // returned.
        for (int i = 0; i < kRandomTries; ++i) {
            drawn = RandomChildOf(note);
            if (!RecentlyRead(drawn))
                break;
        }
        return drawn;
    }
    if (HasReadingKeyword(*this, note, kNext)) {
        // Takes the first unread child in order: with the first two of three read recently, the
        // third opens. When all were, or there are none, the note itself opens.
        for (Node* child = note->Son(); child; child = child->Brother()) {
            if (!RecentlyRead(child))
                return child;
        }
    }
    return note;
}
