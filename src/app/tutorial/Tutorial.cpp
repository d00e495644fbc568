/*
 * Plays a tutorial file by driving the program through its own commands: the children of the XML
 * root are the scenes, and each step of a scene becomes a menu choice, a key press, an action
 * posted to a note or a move of a window. NewDocument sets the document, hypertext and map view
 * that the steps on notes work on; without them such steps do nothing or warn. The object owns
 * itself: the end of its window or its map view leads to Destroy, which waits while a scene is
 * running, because steps can handle events and so bring that end about.
 */
#include "app/tutorial/Tutorial.h"

#include "actions/AdornmentSpec.h"
#include "actions/BundleMoveAction.h"
#include "actions/CreateLinkAction.h"
#include "actions/MakeNoteAction.h"
#include "actions/NodeCreateAction.h"
#include "app/AnimationPath.h"
#include "app/LarchApp.h"
#include "app/tutorial/TutorialWindow.h"
#include "document/DocumentTrust.h"
#include "document/HypertextDoc.h"
#include "foundation/ArgList.h"
#include "foundation/SFile.h"
#include "foundation/STime.h"
#include "foundation/UnicodeString.h"
#include "foundation/Version.h"
#include "foundation/XMLItem.h"
#include "foundation/XMLReader.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/ViewFactory.h"
#include "hypertext/Views.h"
#include "model/LinkRecord.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/PDialog.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/UCursor.h"
#include "toolbox/sys/Clock.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

// What an application's event attachments are offered before an event is dispatched.
constexpr MessageT msg_Event = 810;
constexpr CommandT cmd_OpenText = 1008;
constexpr char kReturn = 13;
constexpr char kDownArrow = 31;
constexpr char kUpArrow = 30;
constexpr char kBackslash = '\\';
constexpr const char* kAdornmentNameColor = "white";

// Without a hypertext or a selection the result is an empty vector, so callers need only test for
// empty.
NodeVector SelectedNotes(Hypertext* hypertext) {
    SelectionPolicy* selection = hypertext ? hypertext->Selection() : nullptr;
    return selection ? selection->GetSelectedCells() : NodeVector();
}

} // namespace

// Making and ending.

Tutorial::Tutorial(const std::string& name, LarchApp* application)
    : LCommander(application), mApplication(application), mName(name) {}

Tutorial::~Tutorial() {
    // Closing the window can call back into Close and ListenToMessage. mDying keeps them from
    // destroying the object a second time, and clearing mWindow first makes Close return at its
    // first test.
    mDying = true;
    if (TutorialWindow* window = mWindow) {
        mWindow = nullptr;
        window->DoClose();
    }
    mReader.reset();
}

Tutorial* Tutorial::Create(const std::string& name, LarchApp* application) {
    FSSpec spec;
    // The object comes before its file specifier because MakeSpecifierFor is a virtual member. No
    // caller has to delete it: Destroy does.
    auto* tutorial = new Tutorial(name, application);
    tutorial->MakeSpecifierFor(name, spec);
    SFile file(spec);
    tutorial->Initialize(file);
    return tutorial;
}

Tutorial* Tutorial::Create(SFile& file, LarchApp* application) {
    auto* tutorial = new Tutorial(file.UnicodeName(), application);
    tutorial->Initialize(file);
    return tutorial;
}

bool Tutorial::IsTutorialFile(SFile& file) {
    return file.Exists() && !file.IsDirectory() && XMLReader().ProbeXML(file) == "tutorial";
}

void Tutorial::MakeSpecifierFor(const std::string& name, FSSpec& spec) const {
    // The name "tour" gives ":tutorials:tour.tut", a path relative to the application.
    spec = SFile::FromApplication(":tutorials:" + name + ".tut").GetSpecifier();
}

