// Text, web addresses, cards, pictures and files dropped on the pane become notes, or change
// the note they land on.

#include "document/HypertextDoc.h"
#include "document/LarchColorReader.h"
#include "exchange/FileImport.h"
#include "exchange/ImportManager.h"
#include "exchange/TextImporter.h"
#include "exchange/VCard.h"
#include "foundation/Change.h"
#include "foundation/FileList.h"
#include "foundation/Parser.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "foundation/Unicoder.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "map/pane/MapPane.h"
#include "map/render/DrawingPolicy.h"
#include "map/render/LayoutInfo.h"
#include "model/Content.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/ClipboardReader.h"
#include "platform/ClipboardWriter.h"
#include "toolbox/display/Display.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/PictureImage.h"
#include "toolbox/sys/Memory.h"
#include "toolbox/text/TextUnits.h"
#include "views/Drag.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"
#include "views/URLEnactment.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <unordered_map>

namespace {

// The sibling product's file types, and the one of a folder alias.
constexpr OSType kSiblingDocumentType = FourCC("FgvR");
constexpr OSType kSiblingTemplateType = FourCC("FgvT");
constexpr OSType kSiblingAppType = FourCC("FG%*");
constexpr OSType kDocumentType = FourCC("Larc");
constexpr OSType kFolderAliasType = FourCC("fdrp");
// A note's change flag for what a dropped web address gave it.
constexpr unsigned long kURLChange = 512;

std::string Lower(std::string text) {
    // The byte passes through unsigned char because tolower is undefined for a negative char.
    // Working byte by byte is enough for the ASCII extensions this is compared with.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The first word of the text, white space around it skipped.
std::string FirstWord(const std::string& text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), space);
    // Text of nothing but white space leaves begin at the end and gives an empty string; "  red
    // oak" gives "red".
    return std::string(begin, std::find_if(begin, text.end(), space));
}

// Gives the note the dropped text: platform text with its style runs, or, from a file, UTF-8
// when the bytes are UTF-8.
void GiveText(Node* note, Handle text, Handle styles, bool mayBeUTF8) {
    // A null handle leaves the note's text as it was.
    if (!text)
        return;
    const std::string bytes = HandleToString(text);
    // Plain ASCII passes as UTF-8 and reads the same either way. A lone Mac Roman é, byte 0x8E, is
    // not valid UTF-8, so that text takes the platform route below.
    if (mayBeUTF8 && toolbox::text::TextUnits::IsValidUTF8(bytes)) {
        note->SetText(bytes);
        // Style runs count positions in the text, so they are applied after it has been set.
        if (styles && note->GetContent())
            note->GetContent()->SetStyle(styles, 1.0, note->TextColor());
    } else {
        note->SetText(text, styles, nullptr);
    }
}

// A text file's bytes as the importer reads them: text in any set but Mac Roman made UTF-8,
// its style runs kept only where they still count the same bytes.
void ReadAsImported(SFile& file, StHandleBlock& text, StHandleBlock& styles) {
    const std::string bytes = HandleToString(text.Get());
    const auto kind = TextImporter::EncodingOf(file, bytes, styles.Get() != nullptr);
    // Mac Roman is already the platform's set, so both text and styles stay untouched.
    if (kind == TextFileEncoding::Kind::kMacRoman)
        return;
    const std::string utf8 = TextFileEncoding::ToUTF8(bytes, kind);
    // Conversion can change the length: a Latin-1 é is one byte and becomes two, so each run after
    // it would start a byte early. When the bytes come out unchanged the runs still fit and are
    // kept.
    if (utf8 != bytes)
        styles.Adopt(nullptr);
    text.Adopt(NewHandleFrom(utf8));
}

// The result is UTF-8 whichever way the bytes are read, and the test is the one GiveText uses, so
// both understand the same bytes alike. A null handle gives an empty string.
std::string TextOf(Handle text, bool mayBeUTF8) {
    const std::string bytes = text ? HandleToString(text) : std::string();
    return mayBeUTF8 && toolbox::text::TextUnits::IsValidUTF8(bytes)
               ? bytes
               : UnicodeString::UTF8FromMacRoman(bytes);
}

