/*
 * Checks how a request for a view, by kind number or by name, ends in a window already open, a new
 * window or null. Most tests use a fixture that registers makers in the base, application and tips
 * sets. A maker notes its set, kind and note in `made` and opens a recording window, so a test
 * compares `made` and the pointer answered. The larch starts with the application's policy, and
 * Base() swaps in the base one. The fixture owns the windows while the document lists plain
 * pointers to them, so a window must leave that list before it is destroyed.
 */
#include "hypertext/ViewFactory.h"
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "document/ViewManager.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowData.h"
#include "hypertext/WindowMakers.h"
#include "hypertext/WispViews.h"
#include "support/ChangeDoubles.h"
#include "support/ConcreteFixture.h"
#include "support/ErrorCode.h"
#include "toolbox/display/Display.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Set = WindowMakers::Set;

TEST(ViewFactory, NamesTheKindsBothWays) {
    // In kind order.
    const std::map<int, std::string> named = {
        {1, "map"},         {2, "chart"},       {3, "outline"},      {4, "treemap"},
        {5, "text"},        {10, "info"},       {201, "quickStamp"}, {202, "attributePalette"},
        {203, "explorer"},  {207, "lynx"},      {208, "cloud"},      {209, "iris"},
        {211, "inspector"}, {212, "wispmap"},   {213, "wispchart"},  {214, "wispoutline"},
        {215, "wispnote"},  {216, "wispNoter"},
    };
    for (const auto& [kind, name] : named) {
        EXPECT_EQ(ViewFactory::GetKind(kind), name);
        EXPECT_EQ(ViewFactory::TheViewFactory.Get(name), kind) << name;
    }
    // A kind without a name gives an empty string, and an unknown name gives 0 below, so 0 can
    // stand for no kind at all.
    for (int kind : {0, 6, 7, 204, 217, 218})
        EXPECT_EQ(ViewFactory::GetKind(kind), "") << kind;
    // Names are compared exactly.
    for (const char* name : {"Map", "MAP", "wispnoter", "", "map "})
        EXPECT_EQ(ViewFactory::TheViewFactory.Get(std::string(name)), 0) << name;
    // These names differ only in a capital and a final letter, yet they are kinds 216 and 215.
    EXPECT_NE(ViewFactory::TheViewFactory.Get(std::string("wispNoter")),
              ViewFactory::TheViewFactory.Get(std::string("wispnote")));
}

// A document made without a model, whose answer to IsTips a test can switch. That answer decides
// whether text windows come from the tips set.
struct Doc : HypertextDoc {
    bool tips = false;
    Doc() : HypertextDoc(nullptr) {}
    bool IsTips() const override { return tips; }
};

// One run of a maker. Equality compares the note by address, so another note of the same name does
// not match.
struct Made {
    Set set;
    int kind;
    const Node* note;
    bool operator==(const Made&) const = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the records when a
// comparison fails.
void PrintTo(const Made& m, std::ostream* os) {
    *os << "{set " << int(m.set) << ", kind " << m.kind << ", note " << m.note << "}";
}

// A document of concrete notes whose window makers make recording windows and note what
// they made.
class ViewFactories : public ConcreteTest {
protected:
    ViewFactories() {
        larch.SetDocument(&doc);
        // The starting point is that views are allowed, text windows are kept open and notes do
        // not open at once. Tests that need otherwise change the preference themselves.
        prefs->mAllowViews = 1;
        prefs->mKeepWindowsOpen = 1;
        prefs->mOpenTextImmediately = 0;
        for (int kind : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15})
            Register(Set::kBase, kind);
        // The gaps in the lists matter. The application's set has no maker for 1, so a map there
        // must be made as 212, and it has none for 8, so the history has to come from the base
        // set. The base set in turn has no 211 or 212.
        for (int kind : {7, 10, 11, 12, 202, 210, 211, 212, 213, 214, 215})
            Register(Set::kApplication, kind);
        Register(Set::kTips, 5);
    }