void Tutorial::Initialize(SFile& file) {
    mFile = std::make_unique<SFile>(file);
    mReader = std::make_unique<XMLReader>();
    try {
        // A missing file, a failed parse and an exception all end in Reset, so a bad file does not
        // stop the window from opening. If the root is then null, no scene is set and NextScene
        // closes the window.
        if (!file.Exists() || !mReader->Parse(file))
            mReader->Reset();
    } catch (...) {
        mReader->Reset();
    }
    mRoot = mReader->GetRoot();
    try {
        mWindow = TutorialWindow::Create(kWindowID, this);
    } catch (...) {
        // Create has not yet returned the pointer, so the object must delete itself before it
        // passes the exception on.
        delete this;
        throw;
    }
    if (mRoot)
        SetScene(mRoot->Son());
}

void Tutorial::Close(TutorialWindow* window) {
    if (window != mWindow)
        return;
    mWindow = nullptr;
    if (!mDying)
        Destroy();
}

void Tutorial::Destroy() {
    if (mSceneDepth > 0) {
        // Inside a scene: its loop still reads this object.
        mDying = true;
        // SetScene reads this flag as it returns and deletes the object at depth 0. Until then
        // mDying makes Alive false, which stops DoScene before its next step.
        mDestroyWhenDone = true;
        return;
    }
    delete this;
}

Hypertext* Tutorial::GetHypertext() const { return mHypertext; }

void Tutorial::ListenToMessage(MessageT message, void* ioParam) {
    if (message == msg_Next) {
        NextScene();
        return;
    }
    // The dying view is only compared by address. mView is cleared before Destroy, since a running
    // scene may go on for a while and its steps test mView.
    if (message == HypertextView::kWindowDying && ioParam != nullptr && ioParam == mView) {
        mView = nullptr;
        if (!mDying)
            Destroy();
    }
}

// Scenes.

void Tutorial::SetScene(const XMLItem* scene) {
    if (!mWindow)
        return;
    // Next stays off while the scene runs: typing handles events, and a press then would start
    // another scene inside this one.
    mWindow->EnableNextButton(false);
    if (scene == mScene)
        return;
    mScene = scene;
    if (!scene)
        return;
    // Scenes nest when DoRequires moves on by itself: the depth goes from 1 to 2 for the following
    // scene, then back to 1 and 0. The catch below keeps the count right when a step throws.
    ++mSceneDepth;
    try {
        if (scene->Is("scene"))
            DoScene();
        else if (scene->Is("requires"))
            DoRequires();
    } catch (...) {
        --mSceneDepth;
        if (mDestroyWhenDone && mSceneDepth == 0)
            delete this;
        throw;
    }
    --mSceneDepth;
    if (mDestroyWhenDone) {
        // Only the outermost call may delete, because the inner ones return into code that still
        // uses the object. After the delete no member may be touched, hence the return.
        if (mSceneDepth == 0)
            delete this;
        return;
    }
    if (!mDying && mWindow)
        mWindow->EnableNextButton(true);
}

void Tutorial::NextScene() {
    // No scene is current when the file gave none or when DoRequires turned the version down.
    // Closing the window can delete this object, so nothing follows it but the return.
    if (!mScene) {
        // The window's end ends the tutorial.
        if (mWindow)
            mWindow->DoClose();
        return;
    }
    if (mWindow && mScene->Brother())
        SetScene(mScene->Brother());
}

void Tutorial::DoScene() {
    const XMLItem* scene = mScene;
    // Alive is asked again before each step, because the one before it may have handled events
    // that closed the window or the map view.
    for (XMLItem* step = scene->Son(); step && Alive(); step = step->Brother())
        DoStep(*step);
}