// The file's extension is lowered before the comparison and the list is not, so the listed ones
// must be lower case, without a dot. "JPEG" then matches "jpeg", while "jpe" does not.
bool HasExtension(SFile& file, std::initializer_list<const char*> extensions) {
    const std::string extension = Lower(file.Extension());
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const char* e) { return extension == e; });
}

// The file a file drag carries, an alias resolved; false when it carries none.
bool DroppedFile(FileDrag* drag, SFile& file, OSType& type) {
    HFSFlavor info;
    if (!drag->GetFileInfo(info))
        return false;
    file = SFile(info.fileSpec).ResolveAliasFile();
    // The type named in the drag wins; the resolved file is asked only when the drag gives 0.
    type = info.fileType ? info.fileType : file.GetType();
    // Both outputs may have been written by the time this gives false, so callers must go by the
    // result and not by them.
    return file.IsValid();
}

} // namespace

// Whether a new note goes there, and placing it.

bool MapPane::IsURL(const std::string& text) { return Drag::IsWebAddress(text); }

// Turns the bounds into the pane's own coordinates, drops the note at their centre and selects it.
// The URL drop relies on that selection to find the note it has just made.
void MapPane::PlaceNew(Node* note, const DropTarget& target, const Rect& bounds) {
    const SRect r = LocalBounds(bounds);
    DoDrop(note, target, r.Center(), r, false, false, NodeVector());
    note->Select();
}

namespace {

// A note made for a drop is the document's only once the drop's move has put it in the tree;
// until then it is the drop's, and goes when the drop could not place it.
class StNewNote {
public:
    // A failed allocation throws here, so the rest of the class can count on having a note until
    // Placed gives it up.
    explicit StNewNote(Node* note) : mNote(ThrowIfNil_(note)) {
        // Out of the tree until the move shows it, so that undoing the move takes it away.
        mNote->Hide(true);
    }
    ~StNewNote() {
        // A note with a father belongs to the tree and must not be deleted here. One with no
        // father that is still hidden was never placed, whether the drop refused it or an
        // exception cut the work short.
        if (mNote && !mNote->Father() && mNote->IsHidden())
            delete mNote;
    }
    // A copy would be a second owner and delete the same note twice.
    StNewNote(const StNewNote&) = delete;
    StNewNote& operator=(const StNewNote&) = delete;
    Node* Get() const { return mNote; }
    // The note, when the drop placed it.
    Node* Placed() {
        // Having a father is the sign that the move succeeded. The note is then let go and
        // returned; otherwise the result is null and the destructor still has it to delete.
        Node* placed = mNote->Father() ? mNote : nullptr;
        if (placed)
            mNote = nullptr;
        return placed;
    }

private:
    // Null once Placed has handed the note over.
    Node* mNote;
};

} // namespace

Node* MapPane::DoReceiveText(Node* target, int part, Handle text, Handle styles, const char* name,
                             const Rect& bounds) {
    // The false says that these bytes are platform text, so they are never tried as UTF-8.
    return ReceiveNewText(target, part, text, styles, name, bounds, false);
}

Node* MapPane::ReceiveNewText(Node* target, int part, Handle text, Handle styles, const char* name,
                              const Rect& bounds, bool mayBeUTF8) {
    // A refusal comes before any note is made. A null target stands for the background and is not
    // tested here.
    if (target && !CanAcceptDrop(target, part))
        return nullptr;
    Hypertext* hypertext = ThrowIfNil_(GetHypertext());
    StNewNote made(hypertext->MakeNode());
    Node* note = made.Get();
    const ImportManager imported(TextOf(text, mayBeUTF8), note);
    // When the import manager reports valid content, the raw text is not given to the note as
    // well.
    if (!imported.IsValid())
        GiveText(note, text, styles, mayBeUTF8);
    // A null or empty name falls back on the note's text, which is why the text has to be in place
    // before the naming.
    if (name && *name)
        note->SetName(name);
    else
        note->SetNameFromText();
    // Only the first word decides: a note that opens with an address gets it as its URL, while one
    // that mentions an address further on does not.
    const std::string word = FirstWord(note->GetText());
    if (IsURL(word))
        note->Set("URL", word);
    PlaceNew(note, DropTarget(target, part), bounds);
    // Null tells the caller that the drop did not place the note, which is deleted as made goes
    // out of scope.
    return made.Placed();
}