    // The makers hold a pointer to this fixture, so they are removed before it goes. The larch
    // lets go of the document because `doc` is a member here and is destroyed before the inherited
    // part of the fixture.
    ~ViewFactories() override {
        for (const auto& [set, kind] : registered)
            WindowMakers::Remove(set, kind);
        for (auto& w : windows)
            doc.Views()->Remove(w.get());
        larch.SetDocument(nullptr);
    }

    void Register(Set set, int kind) {
        registered.emplace_back(set, kind);
        WindowMakers::Register(set, kind, [this, set, kind](Hypertext*, Node* note, HypertextDoc*) {
            // The note is recorded just as the policy passed it, null included, which lets tests
            // see where a policy puts the root or a container in its place.
            made.push_back({set, kind, note});
            return &Open(kind, note);
        });
    }

    // A window already open on the note.
    RecordingWindow& Open(int kind, Node* note, bool palette = false) {
        // Each window has its own allocation, so the reference returned stays good while the
        // vector grows and ends only when `windows` is cleared.
        windows.push_back(std::make_unique<RecordingWindow>(kind, note, palette));
        doc.AddView(windows.back().get());
        return *windows.back();
    }

    FablegroveViews& Base() {
        larch.SetViewPolicy(new FablegroveViews(&larch));
        return Policy();
    }
    // This is read afresh on each call and so follows SetViewPolicy, while a reference kept from
    // an earlier Base() still names the earlier policy. The cast also serves for WispViews, which
    // derives from FablegroveViews.
    FablegroveViews& Policy() { return *dynamic_cast<FablegroveViews*>(larch.ViewMaker()); }
    Node* Selected() const { return larch.Selection()->GetSelectedCell(); }

    // Members are initialised in this order: `prefs` is read from `doc`, and `note` is made inside
    // `container`, so neither pair can be swapped.
    Doc doc;
    Prefs* prefs = doc.GetPreferences();
    Node* container = Make("container");
    Node* note = Make("note", container);
    std::vector<std::pair<Set, int>> registered;
    std::vector<Made> made;
    std::vector<std::unique_ptr<RecordingWindow>> windows;
};

TEST_F(ViewFactories, TheApplicationsModelUsesTheApplicationsSet) {
    EXPECT_NE(dynamic_cast<WispViews*>(larch.ViewMaker()), nullptr);
    Hypertext base(nullptr);
    // A WispViews would pass the next check as well, so this one is needed to tell the two
    // policies apart.
    EXPECT_EQ(dynamic_cast<WispViews*>(base.ViewMaker()), nullptr);
    EXPECT_NE(dynamic_cast<FablegroveViews*>(base.ViewMaker()), nullptr);
}

TEST_F(ViewFactories, TheModelPassesItsViewsOnToTheDocument) {
    RecordingWindow& view = Open(1, note);
    // Open has already listed the view with the document, so the count of one shows that adding it
    // again makes no second entry.
    larch.AddView(&view);
    EXPECT_EQ(doc.CountViews(), 1);
    view.told.clear();
    larch.ValidateViews();
    EXPECT_EQ(view.told, std::vector<std::string>{"validate"});

    // Without a document, adding and recording views quietly do nothing, but validating them
    // raises err_NilPointer.
    Hypertext alone(nullptr);
    alone.AddView(&view);
    alone.RecordViews();
    EXPECT_EQ(alone.GetWindowData()->Count(), 0);
    EXPECT_EQ(ErrorCodeOf([&] { alone.ValidateViews(); }), err_NilPointer);
}

