#pragma once
// The tutorial: a file of scenes that drive the program as a user would (a new document,
// notes, links, adornments, selections, moves, attributes, menu choices, typing) while the
// tutorial window explains each one; Next in that window plays the next scene.

#include "toolbox/framework/LBroadcaster.h"
#include "toolbox/framework/LCommander.h"

#include <memory>
#include <string>
#include <vector>

class Hypertext;
class HypertextDoc;
class HypertextView;
class LarchApp;
class Node;
class SFile;
class TutorialWindow;
class XMLItem;
class XMLReader;
struct FSSpec;

class Tutorial : public LCommander, public LListener, public LBroadcaster {
public:
    static constexpr ResIDT kWindowID = 246;
    // The window's Next button.
    static constexpr MessageT msg_Next = 10;
    // Heard by the tutorial's map view: make a note as its note tool does.
    static constexpr MessageT msg_NoteTool = 1022;
    // The flags a "set" and a "resize" report their change with.
    static constexpr unsigned long kSetChange = 0x201;
    static constexpr unsigned long kSizeChange = 0x200;
    // Where the tutorial's map window goes, in global coordinates.
    static constexpr SInt16 kMapLeft = 4;
    static constexpr SInt16 kMapTop = 42;
    static constexpr int kMoveSteps = 20;
    static constexpr int kGlideSteps = 25;
    static constexpr double kAcceleration = 200;
    // Typing lets the program handle an event before every this many characters.
    static constexpr std::size_t kTypingPace = 5;
    static constexpr const char* kMenuWarning = "unrecognized menu command ";
    static constexpr const char* kPlaceWarning = "No place named ";

    // The tutorial ":tutorials:<name>.tut" beside the program, started; it lives until its
    // window closes, its map view goes or the program ends.
    static Tutorial* Create(const std::string& name, LarchApp* application);
    // The same for a file; the tutorial is named after it.
    static Tutorial* Create(SFile& file, LarchApp* application);
    // XML whose root element is "tutorial".
    static bool IsTutorialFile(SFile& file);

    // The characters a "type" text presses: a backslash takes the character after it, with
    // "\r" a carriage return; a backslash at the very end presses nothing.
    static std::string Keys(const std::string& text);
    // Major, minor and release of a "requires" version; a missing or unreadable part is 0.
    static std::vector<long> RequiredVersion(const std::string& text);

    ~Tutorial() override;

    // The window tells of its destruction.
    virtual void Close(TutorialWindow* window);
    virtual Hypertext* GetHypertext() const;
    virtual void CloseAllDocuments();
    virtual void MenuChoice(const std::string& name);
    virtual void Type(const std::string& text);
    virtual void Type(char key);
    virtual void NewDocument();
    virtual void CreateNote(const std::string& name, Node* container, double x, double y);
    virtual void Wait(unsigned long seconds) const;
    virtual void Select(const std::string& names);
    virtual void DoSelect(const std::string& name, bool extend);
    virtual void Resize(double wide, double high);
    virtual void MoveSelectionInside(const std::string& name, double x, double y);
    virtual void MoveSelectionTo(double x, double y);
    virtual void MoveTutorialWindowTo(long x, long y);
    virtual void UseTool(const XMLItem* step);
    virtual void Link(const XMLItem* step);
    virtual void CreateAdornment(const XMLItem* step);
    virtual void TextSpace();
    virtual void SetScene(const XMLItem* scene);
    virtual void NextScene();
    virtual void DoScene();
    virtual void DoRequires();
    virtual void SetAttribute(const std::string& attribute, const std::string& value);
    virtual void MakeSpecifierFor(const std::string& name, FSSpec& spec) const;

    // Next, and the end of the tutorial's map view.
    void ListenToMessage(MessageT message, void* ioParam) override;

    TutorialWindow* GetWindow() const { return mWindow; }
    HypertextDoc* GetDocument() const { return mDocument; }
    HypertextView* GetView() const { return mView; }
    const XMLItem* GetScene() const { return mScene; }
    const std::string& GetName() const { return mName; }
    bool IsDying() const { return mDying; }

protected:
    Tutorial(const std::string& name, LarchApp* application);
    virtual void Initialize(SFile& file);

private:
    // One step of a scene.
    void DoStep(const XMLItem& step);
    // Whether the tutorial may go on: neither ending nor without its window.
    bool Alive() const { return !mDying && mWindow != nullptr; }
    // Ends the tutorial now, or once the scene that runs has returned.
    void Destroy();
    Node* Named(const std::string& name) const;
    // How far down the map the tour's own notes begin: below the notes the document had when
    // the tour first placed one (its prototypes and inbox), so that none lies on another.
    double TourTop();

    TutorialWindow* mWindow = nullptr; // owned; the framework's window list holds it too
    HypertextDoc* mDocument = nullptr; // the application's
    Hypertext* mHypertext = nullptr;
    LarchApp* mApplication;
    std::unique_ptr<XMLReader> mReader;
    // The tutorial file, whose trust the documents its steps make take.
    std::unique_ptr<SFile> mFile;
    const XMLItem* mScene = nullptr;
    const XMLItem* mRoot = nullptr;
    std::string mName;
    bool mDying = false;
    HypertextView* mView = nullptr; // not owned
    // Scenes running now, one inside another when a met requirement moves on; a tutorial
    // that must end meanwhile ends once the outermost has returned.
    int mSceneDepth = 0;
    bool mDestroyWhenDone = false;
    double mTourTop = -1; // not yet measured
};