void Tutorial::DoStep(const XMLItem& step) {
    // What the step makes or opens is as trusted as the tutorial file: its code waits for
    // the user's word unless the tutorial ships with the program.
    const DocumentTrust::StOrigin origin(mFile ? *mFile : SFile());
    const std::string& kind = step.Kind();
    if (kind == "text") {
        mWindow->Tell(step.Text());
    } else if (kind == "closeAll") {
        CloseAllDocuments();
    } else if (kind == "new") {
        NewDocument();
    } else if (kind == "type") {
        // Key presses carry one byte each, so the UTF-8 text is turned into Mac Roman first.
        Type(UnicodeString::MacRomanFromUTF8(step.Get("text")));
    } else if (kind == "menu") {
        MenuChoice(step.Get("command"));
    } else if (kind == "return") {
        Type(kReturn);
    } else if (kind == "downArrow") {
        Type(kDownArrow);
    } else if (kind == "upArrow") {
        Type(kUpArrow);
    } else if (kind == "note") {
        CreateNote(step.Get("name"), mHypertext ? mHypertext->Root() : nullptr, step.GetDouble("x"),
                   step.GetDouble("y"));
    } else if (kind == "wait") {
        const long seconds = step.GetLong("time");
        // A negative time must become 0 before the cast, which would turn -1 into an enormous
        // wait.
        Wait(seconds > 0 ? static_cast<unsigned long>(seconds) : 0);
    } else if (kind == "select") {
        Select(step.Get("name"));
    } else if (kind == "set") {
        SetAttribute(step.Get("attribute"), step.Get("value"));
    } else if (kind == "resize") {
        Resize(step.GetDouble("wide"), step.GetDouble("high"));
    } else if (kind == "moveTo") {
        MoveSelectionInside(step.Get("name"), step.GetDouble("x"), step.GetDouble("y"));
    } else if (kind == "tutorialWindow") {
        MoveTutorialWindowTo(step.GetLong("x"), step.GetLong("y"));
    } else if (kind == "tool") {
        UseTool(&step);
    } else if (kind == "link") {
        Link(&step);
    } else if (kind == "adornment") {
        CreateAdornment(&step);
    } else if (kind == "textSpace") {
        TextSpace();
    } else {
        // An unknown element is reported by name and the scene goes on with its next step.
        warn(UnicodeString::MacRomanFromUTF8(kind));
    }
}

// "2.5" is read as "2 5" and gives 2, 5, 0. Reading stops at the first bad part, so "3.x.1" gives
// 3, 0, 0.
std::vector<long> Tutorial::RequiredVersion(const std::string& text) {
    std::string spaced = text;
    for (char& c : spaced)
        if (c == '.')
            c = ' ';
    std::istringstream in(spaced);
    std::vector<long> parts(3, 0);
    for (long& part : parts)
        if (!(in >> part)) {
            // Set outright because a number too large for a long leaves the largest long here, not
            // 0.
            part = 0;
            break;
        }
    return parts;
}

void Tutorial::DoRequires() {
    const std::vector<long> required = RequiredVersion(mScene->Get("version"));
    const VersionResource own(1);
    const long have[] = {own.Major(), own.Minor(), own.Fix()};
    if (Version::CompareParts(have, required.data(), 3) >= 0) {
        // The requirement is met, an equal version included, so the following scene plays at once,
        // without a press of Next.
        NextScene();
        return;
    }
    for (XMLItem* text = mScene->First("text"); text && mWindow; text = text->Next("text"))
        mWindow->Tell(text->Text());
    // With no current scene, the next press of Next closes the window and the later scenes stay
    // out of reach.
    mScene = nullptr;
}

// Steps.

void Tutorial::CloseAllDocuments() {
    // The loop runs over a copy, since a closing document leaves the application's own list.
    for (LCommander* sub : std::vector<LCommander*>(mApplication->GetSubCommanders())) {
        // A document closing may take others with it; only those still here are asked.
        const auto& now = mApplication->GetSubCommanders();
        if (std::find(now.begin(), now.end(), sub) == now.end())
            continue;
        // The document the tutorial itself made is spared.
        if (auto* doc = dynamic_cast<LDocument*>(sub); doc && doc != mDocument)
            doc->AttemptClose(true);
    }
}