void MapPane::DoReceiveText(Handle text, Handle styles, const char* name, Drag* drag,
                            DragAttributes, const Rect& bounds) {
    ReceiveDroppedText(text, styles, name, drag, bounds, false);
}

void MapPane::ReceiveDroppedText(Handle text, Handle styles, const char* name, Drag* drag,
                                 const Rect& bounds, bool utf8) {
    const DropTarget target = FindDropTarget(drag, nullptr);
    // Text dropped on a note's title or body is added to that note; on any other part, or on the
    // background, it becomes a new one.
    if (target.node &&
        (target.part == DrawingPolicy::kTitlePart || target.part == DrawingPolicy::kBodyPart)) {
        // A note that cannot be edited still uses up the drop: its text stays the same and no new
        // note is made instead.
        if (target.node->CanEdit())
            target.node->AppendText(TextOf(text, utf8));
        return;
    }
    // The two routes differ in how the bytes are read: this one tries them as UTF-8, while
    // DoReceiveText takes them as Mac Roman.
    if (utf8)
        ReceiveNewText(target.node, target.part, text, styles, name, bounds, true);
    else
        DoReceiveText(target.node, target.part, text, styles, name, bounds);
}

void MapPane::DoReceiveText(const std::string& text, const std::string& name, Drag* drag,
                            DragAttributes attributes, const Rect& bounds) {
    // The string ends up in the platform text route, so callers must pass Mac Roman and not UTF-8.
    // The block keeps the handle alive for the length of the call.
    StHandleBlock handle(NewHandleFrom(text));
    DoReceiveText(handle.Get(), nullptr, name.c_str(), drag, attributes, bounds);
}

void MapPane::DoReceiveText(SFile& file, Drag* drag, DragAttributes, const Rect& bounds) {
    StHandleBlock text(TextImporter::TextFromFile(file));
    // An unreadable or empty file makes no note.
    if (!text.Get() || GetHandleSize(text.Get()) == 0)
        return;
    StHandleBlock styles(TextImporter::StyleFromFile(file));
    // This may replace both handles, so they are fetched with Get only afterwards.
    ReadAsImported(file, text, styles);
    const DropTarget target = FindDropTarget(drag, nullptr);
    // A file makes a new note even when it lands on a title or body, where dragged text would be
    // added to the note.
    ReceiveNewText(target.node, target.part, text.Get(), styles.Get(), file.UnicodeName().c_str(),
                   bounds, true);
}

void MapPane::DoReceiveOrReplaceText(DropTarget& target, Handle text, Handle styles,
                                     const char* name, Drag*, DragAttributes, const Rect& bounds) {
    // The null map makes the search for an existing note go through the container itself, and a
    // null name counts as an empty one.
    ReceiveOrReplace(target, text, styles, name ? name : "", bounds, nullptr);
}

// Looks in the container for a note of the given name. If there is one its text is replaced in
// place, so it keeps its position and children; if not, a new note is made.
void MapPane::ReceiveOrReplace(const DropTarget& target, Handle text, Handle styles,
                               const std::string& name, const Rect& bounds,
                               std::unordered_map<std::string, Node*>* children) {
    // The pane's parent stands in for a background drop in the search and the test. ReceiveNewText
    // still gets the original target, so that a null node keeps its meaning there.
    Node* container = target.node ? target.node : GetParent();
    if (!container || !CanAcceptDrop(container, target.part))
        return;
    Node* same = nullptr;
    // With a map the lookup costs the same however many notes the container holds, which matters
    // when a whole folder comes in.
    if (children) {
        const auto it = children->find(name);
        same = it == children->end() ? nullptr : it->second;
    } else {
        same = container->FindChildNamed(name);
    }
    if (!same) {
        Node* made =
            ReceiveNewText(target.node, target.part, text, styles, name.c_str(), bounds, true);
        // The new note is entered under the name it ended up with, so a later file of that name in
        // the same drop replaces its text and does not add a twin.
        if (made && children)
            children->emplace(made->Name(), made);
        return;
    }
    // Both sides are UTF-8 here. Equal text leaves the note alone, so dropping an unchanged file
    // again does not touch it.
    if (same->GetText() != TextOf(text, true))
        GiveText(same, text, styles, true);
}

