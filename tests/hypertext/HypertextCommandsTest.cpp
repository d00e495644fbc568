/*
 * Runs the note commands of the model as a user would: deleting, creating, duplicating, choosing
 * links, visiting, copying and pasting. Commands that open a dialog do so within the call, so a
 * test queues the answer on the headless display first, runs the command, then reads which dialogs
 * were shown. Outcomes are read from the tree, where a deleted note is hidden. Copy and paste go
 * through the clipboard, on which the tests also place flavours directly. The last test uses a
 * document of its own to see what hiding a note sets off.
 */
#include "app/Prefs.h"
#include "document/CMultipleUndoer.h"
#include "foundation/RandomIndex.h"
#include "hypertext/History.h"
#include "hypertext/SelectionPolicy.h"
#include "model/Content.h"
#include "model/MacStyleHandle.h"
#include "platform/Clipboard.h"
#include "platform/PDialog.h"
#include "platform/SScrap.h"
#include "support/LinkFixture.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using toolbox::DialogAnswer;

constexpr OSType kText = FourCC("TEXT");
constexpr OSType kStyles = FourCC("styl");
// Resource IDs, compared with those the display records for the dialogs it shows.
constexpr short kNameDialog = 219;
constexpr short kDeleteAlert = 231;

struct NoteCommands : LinkTest {
    void SetUp() override {
        LinkTest::SetUp();
        LoadApplicationResourcesForTests();
        // The display is one object shared by the tests. It is reset before and after each, so
        // that unused answers and the record of shown dialogs do not carry over.
        display().Reset();
    }
    void TearDown() override {
        display().Reset();
        LinkTest::TearDown();
    }
    static toolbox::HeadlessDisplay& display() { return toolbox::HeadlessDisplay::Get(); }

    Node* a = nullptr;
    Node* b = nullptr;
    Node* c = nullptr;
    void MakeThree() {
        a = Make("a", root);
        b = Make("b", root);
        c = Make("c", root);
    }

    void Select(Node* note) { model->Selection()->SetSelection(note, false); }
    // Call this before the command that asks for a name, because the dialog takes its answer from
    // the queue as it runs. The text goes into item 3.
    void Name(const std::string& typed) {
        display().QueueAnswer(DialogAnswer().Type(3, typed).Press(msg_OK));
    }
    static std::vector<std::string> Names(const Node* parent) {
        std::vector<std::string> names;
        // Hidden notes are left out because deleting hides a note, so the result is what a user
        // would still see.
        for (Node* n = parent->Son(); n; n = n->Brother())
            if (!n->IsHidden())
                names.push_back(n->Name());
        return names;
    }
    std::vector<short> Shown() const {
        std::vector<short> ids;
        for (const auto& d : display().Shown())
            ids.push_back(d.id);
        return ids;
    }
    // Puts one pasteboard item with these flavours, as another program would.
    static void Offer(const std::vector<std::pair<std::string, std::string>>& flavors) {
        // The flavours all go to item 1, in the order given, which lets a test put the less
        // preferred one first.
        SScrap scrap;
        for (const auto& [type, data] : flavors) {
            CFStringRef identifier =
                CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(type.data()),
                                        CFIndex(type.size()), kCFStringEncodingUTF8);
            scrap.AddFlavor(1, identifier, data);
            // The Create function handed over a reference that this loop owns, so it is released
            // once the flavour has been added.
            CFRelease(identifier);
        }
    }
};

// Keeps the application's delete preference as it was.
struct StGlobalAskToDelete {
    // Read when the guard is made and written back when it goes, which also covers a test that
    // leaves early on a failed assertion.
    SInt16 saved = Prefs::Get()->mAskToDelete;
    ~StGlobalAskToDelete() { Prefs::Get()->mAskToDelete = saved; }
};

ScrpSTElement StyleRun(long start, int size) {
    ScrpSTElement e;
    e.start = SInt32(start);
    e.font = 3;
    e.size = SInt16(size);
    e.height = SInt16(size + 4);
    return e;
}

} // namespace