void Tutorial::MenuChoice(const std::string& name) {
    LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
    if (bar) {
        for (LMenu* menu : std::vector<LMenu*>(bar->GetMenus())) {
            ThrowIfNil_(menu);
            // Menu items count from 1. The first item with exactly this text wins, in the order of
            // the menus in the bar.
            for (SInt16 i = 1; i <= menu->CountItems(); ++i) {
                if (menu->GetItem(i)->text != name)
                    continue;
                ProcessCommand(
                    LApplication::ItemCommand(menu->GetMenuID(), i, menu->CommandFromIndex(i)));
                LWindow* front = LWindow::FetchTopRegular();
                if (front && !front->IsActive())
                    front->Activate();
                return;
            }
        }
    }
    warn(kMenuWarning + UnicodeString::MacRomanFromUTF8(name));
}

std::string Tutorial::Keys(const std::string& text) {
    std::string keys;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != kBackslash) {
            keys += text[i];
            continue;
        }
        // Only "r" is special after a backslash: a backslash before "n" types a plain "n", and two
        // backslashes type one.
        if (++i == text.size())
            break; // nothing follows it
        keys += text[i] == 'r' ? kReturn : text[i];
    }
    return keys;
}

void Tutorial::Type(const std::string& text) {
    const std::string keys = Keys(text);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // With a pace of 5, events are handled before the 5th, 10th and 15th key. One of them may
        // end the tutorial, so mDying is tested before the key is sent.
        if ((i + 1) % kTypingPace == 0) {
            mApplication->ProcessNextEvent();
            if (mDying)
                return;
        }
        Type(keys[i]);
        if (mDying)
            return;
    }
}

void Tutorial::Type(char key) {
    EventRecord event;
    event.what = keyDown;
    // The cast keeps a Mac Roman character above 127 from being sign-extended into the message's
    // upper bits.
    event.message = UInt8(key);
    event.modifiers = 0;
    event.when = TickCount();
    // An attachment that answers false has dealt with the key itself, so it is not dispatched as
    // well.
    if (mApplication->ExecuteAttachments(msg_Event, &event))
        mApplication->DispatchEvent(event);
    // The screen works a menu's items out as it opens it: bringing the menus up to date is
    // taking the pending update as done.
    if (mApplication->IsOnDuty() && LCommander::sUpdateCommandStatus)
        LCommander::sUpdateCommandStatus = false;
}

void Tutorial::NewDocument() {
    MenuChoice("New");
    HypertextDoc* document = nullptr;
    // The last HypertextDoc in the list is taken as the new one, which counts on new documents
    // joining at the end.
    for (LCommander* sub : mApplication->GetSubCommanders())
        if (auto* doc = dynamic_cast<HypertextDoc*>(sub))
            document = doc;
    if (!document)
        return;
    mDocument = document;
    mHypertext = document->GetHypertext();
    if (HypertextView* palette = document->FindView(Views::kAttributePalette, nullptr))
        palette->DoClose();
    // Looked up before the map is made, so that the document's earlier view can be told from the
    // new one and closed.
    HypertextView* remembered = document->FindView();
    HypertextView* view = ViewFactory::Create(mHypertext, Views::kMap,
                                              mHypertext ? mHypertext->Root() : nullptr, false);
    if (view)
        view->MoveWindowTo(kMapLeft, kMapTop);
    // An edition whose map is a mode of its one main window hands that window back.
    if (remembered && remembered != view)
        remembered->DoClose();
    if (!view)
        return;
    view->Select();
    mView = view;
    // The two listen to each other: the view's end reaches ListenToMessage, and the note tool
    // message of UseTool reaches the view.
    view->AddListener(this);
    AddListener(view);
    view->Select();
    if (!view->IsOnDuty())
        LCommander::SwitchTarget(view);
}