// Text, web addresses and cards.

bool MapPane::IsAcceptable(TextDrag* drag) { return CanCreateNodeFrom(drag); }

bool MapPane::Accept(TextDrag* drag, DragAttributes attributes, const Rect& bounds) {
    StHandleBlock text(drag->GetText());
    // No text means the drop is refused; from here on it counts as accepted, even if no note comes
    // of it.
    if (!text.Get())
        return false;
    TextImporter::FilterIllegals(text.Get());
    // The style runs count the bytes of the platform text, not of the UTF-8 one.
    if (drag->HasUTF8Text()) {
        ReceiveDroppedText(text.Get(), nullptr, nullptr, drag, bounds, true);
        return true;
    }
    StHandleBlock styles(drag->GetStyle());
    DoReceiveText(text.Get(), styles.Get(), nullptr, drag, attributes, bounds);
    return true;
}

bool MapPane::IsAcceptable(URLDrag* drag) { return CanCreateNodeFrom(drag); }

// The parts before and after a note mean a place beside it, so an address dropped there makes a
// new note. So does an e-mail address, which never becomes a note's URL here.
bool MapPane::DroppingURLOn(const DropTarget& target, URLDrag* drag) const {
    return target.node && !drag->IsEmail() && target.part != DropTarget::kBeforePart &&
           target.part != DropTarget::kAfterPart;
}

bool MapPane::Accept(URLDrag* drag, DragAttributes attributes, const Rect& bounds) {
    const std::string url = UnicodeString::UTF8FromMacRoman(Parser::Trim(drag->GetURLData()));
    // Tested after trimming, so an address of nothing but white space is refused too.
    if (url.empty())
        return false;
    const std::string name = drag->GetUnicodeURLName();
    const DropTarget target = FindDropTarget(drag, nullptr);
    if (DroppingURLOn(target, drag)) {
        target.node->Set("URL", url);
        target.node->SetSet("KeyAttributes", "+URL");
        PerformURLEnactment(target.node, "URL");
        return true;
    }
    // The DoReceiveText called below returns nothing, so the new note is recognised by the
    // selection having changed.
    const Node* before = GetSelectedCell();
    // The address goes back to Mac Roman because this overload reads its bytes as platform text;
    // UTF-8 would be converted a second time.
    DoReceiveText(UnicodeString::MacRomanFromUTF8(url), name.empty() ? url : name, drag, attributes,
                  bounds);
    Node* made = GetSelectedCell();
    // An unchanged selection means no note was made, as when an e-mail address lands on a title
    // and is added to that note's text. The settings below must not reach a note that was there
    // before.
    if (!made || made == before)
        return true;
    {
        const std::string text = drag->GetText();
        // Groups the settings into one change of the note. The surrounding block ends the batch
        // before a title is fetched.
        StChanges batch(made);
        made->Set("URL", url);
        made->Set("Badge", "web");
        // The note was made with the address as its text; the drag's own text now takes its place,
        // converted unless it is UTF-8 already.
        made->SetText(drag->HasUTF8Text() ? text : UnicodeString::UTF8FromMacRoman(text));
        made->SetBoolean("ViewInBrowser", true);
        made->Changed(kURLChange);
    }
    // A note named after its address takes the page's title when the page gives one.
    if (name.empty())
        if (auto* larch = dynamic_cast<Larch*>(GetHypertext()))
            larch->FetchName(made);
    return true;
}

void MapPane::PerformURLEnactment(Node* note, const std::string& label) {
    const LayoutInfo* info = FindInfoFor(note);
    // The animation is only feedback: without a layout entry or viewer it is left out and the drop
    // still stands.
    if (!info || !mViewer)
        return;
    FocusDraw();
    // The layout rectangle does not include scrolling, so the scroll position is taken off: a
    // centre at (500, 300) with the map scrolled by (200, 100) is shown at (300, 200).
    URLEnactment(mViewer, info->rect.Center() - ScrollPosition(), label).Run();
}