TEST_F(NoteCommands, DeletingAsksAsThePreferenceSaysAndTheAnswerDecides) {
    // The index is the answer number used below: 0 cancels, 1 deletes, 2 deletes and stops further
    // asking.
    const MessageT presses[] = {msg_Cancel, msg_OK, Ask::kThirdButton}; // answers 0, 1, 2
    for (SInt16 ask : {1, 2, 3}) {
        for (bool children : {false, true}) {
            for (int answer = 0; answer < 3; ++answer) {
                // Made anew for each combination, since the third button writes the application's
                // preference and the next round must start from the old value.
                StGlobalAskToDelete global;
                const std::string what = "ask " + std::to_string(ask) + ", children " +
                                         std::to_string(children) + ", answer " +
                                         std::to_string(answer);
                Node* note = Make("note", root);
                if (children)
                    Make("inside", note);
                model->GetPreferences()->mAskToDelete = ask;
                // Drops the answer left in the queue by a round in which no alert appeared;
                // otherwise the next alert would take it.
                display().Reset();
                display().QueueAnswer(DialogAnswer().Press(presses[answer]));

                model->AttemptToDelete(note);

                // With 3 the alert is shown for each note, with 2 for a note with children, with 1
                // for none. So a childless note under 2 is deleted unasked, even in the round
                // where Cancel was queued.
                const bool asked = ask == 3 || (ask == 2 && children);
                EXPECT_EQ(Shown(), asked ? std::vector<short>{kDeleteAlert} : std::vector<short>{})
                    << what;
                EXPECT_EQ(note->IsHidden(), !asked || answer != 0) << what;
                // The third button counts when the alert was really shown. It then sets both the
                // document's and the application's preference to 1.
                const bool stopAsking = asked && answer == 2;
                EXPECT_EQ(model->GetPreferences()->mAskToDelete, stopAsking ? 1 : ask) << what;
                EXPECT_EQ(Prefs::Get()->mAskToDelete, stopAsking ? 1 : global.saved) << what;
            }
        }
    }
}

TEST_F(NoteCommands, TheSelectedNoteIsDeletedAndUndoBringsItBack) {
    model->GetPreferences()->mAskToDelete = 1;
    Node* note = Make("note", root);
    Select(note);
    // Without an argument the command works on the selected note.
    model->AttemptToDelete();
    EXPECT_TRUE(note->IsHidden());
    doc.Undoer()->UndoAction();
    EXPECT_FALSE(note->IsHidden());
    EXPECT_EQ(Names(root), std::vector<std::string>{"note"});
}

TEST_F(NoteCommands, NothingHappensOnTheRootANullNoteOrAReadOnlyDocument) {
    // With this setting a deletion that got under way would show its alert, which the check below
    // would notice.
    model->GetPreferences()->mAskToDelete = 3;
    Node* note = Make("note", root);
    const auto nothing = [&](const char* what) {
        EXPECT_TRUE(Shown().empty()) << what;
        EXPECT_EQ(Names(root), std::vector<std::string>{"note"}) << what;
        EXPECT_FALSE(root->IsHidden()) << what;
    };
    model->AttemptToDelete(root);
    nothing("deleting the root");
    model->Duplicate(root);
    nothing("duplicating the root");
    model->CreateSiblingFor(root, nullptr);
    nothing("a sibling of the root");
    model->CreateAt(root, root, false);
    nothing("a sibling of the root by place");
    model->AttemptToDelete(nullptr);
    model->Duplicate(nullptr);
    model->CreateChildFor(nullptr, nullptr);
    model->CreateSiblingFor(nullptr, nullptr);
    model->DoPaste(nullptr, nullptr);
    nothing("no note");
    // The first argument is the kind of note. The base model makes nothing for 1, while the naming
    // test below gets a note with 0.
    model->CreateAt(1, root, 1.0, 2.0, false, false);
    model->CreateAt(1, root, nullptr, false, false);
    nothing("a kind the base model does not make");
    // A null parent throws in this form, unlike the null notes above, which are passed over in
    // silence.
    EXPECT_THROW(model->CreateAt(nullptr, 1.0, 2.0, false), LException);

    doc.readOnly = true;
    // Gives Duplicate, called without an argument, a note to work on, so that a missing selection
    // is not what stops it.
    Select(note);
    model->AttemptToDelete(note);
    model->Duplicate();
    model->CreateChildFor(root, nullptr);
    model->CreateAt(root, 1.0, 2.0, false);
    // The clipboard holds text that could be pasted, so an empty clipboard is not why the paste
    // makes nothing.
    Clipboard().Add(kText, "pasted");
    model->DoPaste(root, nullptr);
    nothing("a read-only document");
    EXPECT_FALSE(note->IsHidden());
}