double Tutorial::TourTop() {
    // Measured once: later calls must not count the tour's own notes, or each new note would be
    // pushed further down.
    if (mTourTop >= 0)
        return mTourTop;
    mTourTop = 0;
    if (Node* root = mHypertext ? mHypertext->Root() : nullptr) {
        bool any = false;
        double bottom = 0;
        for (Node* note : root->Children()) {
            double x = 0, y = 0;
            note->GetPosition(x, y);
            // Notes at y 1 with height 3 and y 5 with height 2 end at 4 and 7, so the tour begins
            // at 8. The flag lets the first note set the value even below 0: a lone note ending at
            // -3 gives 0, not 1.
            bottom = any ? std::max(bottom, y + note->GetHeight()) : y + note->GetHeight();
            any = true;
        }
        if (any)
            mTourTop = std::max(0.0, bottom + 1);
    }
    return mTourTop;
}

void Tutorial::CreateNote(const std::string& name, Node* container, double x, double y) {
    if (!container)
        return;
    // Only notes placed directly in the root are shifted: with a top of 8, a step's y of 2 becomes
    // 10.
    if (mHypertext && container == mHypertext->Root())
        y += TourTop();
    auto* action = new NodeCreateAction(name, container, x, y, mView);
    if (mView)
        mView->PostAction(action);
    else
        container->PostAction(action);
}

void Tutorial::Wait(unsigned long seconds) const {
    UCursor::SetThemeCursor(kThemeWatchCursor);
    // SlowDown counts in ticks of a sixtieth of a second, so 3 seconds are 180.
    STime::SlowDown(seconds * 60);
}

Node* Tutorial::Named(const std::string& name) const {
    return mHypertext ? mHypertext->FindNodeNamed(name) : nullptr;
}

void Tutorial::Select(const std::string& names) {
    const ArgList list(names, ';');
    // In "a;b" the first name replaces the selection and the second is added to it.
    for (int i = 0; i < list.size(); ++i)
        DoSelect(list.at(i), i > 0);
}

void Tutorial::DoSelect(const std::string& name, bool extend) {
    Node* note = Named(name);
    if (!note)
        return;
    note->Select(extend);
    // Only the first name scrolls the map, so a longer list does not carry the view away from it.
    if (!extend && mView)
        mView->GetMapPolicy()->ScrollTo(note);
}

void Tutorial::SetAttribute(const std::string& attribute, const std::string& value) {
    const NodeVector selected = SelectedNotes(mHypertext);
    // Every note gets its value before any change is reported, so whoever hears the first report
    // finds the whole selection up to date.
    for (int i = 0; i < selected.size(); ++i)
        selected[i]->Set(attribute, value);
    for (int i = 0; i < selected.size(); ++i)
        selected[i]->Changed(kSetChange);
}

void Tutorial::Resize(double wide, double high) {
    const NodeVector selected = SelectedNotes(mHypertext);
    if (selected.empty())
        return;
    // Only the first selected note is resized, with one report after both sizes are set.
    Node* note = selected[0];
    note->SetDouble("Height", high);
    note->SetDouble("Width", wide);
    note->Changed(kSizeChange);
}

void Tutorial::MoveSelectionTo(double x, double y) {
    const NodeVector selected = SelectedNotes(mHypertext);
    if (selected.empty())
        return;
    Node* leader = selected[0];
    double fromX = 0, fromY = 0;
    leader->GetPosition(fromX, fromY);
    AnimationPath path(fromX, fromY, x, y, kMoveSteps);
    path.Accelerate(kAcceleration);
    for (int i = 0; i < kMoveSteps; ++i) {
        // Father and elder brother are the leader's present ones, so each step changes the place
        // on the map and not the place in the outline.
        leader->PostAction(new BundleMoveAction(leader, selected, leader->Father(),
                                                leader->ElderBrother(), path.X(i), path.Y(i)));
        STime::SlowDown(1);
        if (mView) {
            // No events are handled during the glide, so each step has to be drawn here to be
            // seen.
            mView->UpdatePort();
            mView->FlushPortBuffer();
        }
    }
}

