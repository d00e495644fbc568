/*
 * Turns the XML of a document or a clipping into notes, links, definitions and windows of a model.
 * A whole document is streamed when LarchReaderStream's survey takes it; anything else is parsed
 * into a tree, which Finish checks and Make walks. Make keeps a fixed order: definitions before
 * the notes that use them, aliases once all notes exist, then links and windows. MakeNote records
 * its notes in mMadeNotes, from which aliases are resolved and a clipping's own links are matched.
 * Where a clipping may not bring code, Admits and AdmitsSection leave it out and count it for one
 * message at the end.
 */
#include "document/LarchReader.h"

#include "app/Prefs.h"
#include "document/Base64.h"
#include "document/ClippingTrust.h"
#include "document/Colors.h"
#include "document/HypertextDoc.h"
#include "document/LarchReaderStream.h"
#include "document/LinkTypes.h"
#include "document/Stamp.h"
#include "foundation/Change.h"
#include "foundation/LineBreaks.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "foundation/XMLItem.h"
#include "hypertext/Hypertext.h"
#include "hypertext/Larch.h"
#include "hypertext/ViewFactory.h"
#include "language/Agent.h"
#include "model/Adornment.h"
#include "model/AliasNode.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/NodeVector.h"
#include "model/Props.h"
#include "model/ScriptingPolicy.h"
#include "model/StyleElement.h"
#include "model/TextSpan.h"
#include "model/Value.h"
#include "platform/CAppleScript.h"
#include "platform/PColor.h"
#include "platform/PDialog.h"
#include "platform/SRect.h"
#include "platform/StPlacard.h"
#include "platform/Window.h"
#include "toolbox/framework/LException.h"
#include "toolbox/gfx/FontCatalog.h"
#include "toolbox/sys/Memory.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <functional>
#include <iterator>
#include <sstream>
#include <string_view>
#include <unordered_set>

std::string LarchReader::sUpgradeAddress = "https://www.example.org/quillfern/";