TEST_F(NoteCommands, NewNotesAreNamedInTheDialogAndCancellingMakesNone) {
    Node* first = Make("first", root);
    // The dialog offers the document's default name and hands back what was typed, whole.
    Name("caf\xC3\xA9");
    model->CreateChildFor(root, nullptr);
    ASSERT_EQ(display().Shown().size(), 1u);
    EXPECT_EQ(display().Shown()[0].id, kNameDialog);
    EXPECT_EQ(display().Shown()[0].texts.back(), "untitled");
    // The new child goes in front of the existing one.
    EXPECT_EQ(Names(root), (std::vector<std::string>{"caf\xC3\xA9", "first"}));

    Name("between");
    // A sibling goes right after the note it was asked for, which makes it the last of three here.
    model->CreateSiblingFor(first, nullptr);
    Name("inside");
    model->CreateAt(first, nullptr, false);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"caf\xC3\xA9", "first", "between"}));
    EXPECT_EQ(Names(first), std::vector<std::string>{"inside"});

    Name("placed");
    model->CreateAt(0, first, 5.0, 7.0, false, false);
    ASSERT_EQ(Names(first).size(), 2u);

    // A name typed before Cancel must be thrown away with the dialog. The counts at the end still
    // show three notes under the root and two under the first.
    display().QueueAnswer(DialogAnswer().Type(3, "never").Press(msg_Cancel));
    model->CreateChildFor(root, nullptr);
    display().QueueAnswer(DialogAnswer::PressCancel());
    model->CreateAt(root, 1.0, 1.0, false);
    EXPECT_EQ(Names(root).size(), 3u);
    EXPECT_EQ(Names(first).size(), 2u);
}

TEST_F(NoteCommands, DuplicatingPutsTheCopyAfterTheNote) {
    Node* note = Make("note", root);
    // A note after the original, to tell a copy placed next to it from one added at the end.
    Make("last", root);
    model->Duplicate(note);
    EXPECT_EQ(Names(root), (std::vector<std::string>{"note", "note copy", "last"}));
}