bool MapPane::IsAcceptable(VCardDrag* drag) { return CanCreateNodeFrom(drag); }

bool MapPane::Accept(VCardDrag* drag, DragAttributes, const Rect& bounds) {
    std::string text = drag->Get();
    // Recognises UTF-16 by a byte order mark of either order, or by a leading zero byte: in
    // big-endian text without a mark, "B" is the bytes 00 42.
    const bool wide = !text.empty() && (text[0] == '\0' || text.starts_with("\xFE\xFF") ||
                                        text.starts_with("\xFF\xFE"));
    if (wide)
        text = Unicoder(kUnicodeUTF8Format, kTextEncodingMacRoman).ToUnicode(text);
    const VCard card(text);
    const DropTarget target = FindDropTarget(drag, nullptr);
    // A card dropped on a note fills in that note, whatever part was hit. Only a drop on the
    // background makes a new one.
    if (target.node) {
        card.For(target.node);
        PerformURLEnactment(target.node, "vCard");
        return true;
    }
    Hypertext* hypertext = ThrowIfNil_(GetHypertext());
    StNewNote made(hypertext->MakeNode());
    card.For(made.Get());
    PlaceNew(made.Get(), target, bounds);
    // The returned note is not needed; the call is there to pass ownership to the tree.
    made.Placed();
    return true;
}

// Pictures.

bool MapPane::IsAcceptable(PictureDrag* drag) { return CanCreateNodeFrom(drag); }

bool MapPane::Accept(PictureDrag* drag, DragAttributes, const Rect& bounds) {
    StHandleBlock picture(drag->GetPicture());
    if (!picture.Get())
        return false;
    // The target only decides where the new note goes; a picture does not change the note it lands
    // on.
    const DropTarget target = FindDropTarget(drag, nullptr);
    Hypertext* hypertext = ThrowIfNil_(GetHypertext());
    StNewNote made(hypertext->MakeNode());
    made.Get()->ForPicture(picture.Get());
    PlaceNew(made.Get(), target, bounds);
    made.Placed();
    return true;
}

// Files and folders.

bool MapPane::IsTextFile(SFile& file) const { return file.IsTextFile(); }
bool MapPane::IsFolder(SFile& file) const { return file.IsDirectory(); }
bool MapPane::IsFolderAlias(SFile& file) const { return file.GetType() == kFolderAliasType; }
bool MapPane::IsWebBrindlewFile(SFile& file) const {
    return FileImport::KindOf(file) == FileImport::Kind::kBrindlew;
}

bool MapPane::IsAcceptable(FileDrag* drag) {
    if (!CanCreateNodeFrom(drag))
        return false;
    SFile file;
    OSType type = 0;
    if (!DroppedFile(drag, file, type))
        return false;
    const FileImport::Kind kind = FileImport::KindOf(file);
    // These kinds are taken whatever their type code or extension says, and a folder needs
    // neither.
    if (kind == FileImport::Kind::kOPML || kind == FileImport::Kind::kMindMap ||
        kind == FileImport::Kind::kBrindlew || file.IsColorsFile() || IsFolder(file) ||
        IsFolderAlias(file))
        return true;
    if (type == kDocumentType || type == kSiblingDocumentType || type == kSiblingAppType)
        return true;
    if (HasExtension(file, {"gif", "jpg", "jpeg", "png", "fgv"}))
        return true;
    return IsTextFile(file);
}