namespace {

constexpr const char* kNewerWarning =
    "This file was written by a newer version of Quillfern.  You can upgrade Quillfern at "
    "Harrowen: ";
constexpr const char* kOlderWarning =
    "This file was written by an older version of Quillfern. Actions and Rules have changed; "
    "the file will open as Untitled.";
constexpr const char* kImageWarning =
    "This file has an image. Quillfern 5 changes the way it handles embedded images, and "
    "image storage will change again in the near future. The file will open as Untitled; "
    "please do keep a backup.";

// The values a note's making reads back by name.
const std::string kID = "ID";
const std::string kCreator = "Creator";
const std::string kName = "Name";
const std::string kCreated = "Created";
const std::string kModified = "Modified";
const std::string kXpos = "Xpos";
const std::string kYpos = "Ypos";
const std::string kAlias = "Alias";

// A section missing from this list would be passed over by Make as an unknown element, and its
// content would be lost without a message.
constexpr const char* kSections[] = {"attrib",  "colors", "menu",       "linkTypes",
                                     "item",    "agent",  "adornment",  "links",
                                     "windows", "macros", "preferences"};

bool IsSection(const XMLItem* item) { return LarchReader::IsSectionName(item->Kind()); }

std::string ReturnsForLineFeeds(const std::string& text) { return LineBreaks::ToReturns(text); }

// The unsigned number a note's "ID" gives: "-1" stands for every bit set, as the 32-bit
// number it was written from; text that is no number gives 0.
UInt32 ParseID(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    // std::from_chars skips neither white space nor a plus sign, so both are passed over by hand.
    while (begin < end && (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r'))
        ++begin;
    if (begin < end && *begin == '-') {
        // Read as a signed number and then cut to 32 bits, "-1" becomes 0xFFFFFFFF, the value
        // MakeNote looks for.
        long long n = 0;
        if (std::from_chars(begin, end, n).ec != std::errc())
            return 0;
        return UInt32(n);
    }
    if (begin < end && *begin == '+')
        ++begin;
    unsigned long long n = 0;
    // Reading stops at the first character that is no digit, so "42abc" gives 42. A number too
    // large for 64 bits gives 0, and one above 32 bits keeps its low part: 4294967297 becomes 1.
    if (std::from_chars(begin, end, n).ec != std::errc())
        return 0;
    return UInt32(n);
}

void DestroyNote(Node* note) {
    note->Hide(true);
    delete note;
}

} // namespace

std::size_t LarchReader::IdentityHash::operator()(const std::pair<UInt32, std::string>& key) const {
    // Notes of one creator differ in their number alone, so adding it gives each of them a
    // different hash.
    return std::hash<std::string>()(key.second) * 31u + key.first;
}

bool LarchReader::IsSectionName(const std::string& kind) {
    for (const char* name : kSections)
        if (kind == name)
            return true;
    return false;
}

// The model is taken from the parent, so without a parent there is none and Accept refuses the
// read. mLarch stays null for a model that is not a Larch; such a model gets no stamps and no
// final Check. It is worked out from mHypertext, which must therefore be initialised before it.
LarchReader::LarchReader(Node* parent, Node* after, bool asDocument)
    : mParent(parent), mAfter(after), mHypertext(parent ? parent->GetHypertext() : nullptr),
      mLarch(dynamic_cast<Larch*>(mHypertext)), mAsDocument(asDocument) {}

LarchReader::~LarchReader() = default;

bool LarchReader::ReadDocument(Node* root, SFile& file) {
    // The root is passed as parent with the document flag on, so the file's first note fills the
    // root itself and does not become its child. The root must not be null.
    LarchReader reader(root, nullptr, true);
    const bool read = reader.Parse(file);
    // The data fork is closed after a failed read as well as after a good one.
    root->GetHypertext()->CloseDataFork();
    return read;
}

// Goes by the name of the root element alone; whether the version can be read is decided later, in
// Accept.
bool LarchReader::CouldBeXML(SFile& file) {
    XMLReader probe;
    const std::string root = probe.ProbeXML(file);
    return root == "larch" || root == "quillfern";
}

NodeVector LarchReader::GetNodeList() const {
    std::vector<Node*> tops;
    // Notes below the top ones are left out, and so are entries whose note is null because
    // MakeAliases found no original for the proxy.
    for (const MadeNote& made : mMadeNotes)
        if (made.top && made.note)
            tops.push_back(made.note);
    return NodeVector(tops);
}

bool LarchReader::Finish() {
    // Set when a streamed read has broken off and the tree is parsed only for its error message;
    // going on would make the notes a second time.
    if (mParseOnly)
        return false;
    const XMLItem* root = GetRoot();
    // Accept has to run before Make and Finished: it makes sure of a model and a parent and stores
    // the version and revision that Finished tests.
    if (root == nullptr || !Accept(*root))
        return false;
    if (!mAsDocument) {
        // Asked before any note of the clipping is made.
        mSourceTrusted = ClippingTrust::IsSealed(*root);
        mWithoutCode = !ClippingTrust::Admit(*root, mHypertext);
    }
    Make();
    // Told once with the total, after everything else has been made.
    if (mLeftOut > 0)
        ClippingTrust::TellLeftOut(mHypertext, mLeftOut);
    return Finished();
}

// Refusing also counts, so this must be asked once for each value; a second call for the same
// refused value would count it twice.
bool LarchReader::Admits(const Attribute* attribute, const std::string& value) {
    if (!mWithoutCode || !ClippingTrust::IsCode(attribute, value))
        return true;
    ++mLeftOut;
    return false;
}

bool LarchReader::AdmitsSection(std::size_t entries) {
    if (!mWithoutCode)
        return true;
    // A refused section counts by its entries: 12 macros left out add 12 to the number the user is
    // told.
    mLeftOut += int(entries);
    return false;
}

bool LarchReader::Accept(const XMLItem& root) {
    mVersion = root.GetLong("version");
    mRevision = root.GetLong("revision");
    // Version 3 and above is refused with a warning. A missing model or parent is refused without
    // one.
    if (mVersion > 2) {
        warn(kNewerWarning + sUpgradeAddress + " ");
        return false;
    }
    return mHypertext != nullptr && mParent != nullptr;
}

bool LarchReader::Finished() {
    if (mLarch)
        mLarch->Check();
    // Runs after Make, since HasImage is set while notes and pictures are read. Files of version 1
    // or below get neither warning; a version 2 file of revision 3 that holds an image gets both.
    if (mVersion <= 1)
        return true;
    if (mRevision <= 4) {
        mHypertext->OpenAsUntitled(true);
        warn(kOlderWarning);
    }
    if (mRevision <= 7 && HasImage()) {
        mHypertext->OpenAsUntitled(true);
        warn(kImageWarning);
    }
    return true;
}

bool LarchReader::Parse(const std::string& text) {
    // The definitions read are put in name order once, at the end of the read.
    Props::Batch definitions(mHypertext ? mHypertext->Attributes() : nullptr);
    if (mAsDocument && mHypertext && mParent) {
        LarchReaderStream stream(*this);
        // A text the survey turns down is still read, through the tree below; once the stream has
        // started, its answer is final.
        if (stream.Survey(text))
            return stream.Read(text);
    }
    return XMLReader::Parse(text);
}

bool LarchReader::Parse(SFile& file) {
    Props::Batch definitions(mHypertext ? mHypertext->Attributes() : nullptr);
    if (mAsDocument && mHypertext && mParent) {
        // Kept outside the inner block so that the stream is destroyed before the tree's parse
        // opens the same file.
        bool brokeOff = false;
        {
            LarchReaderStream stream(*this);
            if (stream.Survey(file)) {
                // As a file read through the tree: whatever fails, the answer is false.
                try {
                    const bool read = stream.Read(file);
                    // Only a failed parse goes on to the second pass; for a failure of another
                    // kind the tree would have no error to show.
                    if (read || !stream.ParseFailed())
                        return read;
                } catch (...) {
                    // An exception can leave the loading placard up, so it is taken down before
                    // the answer is given.
                    DeletePlacard();
                    return false;
                }
                brokeOff = true;
            }
        }
        if (brokeOff) {
            // The text broke off past what the survey looked at. The tree's parse stops at the
            // same place and tells the user why; nothing of it is walked.
            DeletePlacard();
            // Makes Finish return false as soon as it is called, so the second parse adds nothing
            // to the model.
            mParseOnly = true;
            XMLReader::Parse(file);
            return false;
        }
    }
    return XMLReader::Parse(file);
}

void LarchReader::Bump() {
    // With a step of 50, 49 calls only count and the fiftieth moves the progress by 50, so the
    // placard is not updated for every element.
    if (++mCount >= mStep) {
        mCount = 0;
        mProgress += mStep;
        if (mPlacard)
            mPlacard->SetValue(mProgress);
    }
}

void LarchReader::Make() {
    const XMLItem* root = GetRoot();
    // Both guards last to the end of the method. The batch is declared second and so ends first,
    // while changes are still ignored; the other way round it would close after the ignoring had
    // ended.
    StIgnoreChanges ignore(mHypertext);
    StChanges batch(mHypertext);

    // The root itself is the one added. Reads of 100 elements or fewer show no placard.
    const long total = root->Descendants() + 1;
    if (total > 100) {
        mPlacard = std::make_unique<StPlacard>("Loading...");
        mPlacard->SetRange(0, SInt32(std::min<long>(total, 0x7FFFFFFF)));
    }
    // 5,000 elements give a step of 50 and so about 100 updates, and a larger file gets about as
    // many. At 1,000 or fewer the step stays as it was.
    if (total > 1000)
        mStep = int(std::min<long>(total / 100, 0x7FFFFFFF));

    const auto& children = root->Children();
    std::size_t i = 0;
    // A child that names no section is passed over wherever it stands, so that what comes
    // after it is still read; a known section out of its place ends the walk.
    auto at = [&](const std::function<bool(const XMLItem*)>& fits) {
        // With the children "attrib", "foo" and "item", the second question for "attrib" steps
        // over "foo", stops at "item" and answers false. The position stays there, so the later
        // question for notes finds it.
        while (i < children.size() && !IsSection(children[i].get()))
            ++i;
        return i < children.size() && fits(children[i].get());
    };
    auto named = [](const char* name) {
        return [name](const XMLItem* item) { return item->Kind() == name; };
    };

    // Definitions come before the notes, because MakeNote looks up an attribute for each value it
    // sets.
    while (at(named("attrib"))) {
        MakeAttribute(children[i++].get(), nullptr);
        Bump();
    }
    if (at(named("colors"))) {
        MakeColors(children[i++].get());
        Bump();
    }
    while (at(named("menu"))) {
        MakeMenu(children[i++].get());
        Bump();
    }
    while (at(named("linkTypes"))) {
        MakeLinkTypes(children[i++].get());
        Bump();
    }
    Node* parent = mParent;
    Node* after = mAfter;
    bool first = true;
    while (at([this](const XMLItem* item) { return IsItem(item); })) {
        // The place the element's own note will take; notes below it are added after it. MakeNodes
        // gives back "after" when it makes nothing, hence the comparison with this entry before it
        // is marked as top.
        const std::size_t mark = mMadeNotes.size();
        Node* made = MakeNodes(children[i++].get(), parent, after, first && mAsDocument);
        // The first note made for the element is the one at the top.
        if (made && mark < mMadeNotes.size() && mMadeNotes[mark].note == made)
            mMadeNotes[mark].top = true;
        // In a document the first element fills the root, and later top-level notes become its
        // children from the first place on. In a clipping each note is put behind the one before
        // it, under the same parent.
        if (first && mAsDocument) {
            parent = made ? made : parent;
            after = nullptr;
        } else if (made) {
            after = made;
        }
        first = false;
    }
    if (mPlacard)
        mPlacard->SetTitle("Resolving aliases");
    // Done before the links, so that a link is tied to the alias and not to the proxy deleted in
    // its favour.
    MakeAliases();
    if (at(named("links"))) {
        const XMLItem* links = children[i++].get();
        if (mPlacard)
            mPlacard->SetTitle("Loading " + std::to_string(links->Children().size()) + " links...");
        MakeLinks(links);
    }
    if (at(named("windows"))) {
        MakeWindows(children[i++].get());
        Bump();
    }
    if (at(named("macros"))) {
        MakeMacros(children[i++].get());
        Bump();
    }
    if (at(named("preferences"))) {
        MakePrefs(children[i++].get());
        Bump();
    }
    // Windows are accepted here as well as before the macros, so a file may hold them in either
    // place.
    if (at(named("windows"))) {
        MakeWindows(children[i++].get());
        Bump();
    }
    mPlacard.reset();
}

bool LarchReader::IsItem(const XMLItem* item) const {
    return item->Is("item") || item->Is("agent") || item->Is("adornment");
}

bool LarchReader::IsNotePart(const std::string& kind) {
    for (const char* part : {"attribute", "text", "rtf", "strike", "styles", "pictures", "script"})
        if (kind == part)
            return true;
    return false;
}

// True means the element was data of the note and is used up; on false MakeNodes goes on to make a
// note from it.
bool LarchReader::ReadItem(const XMLItem* item, Node* note) {
    const std::string& kind = item->Kind();
    if (!IsNotePart(kind))
        return false;
    // MakeNote has already set these values before the children are walked. The answer is still
    // true, or the element would be taken for a note.
    if (kind == "attribute")
        return true;
    if (kind == "text")
        GetText(item, note);
    else if (kind == "rtf")
        GetRTF(item, note);
    else if (kind == "strike")
        GetStrike(item, note);
    else if (kind == "styles")
        GetStyles(item, note);
    else if (kind == "pictures")
        GetPictures(item, note);
    else
        GetScript(item, note);
    Bump();
    return true;
}

// The elements below a note are walked on a stack of their own, so that nesting of any
// depth reads.
Node* LarchReader::MakeNodes(const XMLItem* item, Node* parent, Node* after, bool first) {
    if (parent && ReadItem(item, parent))
        return after;
    Node* top = MakeNote(item, parent, after, first);
    if (top == nullptr)
        return after;
    // One note still being filled: the child to read next, and the last note made below it, behind
    // which the next one goes.
    struct Level {
        const XMLItem* item;
        Node* note;
        std::size_t next;
        Node* after;
    };
    std::vector<Level> stack;
    // The elements below an adornment are not walked here, so nothing more comes for it and its
    // indexing resumes at once.
    if (!item->Is("adornment"))
        stack.push_back({item, top, 0, nullptr});
    else
        top->ResumeIndexing();
    while (!stack.empty()) {
        Level& level = stack.back();
        const auto& children = level.item->Children();
        if (level.next == children.size()) {
            // MakeNote suspends the indexing of each note it makes, and this is the matching call
            // once the text and all notes below are in. A new way out of the loop must keep the
            // two paired.
            level.note->ResumeIndexing();
            // The note is made with all below it: its elements, which this reader owns, are
            // freed now rather than when the whole file is done.
            const_cast<XMLItem*>(level.item)->ReleaseChildren();
            stack.pop_back();
            continue;
        }
        const XMLItem* child = children[level.next++].get();
        if (ReadItem(child, level.note))
            continue;
        Node* made = MakeNote(child, level.note, level.after, false);
        if (made == nullptr)
            continue;
        // Has to be stored before the push below, which may move the stack's levels and leave this
        // reference dangling.
        level.after = made;
        if (child->Is("adornment"))
            made->ResumeIndexing();
        else
            stack.push_back({child, made, 0, nullptr});
    }
    return top;
}

Node* LarchReader::MakeNote(const XMLItem* item, Node* parent, Node* after, bool first,
                            const Values* values) {
    Node* note = nullptr;
    bool fromFile = false;
    // A document's first note is the root that already exists, so nothing is made and the file's
    // values are set on it.
    if (first && parent) {
        note = parent;
    } else if (parent == nullptr || !parent->CanReceiveChildren()) {
        // Null tells MakeNodes that nothing was made; it skips the element with all below it and
        // keeps the place for the next note.
        return nullptr;
    } else if (item->Is("agent")) {
        note = Agent::Create("", parent, after, 0, 0, false);
    } else if (item->Is("adornment")) {
        note = Adornment::Create(parent, after, 0, 0, false);
    } else {
        note = CNode::Create(parent, after, Node::FromFile{});
        fromFile = true;
    }
    // Remembers the first note newly made, not the root filled in place. MakeAliases moves it on
    // when that note turns out to be a proxy.
    if (note != parent && mFirst == nullptr)
        mFirst = note;

    if (item->Is("adornment")) {
        if (const XMLItem* picture = item->First("picture")) {
            HasImage(true);
            Bump();
            // AdaptPicture is given the handle's address and so may change it; the handle it
            // leaves is the one set on the note and then disposed of here.
            Handle data = Base64::DecodeToHandle(picture->UnicodeText());
            AdaptPicture(&data);
            note->ForPicture(data);
            DisposeHandle(data);
        }
    }

    note->SuspendIndexing();
    UInt32 number = 0;
    std::size_t place = 0;
    for (const auto& [name, value] : item->Attributes()) {
        if (name == "ID") {
            number = ParseID(value);
            // All bits set, as "-1" gives, is not kept as a number; the current time takes its
            // place.
            if (number == 0xFFFFFFFFu)
                number = UInt32(STime::CurrentTime());
        } else if (Attribute* attribute = mElementNames.Get(note, name, place++);
                   Admits(attribute, value)) {
            note->Set(attribute, value);
        }
    }
    place = 0;
    // Values handed in by the caller stand in for the "attribute" children, which are then not
    // looked at.
    if (values) {
        for (const auto& [name, text] : *values)
            note->Set(mValueNames.Get(note, name, place++), text);
    } else {
        for (const auto& child : item->Children()) {
            if (!child->Is("attribute"))
                continue;
            Attribute* attribute = mValueNames.Get(note, child->Get("name"), place++);
            std::string text = child->UnicodeText();
            if (Admits(attribute, text))
                note->Set(attribute, text);
        }
    }
    const Value* id = note->Get(mFixedNames.Get(note, kID, 0));
    // The element's own "ID" comes first, then an attribute value of that name. With 0 in both,
    // the note keeps the number it was made with.
    const UInt32 given = number != 0 ? number : UInt32(id ? id->AsUnsignedLong() : 0);
    const Value* creatorValue = note->Get(mFixedNames.Get(note, kCreator, 1));
    const std::string creator = creatorValue ? creatorValue->AsString() : std::string();
    if (given != 0) {
        // A pasted note whose number an older note holds keeps the fresh number it was made
        // with, so that the older note is never the one renumbered.
        const bool taken = !mAsDocument && note != parent && [&] {
            Node* holder = mHypertext->FindNode(given);
            return holder != nullptr && holder != note;
        }();
        if (!taken)
            note->SetID(given, creator);
    }
    const Attribute* name = mFixedNames.Get(note, kName, 2);
    if (fromFile)
        note->FiledAsRead({name, mFixedNames.Get(note, kCreated, 4),
                           mFixedNames.Get(note, kModified, 5), mFixedNames.Get(note, kXpos, 6),
                           mFixedNames.Get(note, kYpos, 7)});
    // The title changes only when the model's note count is a multiple of 25, not for every note.
    if (mPlacard && mHypertext->CellCount() % 25 == 0)
        mPlacard->ChangeTitle("Loading " + note->Name() + "...");
    // The identity is the one the file gives, even where a pasted note kept a fresh number. If the
    // clipping says 7, 7 is taken and the note stays 1201, a link in the clipping to 7 still finds
    // this note.
    Identity identity(given != 0 ? given : UInt32(note->GetID().GetID()), creator);
    // Only a clipping's read finds its own notes by identity.
    if (!mAsDocument)
        mMade.emplace(identity, mMadeNotes.size());
    // mMade was given the size before this push, which is the place the entry takes. The identity
    // may be moved only here, after mMade has made its copy.
    mMadeNotes.push_back({note, std::move(identity), false});
    // The name is set again so that the note is indexed under it; a name the note does not
    // hold itself stays inherited.
    if (note->HasImmediate(name)) {
        const Value* v = note->Get(name);
        note->SetName(v ? v->AsString() : std::string());
    }
    return note;
}

void LarchReader::GetText(const XMLItem* item, Node* note) { GetText(item->UnicodeText(), note); }

void LarchReader::GetText(const std::string& text, Node* note) {
    Content* content = note->GetContent();
    // Setting plain text can cost the note its rich text, so RTF read earlier is put aside and set
    // again; "rtf" may thus stand before "text" in the file.
    const std::string rtf = content && content->HasRTF() ? content->GetRTF() : std::string();
    note->SetText(ReturnsForLineFeeds(text));
    if (!rtf.empty())
        note->SetRTF(rtf);
}

void LarchReader::GetRTF(const XMLItem* item, Node* note) { note->SetRTF(item->UnicodeText()); }

void LarchReader::GetStrike(const XMLItem* item, Node* note) {
    std::istringstream in(item->UnicodeText());
    std::vector<TextSpan> spans;
    long start = 0, length = 0;
    // "3 5 12 2" gives two spans, 5 characters from 3 and 2 from 12. A last number without a
    // partner is dropped, and without any span the note is left alone.
    while (in >> start >> length)
        spans.emplace_back(start, (unsigned long)(length), false);
    if (!spans.empty())
        note->SetStrike(spans);
}

StyleElement LarchReader::GetStyleRecord(const XMLItem* item) {
    ScrpSTElement record;
    record.start = SInt32(item->GetLong("start"));
    record.height = SInt16(item->GetLong("height"));
    record.size = SInt16(item->GetLong("size"));
    record.ascent = SInt16(item->GetLong("ascent"));
    // A font that is not installed keeps a number of its own, and so its name.
    record.font = toolbox::FontCatalog::Get().NumberFor(item->Get("font"));
    // Each style is one bit: bold and underline together give 1 + 4 = 5.
    UInt8 face = 0;
    if (item->GetLong("bold") != 0)
        face |= 1;
    if (item->GetLong("italic") != 0)
        face |= 2;
    if (item->GetLong("underline") != 0)
        face |= 4;
    record.face = face;
    record.color = item->GetColor("color").GetRGBColor();
    return StyleElement(record);
}

void LarchReader::GetStyles(const XMLItem* item, Node* note) {
    std::vector<StyleElement> runs;
    runs.reserve(item->Children().size());
    for (const auto& child : item->Children()) {
        runs.push_back(GetStyleRecord(child.get()));
        Bump();
    }
    // The runs are collected first and set in a single call, since SetStyle takes the whole list.
    // A note without content takes none.
    if (Content* content = note->GetContent())
        content->SetStyle(runs, 1.0, RGBColor{0, 0, 0});
}

void LarchReader::GetPictures(const XMLItem* item, Node* note) {
    int index = 0;
    for (const auto& child : item->Children())
        GetPicture(child.get(), note, index++);
}

void LarchReader::GetPicture(const XMLItem* item, Node* note, int) {
    // Noted even if the note has no content to take the picture, because Finished decides by it
    // whether an older file opens as Untitled.
    HasImage(true);
    Rect frame;
    frame.left = SInt16(item->GetLong("left"));
    frame.top = SInt16(item->GetLong("top"));
    frame.right = SInt16(item->GetLong("right"));
    frame.bottom = SInt16(item->GetLong("bottom"));
    // The bytes are kept as read, compressed or not: they are never encoded again.
    Handle data = Base64::DecodeToHandle(item->UnicodeText());
    AdaptPicture(&data);
    if (Content* content = note->GetContent())
        content->AddPicture(item->GetLong("position"), frame, data, true);
    // Disposed of on both paths, whether or not there was content to add the picture to.
    DisposeHandle(data);
}

void LarchReader::GetScript(const XMLItem* item, Node* note) {
    // The block owns the decoded bytes and frees them when the method is left, also when making
    // the script throws.
    StHandleBlock data(Base64::DecodeToHandle(item->UnicodeText()));
    try {
        if (ScriptingPolicy* policy = note->GetScriptingPolicy())
            policy->SetScript(new CAppleScript(data.Get(), 32));
    } catch (const LException&) {
        // A script the scripting component cannot load is dropped with nothing else.
    }
}

void LarchReader::MakeAttribute(const XMLItem* item, Attribute* parent) {
    Props* props = mHypertext->Attributes();
    if (props == nullptr)
        return;
    // Definitions nest: a stack of elements with the definition made for each.
    std::vector<std::pair<const XMLItem*, Attribute*>> stack{{item, parent}};
    while (!stack.empty()) {
        // Copied by value, because the entry itself is destroyed by the pop that follows.
        auto [element, above] = stack.back();
        stack.pop_back();
        const std::string name = element->Get("Name");
        const long kind = element->GetLong("kind");
        const long type = element->GetLong("type");
        std::string defaultText = element->Get("default");
        Attribute* made = props->GetAttribute(name);
        // A default of the action type counts as code whatever its text says. In the test below
        // AdmitsSection stands last because refusing also counts: asked earlier, it would count
        // empty and ordinary defaults as left out.
        const bool codeDefault =
            type == Attribute::kActionType || ClippingTrust::IsCode(made, defaultText);
        // A default left out leaves the definition's own as it was.
        const bool leftOut = !defaultText.empty() && codeDefault && !AdmitsSection(1);
        if (leftOut)
            defaultText.clear();
        // An attribute that is already defined, whether built in or read before, takes only the
        // new default; its type and flags stay as they are.
        if (made && made->IsValid() && made != props->NullAttribute()) {
            if (!leftOut)
                made->SetDefault(defaultText);
        } else {
            // The definition this element is nested in is its parent; only where there is none
            // does the "parent" attribute name it.
            const std::string parentName = above ? above->GetName() : element->Get("parent");
            const bool editable = element->GetLong("editable") != 0;
            if (kind != 0) {
                made = props->CreatePreferenceAttribute(name, parentName, int(kind), editable,
                                                        int(type));
            } else {
                made = props->CreateBasicAttribute(name, parentName, editable, int(type));
                if (made && !defaultText.empty())
                    made->SetDefault(defaultText);
            }
            if (made) {
                if (element->GetLong("sequential") != 0)
                    made->BeSequential(true);
                // Asked for first, so that a file without the flag leaves the new definition's own
                // setting and does not switch it off.
                if (element->Has("canInherit"))
                    made->CanInherit(element->GetLong("canInherit") != 0);
                if (element->Has("visibleInEditor"))
                    made->VisibleInEditor(element->GetLong("visibleInEditor") != 0);
            }
        }
        const auto& children = element->Children();
        // Pushed from last to first so that they come off in file order: of the children A and B,
        // A and all below it are made before B.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.emplace_back(it->get(), made);
    }
}

void LarchReader::MakeColors(const XMLItem* item) {
    Colors* colors = mHypertext->GetColorTable();
    if (colors == nullptr)
        return;
    for (const auto& child : item->Children()) {
        // A clipping brings the colours the target lacks; the target's own stay as they are.
        if (mAsDocument || !colors->Has(child->Get("name")))
            colors->Add(child.get());
        Bump();
    }
}

void LarchReader::MakeMenu(const XMLItem* item) {
    // Menus of another kind are ignored. The kind is tested before AdmitsSection, so that an
    // ignored menu is not counted as code left out.
    if (item->Get("kind") == "stamps" && AdmitsSection(item->Children().size()))
        MakeStamps(item);
}

void LarchReader::MakeStamps(const XMLItem* item) {
    // Stamps belong to the application's documents alone.
    if (mLarch == nullptr)
        return;
    // A document's stamps are its own; a clipping adds those the target lacks by name.
    if (mAsDocument)
        mLarch->ClearStamps();
    // Looks at the stamp list afresh for each element, so of two stamps with one name in a
    // clipping only the first is added.
    const auto lacks = [this](const std::string& name) {
        const std::vector<Stamp>& stamps = *mLarch->GetStamps();
        return std::none_of(stamps.begin(), stamps.end(),
                            [&name](const Stamp& stamp) { return stamp.GetName() == name; });
    };
    for (const auto& child : item->Children()) {
        Bump();
        if ((child->Is("stamp") || child->Is("item")) && (mAsDocument || lacks(child->Get("name"))))
            mLarch->AddStamp(child.get());
    }
}

void LarchReader::MakeLinkTypes(const XMLItem* item) {
    LinkTypes* types = mHypertext->GetLinkTypes();
    if (types == nullptr)
        return;
    // A document's link types are its own; a clipping adds those the target lacks.
    if (mAsDocument)
        types->Reset();
    for (const auto& child : item->Children()) {
        // A link type is built from the element just to learn the name it would get, and that name
        // is looked up among the target's.
        if (mAsDocument || !types->Has(LinkType(child.get()).Name()))
            types->Add(child.get());
        Bump();
    }
}

void LarchReader::MakeAliases() {
    // Only the notes this read made can be proxies; they are taken in the order made, which
    // is the order of the text, and all are found before any is replaced.
    std::vector<std::size_t> proxies;
    for (std::size_t i = 0; i < mMadeNotes.size(); ++i) {
        const Node* n = mMadeNotes[i].note;
        if (n == nullptr)
            continue;
        // A proxy is an ordinary note whose "Alias" holds the number of another. One with children
        // stays as it is, since proxies are deleted below.
        const Value* alias = n->Get(mFixedNames.Get(n, kAlias, 3));
        if (alias && alias->AsUnsignedLong() != 0 && !n->IsAlias() && !n->HasChildren())
            proxies.push_back(i);
    }
    for (std::size_t index : proxies) {
        MadeNote& made = mMadeNotes[index];
        Node* proxy = made.note;
        Node* original = mHypertext->FindNode(proxy->GetUnsignedLong("Alias"));
        // An alias of an alias is led on to the original, so the new one does not hang on another
        // alias.
        if (original && original->IsAlias())
            original = original->Original();
        Node* alias = nullptr;
        // A missing or hidden original, or a proxy that names itself, gives no alias; the proxy is
        // deleted all the same and leaves nothing in its place.
        if (original && original != proxy && !original->IsHidden()) {
            double x = 0, y = 0;
            proxy->GetPosition(x, y);
            alias = AliasNode::CreateFor(original, proxy->Father(), proxy, x, y, false);
        }
        // Null when no alias was made; GetNodeList and FindNode test for it before using the
        // entry.
        made.note = alias;
        if (alias) {
            alias->CanForward(false);
            alias->CopyAttributesFrom(*proxy);
            // The number is taken off the proxy before the alias receives it, so the two never
            // hold it together.
            const NodeID id = proxy->GetID();
            proxy->SetID(0, "");
            alias->SetID(id);
            alias->CanForward(true);
            if (mFirst == proxy)
                mFirst = alias;
        } else {
            // The identity is no longer this read's to answer, if the proxy held it.
            if (auto it = mMade.find(made.identity); it != mMade.end() && it->second == index)
                mMade.erase(it);
            // The note before the proxy's successor once the proxy is gone.
            if (mFirst == proxy)
                mFirst = proxy->ElderBrother();
        }
        DestroyNote(proxy);
    }
}

// The document's visible notes by identity, the first of each in the order of all notes: an
// open-addressed table of numbers, each with its creator's place among the creators met.
struct LarchReader::ExistingNotes {
    struct Slot {
        UInt32 number = 0;
        UInt32 creator = 0;
        Node* note = nullptr;
    };

    explicit ExistingNotes(const std::vector<Node*>& notes) {
        std::size_t count = 0;
        for (const Node* n : notes)
            count += n && !n->IsHidden();
        // The size is a power of two, at least twice the count: 100 visible notes need 200 and get
        // 256 slots. SlotOf relies on both, on the power of two for its mask and on free slots to
        // end its search.
        std::size_t size = 16;
        while (size < 2 * count)
            size *= 2;
        slots.resize(size);
        for (Node* n : notes) {
            if (!n || n->IsHidden())
                continue;
            // Creators are numbered 0, 1, 2 in the order met, and one already known keeps its
            // number, so that slots compare numbers and not strings.
            const auto creator =
                creators.try_emplace(n->GetID().GetCreator(), UInt32(creators.size()));
            const UInt32 number = n->GetID().GetID();
            Slot& slot = SlotOf(number, creator.first->second);
            if (slot.note == nullptr)
                slot = {number, creator.first->second, n};
        }
    }

    // A creator never met ends the search at once. A number not found ends at a free slot, whose
    // note is null.
    Node* Find(UInt32 number, const std::string& creator) {
        const auto known = creators.find(creator);
        return known == creators.end() ? nullptr : SlotOf(number, known->second).note;
    }

    // The note's slot, or the free one where it would go.
    Slot& SlotOf(UInt32 number, UInt32 creator) {
        const std::size_t mask = slots.size() - 1;
        // Number and creator are mixed so that neighbouring numbers scatter over the table; the
        // mask then cuts the result to a valid slot.
        std::size_t at = std::size_t((std::uint64_t(number) * 0x9E3779B97F4A7C15ull +
                                      std::uint64_t(creator) * 0xC2B2AE3D27D4EB4Full) >>
                                     24) &
                         mask;
        // A slot held by another identity sends the search on to the next, from the last slot back
        // to the first, until the note or a free slot is reached.
        while (slots[at].note != nullptr &&
               (slots[at].number != number || slots[at].creator != creator))
            at = (at + 1) & mask;
        return slots[at];
    }

    std::unordered_map<std::string, UInt32> creators;
    std::vector<Slot> slots;
};

Node* LarchReader::FindNode(unsigned long number, const std::string& creator) {
    const auto key = std::make_pair(UInt32(number), creator);
    // Notes of the clipping are looked for first, so links inside it join the pasted copies and
    // not older notes with the same identity.
    if (!mAsDocument) {
        auto made = mMade.find(key);
        if (made != mMade.end()) {
            Node* note = mMadeNotes[made->second].note;
            if (note && !note->IsHidden())
                return note;
        }
    }
    // Built on the first search and not renewed, and it holds plain pointers. It must therefore
    // not be asked for before all notes are made and MakeAliases has deleted the proxies.
    if (!mExisting)
        mExisting = std::make_unique<ExistingNotes>(mHypertext->GetAllNodesFast().GetList());
    return mExisting->Find(key.first, creator);
}

void LarchReader::MakeLinks(const XMLItem* item) {
    for (const auto& child : item->Children()) {
        MakeLink(child.get());
        Bump();
    }
}

struct LarchReader::LinkFields {
    enum Field {
        kSourceID,
        kSourceCreator,
        kDestID,
        kDestCreator,
        kURL,
        kSourceStart,
        kSourceLength,
        kDestStart,
        kDestLength,
        kName,
        kTarget,
        kTitle,
        kClass,
        kStyle,
        kFields
    };
    // In the same order as Field; a name out of step would put its text into another field.
    static constexpr std::string_view kNames[kFields] = {
        "sourceid", "sourcecreator", "destid", "destcreator", "URL",   "sstart", "slen",
        "dstart",   "dlen",          "name",   "target",      "title", "class",  "style"};

    // Every text starts empty, so an attribute the element lacks reads as "" and not as null.
    LinkFields() { std::fill(std::begin(texts), std::end(texts), ""); }
    const char* operator[](Field field) const { return texts[field]; }

    // Borrowed pointers: the element or attribute list they come from must outlive this struct.
    const char* texts[kFields];
};

void LarchReader::MakeLink(const XMLItem* item) {
    LinkFields fields;
    for (int f = 0; f < LinkFields::kFields; ++f)
        fields.texts[f] = item->Get(std::string(LinkFields::kNames[f])).c_str();
    MakeLink(fields);
}

void LarchReader::MakeLink(const char** attributes) {
    // One pass over the pairs; of one name the element holds one value.
    LinkFields fields;
    // Names and values alternate and a null ends the list; a null list gives a link with empty
    // fields, which MakeLink then tries to resolve as usual.
    for (const char** a = attributes; a && a[0] != nullptr && a[1] != nullptr; a += 2) {
        const std::string_view given(a[0]);
        for (int f = 0; f < LinkFields::kFields; ++f) {
            if (given == LinkFields::kNames[f]) {
                fields.texts[f] = a[1];
                break;
            }
        }
    }
    MakeLink(fields);
}

void LarchReader::MakeLink(const LinkFields& get) {
    using F = LinkFields;
    Node* source = FindNode(XMLItem::LeadingUnsigned(get[F::kSourceID]), get[F::kSourceCreator]);
    const std::string url = get[F::kURL];
    // A link with a URL leads out of the document, so the root stands in as its destination and
    // "destid" is not looked at.
    Node* dest = url.empty()
                     ? FindNode(XMLItem::LeadingUnsigned(get[F::kDestID]), get[F::kDestCreator])
                     : mHypertext->Root();
    // A link with an end that cannot be found is dropped, and the rest of the links are still
    // read.
    if (source == nullptr || dest == nullptr)
        return;
    LinkRecord record;
    record.mSource = source;
    record.mDest = dest;
    record.mSourceStart = XMLItem::LeadingLong(get[F::kSourceStart]);
    record.mSourceLength = XMLItem::LeadingLong(get[F::kSourceLength]);
    record.mDestStart = XMLItem::LeadingLong(get[F::kDestStart]);
    record.mDestLength = XMLItem::LeadingLong(get[F::kDestLength]);
    record.mRect = SRect(-1, -1, -1, -1);
    record.mName = get[F::kName];
    record.mURL = url;
    record.mTarget = get[F::kTarget];
    record.mTitle = get[F::kTitle];
    record.mCSSClass = get[F::kClass];
    if (Link* link = mHypertext->CreateLink(record))
        link->SetStyle(LinkStyle(int(XMLItem::LeadingLong(get[F::kStyle]))));
}

void LarchReader::MakeMacros(const XMLItem* item) {
    if (!AdmitsSection(item->Children().size()))
        return;
    // Macro texts are the model's UTF-8, like every other text.
    for (const auto& child : item->Children()) {
        // Line feeds become returns here, as GetText does for the text of notes.
        mHypertext->SetMacro(child->Get("name"), ReturnsForLineFeeds(child->UnicodeText()));
        Bump();
    }
}

void LarchReader::MakePrefs(const XMLItem* item) {
    if (!AdmitsSection(item->Children().size()))
        return;
    // Only a document's own preferences: never the application's.
    HypertextDoc* doc = mHypertext->GetDocument();
    if (doc && doc->GetPreferences())
        doc->GetPreferences()->FromXML(item);
}

void LarchReader::MakeWindows(const XMLItem* item) {
    // The root takes the name of the document's file; a model without a document has none.
    if (mHypertext->GetDocument())
        mHypertext->UpdateRootName();
    for (const auto& child : item->Children()) {
        MakeWindow(child.get());
        Bump();
    }
}

bool LarchReader::ParseRect(const std::string& text, Rect& r) const {
    std::istringstream in(text);
    std::string word;
    long left = 0, top = 0, right = 0, bottom = 0;
    // In "Rect[ 1 2 3 4]" the word takes "Rect[" and the numbers follow as left, top, right and
    // bottom. Without the blank after the bracket the word would swallow the 1, and the answer
    // would be false. On failure the caller's rectangle is unchanged.
    if (!(in >> word))
        return false;
    // "Rect[ 1 2 3 4]": the word may hold the bracket.
    if (!(in >> left >> top >> right >> bottom))
        return false;
    r.left = SInt16(left);
    r.top = SInt16(top);
    r.right = SInt16(right);
    r.bottom = SInt16(bottom);
    return true;
}

void LarchReader::MakeWindow(const XMLItem* item) {
    const std::string type = item->Get("type");
    Rect bounds{};
    const bool hasBounds = item->Has("bounds") && ParseRect(item->Get("bounds"), bounds);
    // The first note serves when the window names no note or names one that is not found, so the
    // window still opens.
    Node* note = mHypertext->FirstNode();
    if (!item->Get("ID").empty())
        if (Node* found = FindNode(item->GetUnsignedLong("ID"), item->Get("Creator")))
            note = found;
    HypertextView* view = ViewFactory::Create(mHypertext, type, note, true);
    if (view == nullptr)
        return;
    MapPolicy* map = view->GetMapPolicy();
    // Moving, resizing and expanding can scroll the map, so recording is held off until the window
    // is set up.
    if (map)
        map->DontRecordScroll(true);
    SPoint32 scroll{SInt32(item->GetLong("x")), SInt32(item->GetLong("y"))};
    const long scale = item->GetLong("scale");
    StLayoutEnabled layout(mHypertext);
    Window* window = view->GetWindow();
    if (hasBounds && window) {
        const int height = bounds.bottom - bounds.top;
        const int width = bounds.right - bounds.left;
        // A window too near the top of the screen, or above it, is moved down with its height
        // kept: top 5 and bottom 305 become 20 and 320.
        if (bounds.top <= 19) {
            bounds.top = 20;
            bounds.bottom = SInt16(20 + height);
        }
        // Likewise at the left edge: left -40 and right 260 become 0 and 300.
        if (bounds.left < 0) {
            bounds.left = 0;
            bounds.right = SInt16(width);
        }
        // The minimum size is applied after the moves and grows the window down and to the right,
        // so the corner just set stays put.
        if (bounds.bottom - bounds.top < view->GetMinimumHeight())
            bounds.bottom = SInt16(bounds.top + view->GetMinimumHeight());
        if (bounds.right - bounds.left < view->GetMinimumWidth())
            bounds.right = SInt16(bounds.left + view->GetMinimumWidth());
        window->MoveWindowTo(bounds.left, bounds.top);
        window->ResizeWindowTo(SInt16(bounds.right - bounds.left),
                               SInt16(bounds.bottom - bounds.top));
        // A scale of 0 means the file gives none, and the map keeps its own.
        if (map && scale != 0)
            map->SetScale(int(scale));
    }
    if (item->GetBoolean("checkbox"))
        view->UseCheckbox(true);
    if (const std::string columns = item->Get("columns"); !columns.empty())
        view->Columns(columns);
    if (map) {
        // Collapsed notes come first, so a note named in both lists ends up expanded.
        ExpandWindowNotes(map, item->Get("collapsed"), false);
        ExpandWindowNotes(map, item->Get("expanded"), true);
    }
    if (window)
        window->Show();
    if (map)
        map->DontRecordScroll(false);
    // Set last, since sizing, scaling and expanding the map could move it away from the saved
    // position again. Without readable bounds the position is not applied.
    if (hasBounds && map)
        map->SetMapScrollPosition(scroll);
}

void LarchReader::ExpandWindowNotes(MapPolicy* map, const std::string& numbers, bool expand) {
    std::istringstream in(numbers);
    // The list gives numbers without creators, so they are looked up in the model and not through
    // this reader's FindNode. A word that is no number ends the reading: "12 x 30" handles 12
    // alone.
    unsigned long number = 0;
    // Read until reading fails; numbers of no note are passed over.
    while (in >> number)
        if (Node* note = mHypertext->FindNode(number))
            map->ExpandNode(note, expand);
}