TEST_F(ViewFactories, TheApplicationsSetSwitchesTheMainWindowAndTogglesPalettes) {
    struct Opened {
        int kind;
        bool palette = false;
    };
    // A row opens its windows, asks for one kind and states the outcome. In the first, kind 1 is
    // asked for with a 214 window open: no maker runs, that window is the answer and it receives
    // command 1010. With nothing open, the same request runs the application's maker for 212.
    // Forcing passes over an open map and makes a new window, but still finds an open palette.
    const struct Case {
        const char* what;
        int kind;
        std::vector<Opened> open;
        bool force;
        // The open view answered (its index), -1 for a new window, -2 for none.
        int answer;
        // What was made, each on the note asked for.
        std::vector<std::pair<Set, int>> made;
        // The single command the first window must have received. Zero means it must have received
        // none.
        long command = 0;
    } cases[] = {
        {"map asked of the main window in outline mode", 1, {{214}}, false, 0, {}, 1010},
        {"chart asked of the main window in map mode", 2, {{212}}, false, 0, {}, 1013},
        {"outline asked of the main window in note mode", 214, {{215}}, false, 0, {}, 1009},
        {"text asked of the main window in chart mode", 5, {{213}}, false, 0, {}, 5005},
        {"explorer with no main window", 203, {}, false, -1, {{Set::kApplication, 215}}},
        {"map with no main window", 1, {}, false, -1, {{Set::kApplication, 212}}},
        {"an open map", 1, {{1}}, false, 0, {}},
        {"an open map, forced", 1, {{1}}, true, -1, {{Set::kApplication, 212}}},
        {"an HTML view with none open", 204, {}, false, -2, {}},
        {"a name-only kind", 216, {}, false, -2, {}},
        {"an open palette", 211, {{211, true}}, false, 0, {}},
        {"an open palette, forced", 211, {{211, true}}, true, 0, {}},
        {"the inspector with none open", 211, {}, false, -1, {{Set::kApplication, 211}}},
        {"the update notice", 210, {}, false, -1, {{Set::kApplication, 210}}},
        {"the note info window", 10, {}, false, -1, {{Set::kApplication, 10}}},
        {"the history, from the base set", 8, {}, false, -1, {{Set::kBase, 8}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& w : windows)
            doc.Views()->Remove(w.get());
        windows.clear();
        made.clear();
        for (const auto& o : c.open)
            Open(o.kind, note, o.palette);
        std::vector<Made> expected;
        // The history window, kind 8, is made without a note even though one is passed in the
        // request.
        for (const auto& [set, kind] : c.made)
            expected.push_back({set, kind, kind == 8 ? nullptr : note});

        HypertextView* answer = ViewFactory::Create(&larch, c.kind, note, c.force);
        EXPECT_EQ(made, expected);
        if (c.answer >= 0) {
            EXPECT_EQ(answer, windows[size_t(c.answer)].get());
        } else if (c.answer == -1) {
            // The maker appends its window to the list, so a new window is the last one.
            EXPECT_EQ(answer, windows.back().get());
        } else {
            EXPECT_EQ(answer, nullptr);
        }
        if (c.command) {
            EXPECT_EQ(windows[0]->commands, std::vector<long>{c.command});
        } else if (!windows.empty()) {
            EXPECT_TRUE(windows[0]->commands.empty());
        }
    }
}

TEST_F(ViewFactories, APaletteFoundIsToggled) {
    RecordingWindow& palette = Open(211, note, true);
    ViewFactory::Create(&larch, 211, note, false);
    EXPECT_FALSE(palette.IsVisible());
    // Forcing still finds the palette, so this second request toggles it back into view instead of
    // making another.
    ViewFactory::Create(&larch, 211, note, true);
    EXPECT_TRUE(palette.IsVisible());
}

TEST_F(ViewFactories, TheFindWindowOpensOnTheFirstNote) {
    // A request by name takes the same path: "map" becomes kind 1 and then 212, and the null note
    // reaches the maker unchanged.
    ViewFactory::Create(&larch, "map", nullptr, false);
    ViewFactory::Create(&larch, 7, note, false);
    Base();
    ViewFactory::Create(&larch, 7, note, false);
    // Both sets replace the note asked for with `container`, the first note the fixture makes.
    EXPECT_EQ(made, (std::vector<Made>{{Set::kApplication, 212, nullptr},
                                       {Set::kApplication, 7, container},
                                       {Set::kBase, 7, container}}));
}

TEST_F(ViewFactories, TheBaseSetFindsOrMakesTheKindsItHas) {
    Base();
    RecordingWindow& map = Open(1, note);
    // Selecting another window puts the map behind, so the map being active below proves that
    // finding it brings it forward.
    Open(2, container).Select();
    EXPECT_EQ(larch.ViewFactory(1, note), &map);
    EXPECT_TRUE(map.IsActive());
    // Forcing means nothing to the base set.
    EXPECT_EQ(ViewFactory::Create(&larch, 1, note, true), &map);
    EXPECT_TRUE(made.empty());
    // Kinds 211 and 212 have makers in the application's set only, so null here shows that the
    // base set does not look there. The reverse does happen: the application's set gets its
    // history window from a base maker.
    for (int kind : {0, 6, 16, 201, 211, 212})
        EXPECT_EQ(larch.ViewFactory(kind, note), nullptr) << kind;
    EXPECT_EQ(ViewFactory::Create(&larch, "nonsense", note, false), nullptr);
    EXPECT_TRUE(made.empty());
    larch.ViewFactory(3, note);
    larch.ViewFactory(15, note);
    EXPECT_EQ(made, (std::vector<Made>{{Set::kBase, 3, note}, {Set::kBase, 15, note}}));
}

TEST_F(ViewFactories, AKindWithoutAMakerMakesNoView) {
    WindowMakers::Remove(Set::kApplication, 212);
    // Kind 1 still has a maker in the base set, but the application's set turns the request into
    // 212 and answers null when that maker is gone.
    EXPECT_EQ(ViewFactory::Create(&larch, 1, note, false), nullptr);
    EXPECT_EQ(Policy().Map(note), nullptr);
    EXPECT_TRUE(made.empty());
}

TEST_F(ViewFactories, NamedOperationsAnswerNullWhenViewsAreNotAllowed) {
    FablegroveViews& views = Base();
    prefs->mAllowViews = 0;
    // The calls are wrapped so that one loop can run them after the preference is off. They are
    // given a real note, so a null answer cannot be put down to a missing one.
    const std::vector<std::function<HypertextView*()>> operations = {
        [&] { return views.Map(note); },
        [&] { return views.Chart(note); },
        [&] { return views.Outline(note, true); },
        [&] { return views.Treemap(note); },
        [&] { return views.GetInfo(note); },
        [&] { return views.Roadmap(note); },
        [&] { return views.LinkView(note); },
        [&] { return views.DocInfoView(note); },
        [&] { return views.LocateView(note); },
        [&] { return views.KeywordView(note); },
        [&] { return views.PathView(note); },
        [&] { return views.MapFor(note); },
        [&] { return views.MultiMapFor(note, 0); },
    };
    for (const auto& operation : operations)
        EXPECT_EQ(operation(), nullptr);
    EXPECT_TRUE(made.empty());
    // Opening a note's text does not ask.
    EXPECT_NE(views.TextSpace(note), nullptr);
}

TEST_F(ViewFactories, NamedOperationsTakeTheRootForNoNoteWhereTheyMay) {
    FablegroveViews& views = Base();
    // Roadmap refuses both null and the root, and LinkView refuses null. None of these calls
    // reaches a maker.
    EXPECT_EQ(views.Roadmap(nullptr), nullptr);
    EXPECT_EQ(views.Roadmap(root), nullptr);
    EXPECT_EQ(views.LinkView(nullptr), nullptr);
    EXPECT_TRUE(made.empty());
    // Map and GetInfo put the root in place of null. DocInfoView drops even the note it is given,
    // and LocateView passes null on.
    views.Map(nullptr);
    views.GetInfo(nullptr);
    views.DocInfoView(note);
    views.LocateView(nullptr);
    views.Roadmap(note);
    EXPECT_EQ(made, (std::vector<Made>{{Set::kBase, 1, root},
                                       {Set::kBase, 10, root},
                                       {Set::kBase, 12, nullptr},
                                       {Set::kBase, 13, nullptr},
                                       {Set::kBase, 9, note}}));
}

TEST_F(ViewFactories, OutlineShowsTheWindowWhenAsked) {
    FablegroveViews& views = Base();
    RecordingWindow& outline = Open(3, note);
    // The outline starts hidden, so its visibility afterwards depends on the flag alone. The
    // window is found in either case.
    outline.Hide();
    EXPECT_EQ(views.Outline(note, false), &outline);
    EXPECT_FALSE(outline.IsVisible());
    EXPECT_EQ(views.Outline(note, true), &outline);
    EXPECT_TRUE(outline.IsVisible());
}

TEST_F(ViewFactories, MapForScrollsTheContainersMapUnlessItIsInFront) {
    FablegroveViews& views = Base();
    RecordingWindow& map = Open(1, container);
    // The chart in front is what lets the container's map be found and raised. The map is looked
    // up by the note's parent and then scrolled to the note itself.
    Open(2, container).Select();
    EXPECT_EQ(views.MapFor(note), &map);
    EXPECT_TRUE(map.window->IsTopWindow());
    EXPECT_EQ(map.calls, std::vector<std::string>{"scroll"});
    EXPECT_EQ(map.notes, std::vector<const Node*>{note});
    EXPECT_TRUE(made.empty());

    // Already in front: the application's set opens another map of the container.
    larch.SetViewPolicy(new WispViews(&larch));
    // Cleared so that the last check sees only what the second request does to the old map, which
    // must be nothing.
    map.calls.clear();
    HypertextView* other = Policy().MapFor(note);
    EXPECT_EQ(made, (std::vector<Made>{{Set::kApplication, 212, container}}));
    EXPECT_EQ(other, windows.back().get());
    EXPECT_EQ(windows.back()->told, std::vector<std::string>{"scroll to"});
    EXPECT_EQ(Selected(), note);
    EXPECT_TRUE(map.calls.empty());
}

TEST_F(ViewFactories, MapForTheRootOpensOrFindsAMapOfTheRoot) {
    FablegroveViews& views = Base();
    HypertextView* map = views.MapFor(root);
    EXPECT_EQ(made, (std::vector<Made>{{Set::kBase, 1, root}}));
    // Null stands for the root here, so this call finds the map just made and adds no record.
    EXPECT_EQ(views.MapFor(nullptr), map);
    EXPECT_EQ(made.size(), 1u);
}

TEST_F(ViewFactories, MultiMapForMakesTheMainWindowInTheMode) {
    // Modes 0 to 3 give kinds 214, 213, 212 and 215. Only the map, mode 2, opens on the container,
    // where the note appears among its siblings; the others open on the note. The note ends up
    // selected in each mode.
    const struct {
        int mode;
        int kind;
        bool onContainer;
    } cases[] = {{0, 214, false}, {1, 213, false}, {2, 212, true}, {3, 215, false}};
    for (const auto& c : cases) {
        made.clear();
        for (auto& w : windows)
            doc.Views()->Remove(w.get());
        windows.clear();
        HypertextView* view = Policy().MultiMapFor(note, c.mode);
        EXPECT_EQ(made, (std::vector<Made>{
                            {Set::kApplication, c.kind, c.onContainer ? container : note}}))
            << c.mode;
        EXPECT_EQ(view, windows.back().get());
        EXPECT_EQ(Selected(), note);
    }
    // With the document's list empty there is no main window to find. The null answers below then
    // come from modes outside 0 to 3, and the last call has to make a new window.
    for (auto& w : windows)
        doc.Views()->Remove(w.get());
    made.clear();
    EXPECT_EQ(Policy().MultiMapFor(note, 4), nullptr);
    EXPECT_EQ(Policy().MultiMapFor(note, -1), nullptr);
    EXPECT_TRUE(made.empty());
    // The root's map is on the root itself.
    Policy().MultiMapFor(nullptr, 2);
    EXPECT_EQ(made, (std::vector<Made>{{Set::kApplication, 212, root}}));
}

TEST_F(ViewFactories, MultiMapForFindsAnOpenMainWindow) {
    RecordingWindow& main = Open(213, container);
    Open(1, note).Select();
    // Mode 3 would make a 215 window, but the open main window answers although it is a 213 on the
    // container. It comes to the front and scrolls.
    EXPECT_EQ(Policy().MultiMapFor(note, 3), &main);
    EXPECT_TRUE(main.IsActive());
    EXPECT_EQ(main.calls, std::vector<std::string>{"scroll"});
    EXPECT_TRUE(made.empty());
    // In note mode, on the note itself.
    RecordingWindow& noter = Open(215, note);
    // The first main window leaves the list so that it cannot be found ahead of the 215 window on
    // the note. It is put back afterwards, since the fixture still owns it and takes its windows
    // off the list at the end.
    doc.Views()->Remove(&main);
    EXPECT_EQ(Policy().MultiMapFor(note, 0), &noter);
    doc.Views()->Add(&main);
}

TEST_F(ViewFactories, TextOpensInTheTextWindowAlreadyOpenUnlessWindowsAreKeptOpen) {
    FablegroveViews& views = Base();
    Node* other = Make("other");
    RecordingWindow& text = Open(5, other);
    prefs->mKeepWindowsOpen = 0;
    // With windows not kept open, the text window on `other` is turned to `note` instead of a
    // second one being made.
    EXPECT_EQ(views.TextSpace(note), &text);
    EXPECT_EQ(text.Viewing(), note);
    EXPECT_TRUE(made.empty());

    // The open window now views `note`, so the next request, for `other`, finds no window on that
    // note and makes one.
    prefs->mKeepWindowsOpen = 1;
    // The window is made by the call: its answer is taken before the newest window is read.
    auto* opened = views.TextSpace(other);
    EXPECT_EQ(opened, windows.back().get());
    EXPECT_EQ(made, (std::vector<Made>{{Set::kBase, 5, other}}));
}

TEST_F(ViewFactories, TextOpensInTheExplorerWhenNotesOpenAtOnce) {
    FablegroveViews& views = Base();
    RecordingWindow& explorer = Open(203, container);
    prefs->mOpenTextImmediately = 1;
    EXPECT_EQ(views.CreateTextSpace(&larch, note, &doc), &explorer);
    prefs->mOpenTextImmediately = 0;
    views.CreateTextSpace(&larch, note, &doc);
    // One record for two calls: the first was answered by the explorer, although it was opened on
    // the container, and only the second ran a maker.
    EXPECT_EQ(made, (std::vector<Made>{{Set::kBase, 5, note}}));
}

TEST_F(ViewFactories, TextOfAnAliasIsItsOriginalsAndTheRootHasNone) {
    FablegroveViews& views = Base();
    Node* alias = AliasNode::CreateFor(note);
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(views.CreateTextSpace(&larch, nullptr, &doc), nullptr);
    EXPECT_EQ(views.CreateTextSpace(&larch, root, &doc), nullptr);
    views.CreateTextSpace(&larch, alias, &doc);
    doc.tips = true;
    views.CreateTextSpace(&larch, container, &doc);
    // Two records for four calls: null and the root give none, the alias is recorded as its
    // original, and the last call goes to the tips set because `tips` is on by then.
    EXPECT_EQ(made, (std::vector<Made>{{Set::kBase, 5, note}, {Set::kTips, 5, container}}));
}

// Closes every window, as closing the document would, leaving the window list.
void CloseAll(HypertextDoc& doc, std::vector<std::unique_ptr<RecordingWindow>>& windows) {
    for (auto& w : windows)
        doc.Views()->Remove(w.get());
    windows.clear();
}

TEST_F(ViewFactories, RecordedWindowsReopenClearOfTheMenuBarAtTheirSize) {
    Base();
    RecordingWindow& map = Open(1, container);
    // This puts the map off the left edge and under the menu bar. Restored, its left becomes 0 and
    // its top twice the menu bar height, while the 300 by 200 size and the scroll position are
    // kept.
    map.MoveWindowTo(-30, 5);
    map.ResizeWindowTo(300, 200);
    map.map.scroll = SPoint32{-3, 7};
    RecordingWindow& text = Open(5, note);
    text.MoveWindowTo(120, 80);
    // The find window is open too, but it is not recorded, which is why the count below is 2 and
    // not 3.
    Open(7, container);
    text.Select();
    larch.RecordViews();
    EXPECT_EQ(larch.GetWindowData()->Count(), 2);

    CloseAll(doc, windows);
    // The selection is emptied so that finding `note` selected at the end proves that restoring
    // the active window selected it.
    larch.Selection()->SetSelection(nullptr, false);
    larch.RestoreViews();
    EXPECT_EQ(made, (std::vector<Made>{{Set::kBase, 1, container}, {Set::kBase, 5, note}}));
    ASSERT_EQ(windows.size(), 2u);
    const Rect frame = windows[0]->GetGlobalBounds();
    EXPECT_EQ(frame.top, 2 * GetMBarHeight());
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.right - frame.left, 300);
    EXPECT_EQ(frame.bottom - frame.top, 200);
    EXPECT_EQ(windows[0]->map.scroll.h, -3);
    EXPECT_EQ(windows[0]->map.scroll.v, 7);
    // This frame was already clear of the menu bar, so it comes back exactly where it was
    // recorded.
    EXPECT_EQ(windows[1]->GetGlobalBounds().top, 80);
    EXPECT_EQ(windows[1]->GetGlobalBounds().left, 120);
    EXPECT_TRUE(windows[1]->IsActive());
    EXPECT_EQ(Selected(), note);
}