// Picks one receiver, and the first match wins. The special formats come before the text test
// because several of them are text as well, and would otherwise come in as plain notes.
bool MapPane::Accept(FileDrag* drag, DragAttributes attributes, const Rect& bounds) {
    SFile file;
    OSType type = 0;
    if (!DroppedFile(drag, file, type))
        return false;
    if (HasExtension(file, {"fgv"}) || type == kSiblingDocumentType ||
        type == kSiblingTemplateType || type == kSiblingAppType)
        return ReceiveFablegroveFile(file, drag, attributes, bounds);
    if (IsWebBrindlewFile(file))
        return ReceiveWebBrindlewFile(file, drag, attributes, bounds);
    if (IsFolder(file) || IsFolderAlias(file))
        return ReceiveFolder(file, drag, attributes, bounds);
    if (file.IsColorsFile())
        return ReceiveColorsFile(file, drag, attributes, bounds);
    const FileImport::Kind kind = FileImport::KindOf(file);
    if (kind == FileImport::Kind::kOPML)
        return ReceiveOPML(file, drag, attributes, bounds);
    if (kind == FileImport::Kind::kMindMap)
        return ReceiveFreemind(file, drag, attributes, bounds);
    // Pictures by their extensions, before the text test takes any file.
    if (!HasExtension(file, {"gif", "jpg", "jpeg", "png"}) && IsTextFile(file))
        return ReceiveTextFile(file, drag, attributes, bounds);
    // Whatever matched nothing above is tried as a picture; the receiver beeps and returns false
    // when it cannot be read as one.
    return ReceiveImageFile(file, drag, attributes, bounds);
}

bool MapPane::ReceiveTextFile(SFile& file, Drag* drag, DragAttributes a, const Rect& bounds) {
    DoReceiveText(file, drag, a, bounds);
    // The drop counts as handled even when the file was empty and made no note.
    return true;
}

bool MapPane::ReceiveImageFile(SFile& file, Drag* drag, DragAttributes, const Rect& bounds) {
    // The file is converted before any note is made, so one that is not a picture leaves nothing
    // behind.
    const std::string picture = toolbox::PictureFromImageFile(file.Read());
    Hypertext* hypertext = GetHypertext();
    if (picture.empty() || !hypertext) {
        SysBeep(10);
        return false;
    }
    const DropTarget target = FindDropTarget(drag, nullptr);
    StNewNote made(hypertext->MakeNode());
    StHandleBlock handle(NewHandleFrom(picture));
    made.Get()->ForPicture(handle.Get());
    made.Get()->SetName(file.UnicodeName());
    const SRect r = LocalBounds(bounds);
    // The steps are those of PlaceNew without its last one: the new picture note is not selected.
    DoDrop(made.Get(), target, r.Center(), r, false, false, NodeVector());
    // Unlike the other picture drop, this one reports failure when the note could not be placed.
    return made.Placed() != nullptr;
}

// Outlines, mind maps and web-capture files: a note made for the file, the file read under it.
bool MapPane::ReceiveTree(SFile& file, Drag* drag, const Rect& bounds,
                          bool (MapPane::*fill)(SFile&, Node*)) {
    const DropTarget target = FindDropTarget(drag, nullptr);
    // A target that takes no drop ends the work before the file is read. The result is still true,
    // so the drop counts as dealt with.
    if (target.node && !target.node->AcceptsDrop(nullptr))
        return true;
    Hypertext* hypertext = ThrowIfNil_(GetHypertext());
    StNewNote made(hypertext->MakeNode());
    // The file is read while the note is still outside the tree. If reading fails, the tree has
    // not been touched and the note goes with made.
    if (!(this->*fill)(file, made.Get())) {
        SysBeep(10);
        return true;
    }
    PlaceNew(made.Get(), target, bounds);
    made.Placed();
    return true;
}

namespace {

bool ImportUnder(SFile& file, Node* note) { return FileImport::Under(file, note); }

} // namespace

// Gives the importer the member signature that ReceiveTree expects. Outlines and mind maps share
// it, as FileImport::Under is called the same way for both.
bool MapPane::ImportTree(SFile& file, Node* note) { return ImportUnder(file, note); }

bool MapPane::ReceiveOPML(SFile& file, Drag* drag, DragAttributes, const Rect& bounds) {
    return ReceiveTree(file, drag, bounds, &MapPane::ImportTree);
}

bool MapPane::ReceiveFreemind(SFile& file, Drag* drag, DragAttributes, const Rect& bounds) {
    return ReceiveTree(file, drag, bounds, &MapPane::ImportTree);
}

bool MapPane::ReceiveWebBrindlewFile(SFile& file, Drag* drag, DragAttributes, const Rect& bounds) {
    return ReceiveTree(file, drag, bounds, &MapPane::ImportWebBrindlew);
}