TEST_F(NoteCommands, ATextLinkIsChosenAmongThoseCoveringTheOffset) {
    MakeThree();
    a->SetText("some linked text here");
    // The ranges overlap: offset 5 lies in both wide and narrow, 9 in wide alone and 15 in
    // neither. The link from b also covers 5, but does not start at a and so must not be offered.
    Link* wide = Join(a, b, "wide", 0, 10);
    Link* narrow = Join(a, c, "narrow", 3, 5);
    Link* plain = Join(a, c, "plain");
    Link* elsewhere = Join(b, c, "elsewhere", 0, 10);
    Link* back = Join(b, a, "back");

    EXPECT_EQ(model->ChooseTextLink(a, 5, false), narrow) << "the second, without asking";
    EXPECT_TRUE(display().Shown().empty());
    EXPECT_EQ(model->ChooseTextLink(a, 9, true), wide) << "the only one, without asking";
    EXPECT_TRUE(display().Shown().empty());
    EXPECT_EQ(model->ChooseTextLink(a, 15, true), nullptr);
    EXPECT_EQ(model->ChooseTextLink(nullptr, 0, true), nullptr);

    // Row 0 is the wide link, so the user's pick differs from the narrow one returned when no
    // question is asked.
    display().QueueAnswer(DialogAnswer().SelectRow(2000, 0).Press(msg_OK));
    EXPECT_EQ(model->ChooseTextLink(a, 5, true), wide) << "the user's pick";
    ASSERT_EQ(display().Shown().size(), 1u);
    EXPECT_EQ(display().Shown()[0].rows.size(), 2u);

    // The default link is the plain one unless the preference looks at the text first.
    EXPECT_EQ(model->ChooseDefaultLink(a), plain);
    EXPECT_EQ(model->ChoosePlainLink(a, ""), plain);
    // With the preference on, a note's first text link wins: wide for a in place of plain,
    // elsewhere for b. A note without outgoing links gives null either way.
    model->GetPreferences()->mTarvelDefaultBug = 1;
    EXPECT_EQ(model->ChooseDefaultLink(a), wide);
    EXPECT_EQ(model->ChooseDefaultLink(b), elsewhere);
    EXPECT_EQ(model->ChooseDefaultLink(c), nullptr);
    model->GetPreferences()->mTarvelDefaultBug = 0;
    EXPECT_EQ(model->ChooseDefaultLink(b), back) << "never a text link";
    EXPECT_EQ(model->ChooseDefaultLink(nullptr), nullptr);
}

TEST_F(NoteCommands, ReadingKeywordsRedirectAVisit) {
    MakeThree();
    History* history = model->GetHistory();
    Node* one = Make("one", a);
    Node* two = Make("two", a);
    Node* only = Make("only", b);
    const auto keywords = [](Node* n, std::initializer_list<const char*> names) {
        for (const char* name : names)
            n->AddKeyword(name);
    };
    // A fixed seed makes the draws below the same on each run.
    std::srand(1);

    EXPECT_EQ(model->InterpretSpecialKeywords(nullptr), nullptr);
    EXPECT_EQ(model->InterpretSpecialKeywords(a), a) << "no keyword";

    keywords(a, {">next"});
    // The keyword leads to the first child not read lately. With one read it gives two, and with
    // both read the visit stays on the note itself.
    EXPECT_EQ(model->InterpretSpecialKeywords(a), one);
    history->Remember(one);
    EXPECT_EQ(model->InterpretSpecialKeywords(a), two);
    history->Remember(two);
    EXPECT_EQ(model->InterpretSpecialKeywords(a), a) << "every child read lately";
    EXPECT_EQ(model->InterpretSpecialKeywords(c), c);

    keywords(b, {">random"});
    history->Remember(only);
    EXPECT_EQ(model->InterpretSpecialKeywords(b), only) << "the tenth draw, though read";

    keywords(a, {">random"});
    // Both children have been read, so >next alone would give the note itself. Getting a child
    // shows that >random was followed.
    const Node* drawn = model->InterpretSpecialKeywords(a);
    EXPECT_TRUE(drawn == one || drawn == two) << "random wins over next";

    keywords(c, {">random"});
    EXPECT_EQ(model->InterpretSpecialKeywords(c), c) << "nothing to draw from";

    // Resetting comes first, so the first child counts as unread again.
    for (const char* reset : {">reset", "\xC2\xA5"}) {
        Node* e = Make("e", root);
        Node* child = Make("child", e);
        // Without the reset, >next would find its single child already read and stay on the note.
        // The reset keyword has two spellings, the word and the yen sign in UTF-8.
        keywords(e, {reset, ">next"});
        history->Remember(child);
        ASSERT_TRUE(model->RecentlyRead(child));
        EXPECT_EQ(model->InterpretSpecialKeywords(e), child) << reset;
        EXPECT_FALSE(model->RecentlyRead(child)) << reset;
    }
}