TEST_F(ViewFactories, RestoringActivatesTheLaterActiveRecordAndSkipsKindsItDoesNotReopen) {
    Base();
    WindowData* data = larch.GetWindowData();
    // Appends a record straight to the window data, as Set at the index Count() adds one. No note
    // is named in it, so its window reopens on the root.
    const auto add = [data](int kind, bool active) {
        FablegroveWinStruct r;
        r.SetWindowType(FablegroveWinStruct::kStructureWindow);
        r.SetViewKind(SInt16(kind));
        r.SetFrame(100, 100, 200, 150);
        r.SetActive(active);
        data->Set(data->Count(), &r);
    };
    add(1, true);
    add(9, false);
    add(2, true);
    add(4, false);
    larch.RestoreViews();
    EXPECT_EQ(made, (std::vector<Made>{
                        {Set::kBase, 1, root}, {Set::kBase, 2, root}, {Set::kBase, 4, root}}));
    // Records 0 and 2 both claim to be active and the later one wins. Kind 9 opened nothing, so
    // index 1 is the window of kind 2.
    EXPECT_TRUE(windows[1]->IsActive());
    // Skipping a record does not drop it: all four remain and the one of kind 9 keeps its place.
    EXPECT_EQ(data->Count(), 4);
    EXPECT_EQ(data->WindowKind(1), 9);
}

TEST_F(ViewFactories, AWindowOfANoteWithALongCreatorReopens) {
    Base();
    note->SetID(4242, "abcdefghijkl");
    Node* other = Make("other");
    other->SetID(77, "abcdefghij");
    Open(2, note);
    larch.RecordViews();
    FablegroveWinStruct r;
    ASSERT_TRUE(larch.GetWindowData()->Get(0, &r));
    // The twelve characters were cut to seven when recorded, so reopening has to match the note by
    // its ID and that beginning of its creator.
    EXPECT_EQ(r.Creator(), "abcdefg");
    // A shorter creator was never cut, so only the note of that very creator is its note.
    r.SetNodeID(77);
    r.SetCreator("abc");
    // The creator of `other` also begins with "abc" and the ID 77 agrees, but three characters is
    // less than the cut length, so a beginning is not enough. This record therefore reopens on the
    // root.
    larch.GetWindowData()->Set(1, &r);

    CloseAll(doc, windows);
    larch.RestoreViews();
    EXPECT_EQ(made, (std::vector<Made>{{Set::kBase, 2, note}, {Set::kBase, 2, root}}));
}

} // namespace