bool MapPane::ImportWebBrindlew(SFile&, Node*) { return false; }

// Colours apply to the document and not to a note, so the place of the drop is ignored.
bool MapPane::ReceiveColorsFile(SFile& file, Drag*, DragAttributes, const Rect&) {
    Hypertext* hypertext = ThrowIfNil_(GetHypertext());
    LarchColorReader reader(hypertext);
    reader.HandleErrors(false);
    if (!reader.Parse(file)) {
        SysBeep(10);
        return true;
    }
    // Any view of the document may use the colours that changed, not just this pane.
    hypertext->RedrawAllViews();
    return true;
}

bool MapPane::ReceiveFolder(SFile& folder, Drag* drag, DragAttributes, const Rect& bounds) {
    // The type test on the folder decides whether another alias step is needed; a plain folder is
    // listed as it is.
    const SFile resolved = IsFolderAlias(folder) ? folder.ResolveAliasFile() : folder;
    DirectoryList list(resolved);
    const DropTarget target = FindDropTarget(drag, nullptr);
    Node* container = target.node ? target.node : GetParent();
    if (!container)
        return true;
    // The container's notes by name, looked up once for the whole folder.
    std::unordered_map<std::string, Node*> children;
    // emplace keeps the first entry for a name, so among children that share one, the earliest in
    // order is the note whose text gets replaced.
    for (Node* child = container->Son(); child; child = child->Brother())
        children.emplace(child->Name(), child);
    // The views catch up once, when the whole folder is in.
    StChanges batch(GetHypertext());
    // A copy, because it moves along with the files while the caller's rectangle must stay as it
    // is.
    Rect at = bounds;
    for (int i = 0; i < list.GetCount(); ++i) {
        SFile file = list.GetFile(i);
        // Only text files directly in the folder are taken; folders inside it are not entered.
        if (!file.Exists() || IsFolder(file) || !IsTextFile(file))
            continue;
        StHandleBlock text(TextImporter::TextFromFile(file));
        // A file that yields no text is skipped; the others still come in.
        if (!text.Get() || GetHandleSize(text.Get()) == 0)
            continue;
        StHandleBlock styles(TextImporter::StyleFromFile(file));
        // Done before the comparison with an existing note, so that the text compared is the text
        // that would be stored.
        ReadAsImported(file, text, styles);
        ReceiveOrReplace(target, text.Get(), styles.Get(), file.UnicodeName(), at, &children);
        // Each file read moves the place by one unit both ways, so that new notes do not cover
        // each other exactly: from a left edge of 10, three files go to 10, 11 and 12. Skipped
        // files do not move it, but replaced notes do.
        OffsetRect(&at, 1, 1);
    }
    return true;
}

bool MapPane::ReceiveFablegroveFile(SFile& file, Drag* drag, DragAttributes, const Rect& bounds) {
    // Only read: the document runs none of its agents or commands.
    std::unique_ptr<HypertextDoc> document(HypertextDoc::Create(nullptr, file, false));
    // A file that cannot be opened as a document changes nothing, yet the drop counts as handled.
    if (!document)
        return true;
    Hypertext* model = ThrowIfNil_(document->GetHypertext());
    Node* root = ThrowIfNil_(model->Root());
    // The notes are carried over as clipboard records and not moved, because they belong to the
    // other document, which is destroyed when this method returns.
    StHandleBlock records(ThrowIfNil_(ClipboardWriter(root).Get()));
    const DropTarget target = FindDropTarget(drag, nullptr);
    Node* container = target.node ? target.node : GetParent();
    if (!container)
        return true;
    // The reader rebuilds the notes under the container, after its youngest child. They are
    // therefore in the tree before the drop moves them, unlike notes held by StNewNote.
    const ClipboardReader reader(records.Get(), container, container->YoungestSon());
    Node* made = ThrowIfNil_(reader.Result());
    // Out of sight until the drop's move puts it in place, as a newly made note.
    made->Hide(true);
    const SRect r = LocalBounds(bounds);
    // The drop moves the note from that first place to the target, with all that was read under
    // it; as with picture files, it is not selected afterwards.
    DoDrop(made, target, r.Center(), r, false, false, NodeVector());
    return true;
}