void Tutorial::MoveSelectionInside(const std::string& name, double x, double y) {
    Node* place = Named(name);
    if (!place) {
        warn(kPlaceWarning + UnicodeString::MacRomanFromUTF8(name));
        return;
    }
    const NodeVector selected = SelectedNotes(mHypertext);
    if (selected.empty())
        return;
    double placeX = 0, placeY = 0;
    place->GetPosition(placeX, placeY);
    // The glide ends at the middle of the place: one at 10, 4 that is 6 wide and 4 high gives 13,
    // 6.
    MoveSelectionTo(placeX + place->GetWidth() / 2, placeY + place->GetHeight() / 2);
    Node* leader = selected[0];
    // Only this move changes the container: the selection goes in after the place's last child, at
    // the step's x and y.
    leader->PostAction(new BundleMoveAction(leader, selected, place, place->YoungestSon(), x, y));
    if (mView)
        mView->GetMapPolicy()->ScrollTo(place);
}

void Tutorial::MoveTutorialWindowTo(long x, long y) {
    if (!mWindow)
        return;
    const Rect bounds = mWindow->GetGlobalBounds();
    AnimationPath path(bounds.left, bounds.top, double(x), double(y), kGlideSteps);
    path.Accelerate(kAcceleration);
    for (int i = 0; i < kGlideSteps && mWindow; ++i) {
        // Rounded to the nearest whole pixel, since window positions are integers: 10.6 becomes
        // 11.
        mWindow->MoveWindowTo(SInt16(std::lround(path.X(i))), SInt16(std::lround(path.Y(i))));
        STime::SlowDown(2);
    }
}

void Tutorial::UseTool(const XMLItem* step) {
    // Types other than "note" do nothing. NewDocument made the map view a listener, so a "new"
    // step has to come first for it to hear this.
    if (step->Get("type") == "note")
        BroadcastMessage(msg_NoteTool);
}

void Tutorial::Link(const XMLItem* step) {
    Node* from = Named(step->Get("from"));
    Node* to = Named(step->Get("to"));
    if (!from || !to) {
        // A link needs both its ends.
        const std::string missing = from ? step->Get("to") : step->Get("from");
        warn(kPlaceWarning + UnicodeString::MacRomanFromUTF8(missing));
        return;
    }
    LinkRecord record;
    record.mSource = from;
    record.mDest = to;
    record.mName = step->Get("type");
    from->PostAction(new CreateLinkAction(record));
}

void Tutorial::CreateAdornment(const XMLItem* step) {
    // The adornment goes into the container the map shows, which need not be the root.
    Node* container = mView ? mView->GetParentNode() : nullptr;
    if (!container)
        return;
    AdornmentSpec sheet;
    sheet.SetColor(step->Get("color"));
    sheet.SetName(step->Get("name"));
    sheet.SetNameColor(kAdornmentNameColor);
    container->PostAction(new MakeAdornmentAction(
        sheet, container, container->Son(), step->GetDouble("x"), step->GetDouble("y"),
        step->GetDouble("width"), step->GetDouble("height")));
}

void Tutorial::TextSpace() {
    if (!mDocument || !mHypertext)
        return;
    // With nothing selected, the root's last child is selected, and the selection is then read
    // again below.
    if (SelectedNotes(mHypertext).empty())
        if (Node* last = mHypertext->Root() ? mHypertext->Root()->YoungestSon() : nullptr)
            last->Select(false);
    const NodeVector selected = SelectedNotes(mHypertext);
    HypertextView* main = mDocument->FindView();
    if (!main || selected.empty())
        return;
    main->ObeyCommand(cmd_OpenText, selected[0]);
    // Looked up only after the command, which is what opens the text view; if there is none,
    // nothing is brought forward.
    if (HypertextView* text = mDocument->FindView(Views::kText, nullptr)) {
        text->Select();
        text->Activate();
    }
}