TEST_F(NoteCommands, EveryDrawNamesAChildTheLargestTheLast) {
    MakeThree();
    Node* one = Make("one", a);
    Make("two", a);
    Node* three = Make("three", a);
    // The largest draw must map to the last child and not one past it, where there would be no
    // note to return.
    EXPECT_EQ(model->RandomChildOf(a, RandomIndex::kLargestDraw), three);
    EXPECT_EQ(model->RandomChildOf(a, 0), one);
    EXPECT_EQ(model->RandomChildOf(b, RandomIndex::kLargestDraw), nullptr);
    EXPECT_EQ(model->RandomChildOf(nullptr, 0), nullptr);
    std::srand(7);
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(model->RandomChildOf(a), nullptr);

    struct Case {
        long count, draw, index;
    };
    // A draw is scaled over its range and not reduced by a remainder. With two children 1073741823
    // gives 0 and 1073741824 gives 1, where a remainder would give 1 and 0. The large count needs
    // more than 32 bits if multiplied by its draw. An empty count and a negative draw both give 0.
    const Case cases[] = {
        {1, RandomIndex::kLargestDraw, 0},
        {3, RandomIndex::kLargestDraw, 2},
        {2, 1073741823, 0},
        {2, 1073741824, 1},
        {1000000, RandomIndex::kLargestDraw, 999999},
        {0, 5, 0},
        {4, -3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RandomIndex::Of(c.count, c.draw), c.index) << c.count << " " << c.draw;
}

TEST_F(NoteCommands, CopyingPutsTheRecordAndTheTextOrTheName) {
    Clipboard clipboard;
    clipboard.Add(kText, "before");
    model->Copy();
    // With nothing selected, Copy must leave the clipboard as it was and not clear it.
    EXPECT_EQ(clipboard.GetString(kText), "before") << "nothing selected";

    Node* styled = Make("styled", root);
    styled->SetText("caf\xC3\xA9 au lait");
    // Two style runs, the second starting at offset 4, so the copy has to carry a style record
    // with two entries.
    styled->GetContent()->SetStyle(
        std::vector<StyleElement>{StyleElement(StyleRun(0, 12)), StyleElement(StyleRun(4, 24))});
    Select(styled);
    model->Copy();
    EXPECT_TRUE(clipboard.HasFlavor(model->ScrapFlavor()));
    // The two UTF-8 bytes of the accented letter become the single Mac Roman byte 8E.
    EXPECT_EQ(clipboard.GetString(kText), "caf\x8E au lait");
    // Starts as an empty handle that GetHandle fills, and the block disposes of it at the end of
    // the test.
    StHandleBlock styles(NewHandle(0));
    ASSERT_GT(clipboard.GetHandle(kStyles, styles.Get()), 0);
    EXPECT_EQ(MacStyleHandle(styles.Get()).GetCount(), 2);

    Node* bare = Make("Only a name \xC3\xA9", root);
    Select(bare);
    model->Copy();
    EXPECT_EQ(clipboard.GetString(kText), "Only a name \x8E");
    EXPECT_EQ(clipboard.GetString(FourCC("utf8")), "Only a name \xC3\xA9");
    // This note has no text, so its name is copied. The styles of the copy before must be gone, or
    // they would be applied to the wrong text.
    EXPECT_FALSE(clipboard.HasFlavor(kStyles));
    EXPECT_TRUE(clipboard.HasFlavor(model->ScrapFlavor()));
}

TEST_F(NoteCommands, CopyingChineseTextOffersItWholeAsUTF8AndSubstitutedAsClassicText) {
    Clipboard clipboard;
    Node* note = Make("n", root);
    note->SetText("\xE7\xAC\x94\xE8\xAE\xB0 caf\xC3\xA9"); // 笔记 café
    Select(note);
    model->Copy();
    EXPECT_EQ(clipboard.GetString(FourCC("utf8")), "\xE7\xAC\x94\xE8\xAE\xB0 caf\xC3\xA9");
    // Mac Roman has no Chinese characters, so each of the two becomes one question mark, while the
    // accented letter is still converted.
    EXPECT_EQ(clipboard.GetString(kText), "?? caf\x8E");
}

TEST_F(NoteCommands, PastingTakesTheRecordThenUTF8ThenPlainText) {
    MakeThree();
    Node* note = Make("copied", root);
    note->SetText("its text");
    Select(note);
    model->Copy();
    model->DoPaste(b, nullptr);
    // The name comes along with the text, which plain text alone could not supply: the note was
    // rebuilt from the record.
    ASSERT_EQ(Names(b), std::vector<std::string>{"copied"});
    EXPECT_EQ(b->Son()->GetText(), "its text");

    struct Case {
        std::vector<std::pair<std::string, std::string>> flavors;
        std::string text; // of the pasted note; empty for none made
    };
    const std::string utf8 = "public.utf8-plain-text";
    const std::string classic = "com.apple.traditional-mac-plain-text";
    // The first string is split because the e after the hex escape would be read as another hex
    // digit. In the third case the classic text is offered first, yet the UTF-8 text wins. A URL
    // by itself, or an empty clipboard, makes no note.
    const Case cases[] = {
        {{{utf8, "Gr\xC3\xBC\xC3\x9F"
                 "e. More"}},
         "Gr\xC3\xBC\xC3\x9F"
         "e. More"},
        {{{classic, "caf\x8E"}}, "caf\xC3\xA9"},
        {{{classic, "classic"}, {utf8, "unicode"}}, "unicode"},
        {{{"public.url", "http://example.com/"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        Clipboard().Clear();
        Offer(c.flavors);
        // A new target for each case, so that a child found under it comes from this paste.
        Node* target = Make("target", root);
        model->DoPaste(target, nullptr);
        if (c.text.empty()) {
            EXPECT_EQ(target->Son(), nullptr);
            continue;
        }
        ASSERT_NE(target->Son(), nullptr) << c.text;
        EXPECT_EQ(target->Son()->GetText(), c.text);
    }
    // The last case left the clipboard empty, and this paste reports that it did nothing.
    EXPECT_EQ(model->DoNetNewsWirePaste(root, nullptr), false);

    // Style runs come with the text under the type that names the classic style flavour.
    const std::vector<StyleElement> runs = {StyleElement(StyleRun(0, 12)),
                                            StyleElement(StyleRun(2, 18))};
    StHandleBlock record(MacStyleHandle::CreateMacStyleHandle(runs));
    Clipboard().Clear();
    // The style record travels as its raw bytes beside the text, as another program would supply
    // it.
    Offer({{classic, "styled"},
           {toolbox::Pasteboard::TypeForFlavor(kStyles), HandleToString(record.Get())}});
    Node* target = Make("target", root);
    model->DoPaste(target, nullptr);
    ASSERT_NE(target->Son(), nullptr);
    EXPECT_EQ(target->Son()->GetContent()->GetStyleCount(), 2);
}

namespace {

// A document that notes which notes it was told are leaving.
struct TellingDoc : HypertextDoc {
    TellingDoc() : HypertextDoc(nullptr) {}
    // Records the pointer so the test can see that hiding reports the note once, before it is
    // deleted.
    void Deleting(Node* note) override { told.push_back(note); }
    std::vector<Node*> told;
};

} // namespace

TEST(NoteHiding, TheNoteLeavesTheHistoryAndTheDocumentIsTold) {
    TellingDoc doc;
    Hypertext* model = doc.GetHypertext();
    Node* note = Node::Create("note", model->Root(), nullptr, 0, 0);
    model->GetHistory()->Remember(note);
    // Hiding is the step that deletion relies on: it removes the note from the history and tells
    // the document that the note is leaving, while the note object itself lives on.
    note->Hide(true);
    EXPECT_FALSE(model->GetHistory()->HasRead(note));
    EXPECT_EQ(doc.told, std::vector<Node*>{note});
    note->Hide(false);
    delete note; // showing does not hook it back into the tree
}
