/*
 * Drives the sound and script drop buttons through a headless display. Synthetic drags are hovered
 * over a button or dropped on it, and the results are read back as icons, titles, broadcasts,
 * beeps and played sounds. The display is a single shared object, so each test resets it before
 * building its buttons. Where a file needs resources, the test writes an empty data file plus an
 * AppleDouble sidecar in a temporary folder, then points a drag at that path.
 */
#include "views/DropButton.h"

#include "platform/CAppleScript.h"
#include "toolbox/sys/Memory.h"

#include "support/ResourceForkBuilder.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/display/Pasteboard.h"
#include "toolbox/framework/LMenu.h"
#include "toolbox/sys/AppleDouble.h"
#include "toolbox/sys/SoundChannel.h"
#include "views/DragFlavors.h"
#include "views/ScriptButton.h"
#include "views/SoundButton.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using testsupport::TempFolder;
using toolbox::HeadlessDisplay;

namespace {

using DragData = toolbox::DragReference;

// What the note window hears from a button.
struct Heard : LListener {
    // The type behind param depends on the message, so it is cast to a Handle only once the
    // message is known to be a dropped sound. The bytes are copied into a string during the call,
    // which keeps them readable after the handle is gone.
    void ListenToMessage(MessageT message, void* param) override {
        messages.push_back(message);
        if (message == SoundButton::msg_SoundDropped)
            sound = HandleToString(*static_cast<Handle*>(param));
    }
    std::vector<MessageT> messages;
    std::string sound;
};

// A drag of one file whose record says it has that type and creator.
DragData FileDragOf(OSType type, OSType creator, const std::string& path = "/tmp/dropped") {
    // The type and creator exist only in the drag's record. Nothing is created at the path, so a
    // test that needs real content has to write the file first.
    HFSFlavor info;
    info.fileType = type;
    info.fileCreator = creator;
    info.fileSpec = FSSpec::FromPath(path);
    DragData drag;
    drag.AddFlavor(drag.AddItem().reference, kFileFlavor, info.Bytes());
    drag.SetFromThisProcess(true);
    return drag;
}

// The sound bytes travel in the drag itself, with no file behind them.
DragData SoundDragOf(const std::string& bytes) {
    DragData drag;
    drag.AddFlavor(drag.AddItem().reference, kSoundFlavor, bytes);
    return drag;
}

} // namespace

TEST(DropButtons, FilesAreAcceptableByTypeCreatorAndEditing) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    SoundButton sound(1, Rect{0, 0, 20, 120}, 3020, 0);
    ScriptButton script(2, Rect{0, 0, 20, 120}, 3024, 0);
    // The creator decides the TEXT rows: ToyS is accepted by the script button and ttxt is not. A
    // record without a type goes to the script button alone, while PICT is refused by both.
    const struct {
        OSType type, creator;
        bool soundTakes, scriptTakes;
    } cases[] = {
        {FourCC("sfil"), FourCC("movr"), true, false},
        {FourCC("osas"), FourCC("ToyS"), false, true},
        {FourCC("TEXT"), FourCC("ToyS"), false, true},
        {FourCC("TEXT"), FourCC("ttxt"), false, false}, // another program's text
        {0, 0, false, true},                            // no type
        {FourCC("PICT"), 0, false, false},
    };
    for (const auto& c : cases) {
        // Both passes use the same row, so sfil must give true and then false on the sound button,
        // while osas must give true twice on the script button.
        for (bool canEdit : {true, false}) {
            sound.CanEdit(canEdit);
            script.CanEdit(canEdit);
            DragData drag = FileDragOf(c.type, c.creator);
            EXPECT_EQ(display.DragOver(sound, drag), c.soundTakes && canEdit) << c.type;
            // The hover is ended before the same drag moves to the other button, so neither button
            // sees a drag that is still over its neighbour.
            display.DragAway();
            // The script button leaves editing to its window.
            EXPECT_EQ(display.DragOver(script, drag), c.scriptTakes) << c.type;
            display.DragAway();
        }
    }
    sound.CanEdit(true);
    // Raw sound data obeys the same editing rule as a sound file.
    DragData dragged = SoundDragOf("snd!");
    EXPECT_TRUE(display.DragOver(sound, dragged));
    display.DragAway();
    sound.CanEdit(false);
    EXPECT_FALSE(display.DragOver(sound, dragged));
    display.DragAway();
    DragData text;
    text.AddFlavor(text.AddItem().reference, kTextFlavor, "words");
    // Editing is switched back on first, so the refusal below comes from the text flavor and not
    // from a locked note.
    sound.CanEdit(true);
    EXPECT_FALSE(display.DropOn(sound, text));
}

TEST(DropButtons, IconsFollowHoverAndWhetherTheNoteHasAFile) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    SoundButton sound(1, Rect{0, 0, 20, 120}, 3020, 0);
    ScriptButton script(2, Rect{0, 0, 20, 120}, 3024, 0);
    sound.CanEdit(true);
    DragData drag = SoundDragOf("snd!");
    DragData file = FileDragOf(0, 0);
    // The hover icon is the normal one plus one, and the pair for a note with a file lies two
    // below the pair without: 502 and 503 against 504 and 505.
    const struct {
        DropButton* button;
        DragData* drag;
        bool has;
        ResIDT normal, hover;
    } cases[] = {
        {&sound, &drag, false, 504, 505},
        {&sound, &drag, true, 502, 503},
        {&script, &file, false, 512, 513},
        {&script, &file, true, 510, 511},
    };
    for (const auto& c : cases) {
        // The two setters belong to different subclasses, so the dynamic cast picks which to call.
        // The static cast in the other branch holds only while the table contains no third kind of
        // button.
        if (auto* s = dynamic_cast<SoundButton*>(c.button))
            s->HasSound(c.has);
        else
            static_cast<ScriptButton*>(c.button)->HasScript(c.has);
        EXPECT_EQ(c.button->GetContentInfo().resID, c.normal);
        EXPECT_TRUE(display.DragOver(*c.button, *c.drag));
        EXPECT_EQ(c.button->GetContentInfo().resID, c.hover);
        display.DragAway();
        // Leaving must restore the icon that fits the note's state. The second row therefore goes
        // 502, 503, 502 and does not fall back to 504.
        EXPECT_EQ(c.button->GetContentInfo().resID, c.normal);
    }
}

TEST(DropButtons, ADroppedSoundIsBroadcastAndPlayedOnce) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    // The history outlives a single test. Without this, a sound played earlier could sit at index
    // 0 and be taken for the dropped one.
    toolbox::SoundChannel::ClearHistory();
    SoundButton sound(1, Rect{0, 0, 20, 120}, 3020, 0);
    sound.CanEdit(true);
    Heard heard;
    sound.AddListener(&heard);
    DragData drag = SoundDragOf("snd!");
    EXPECT_TRUE(display.DropOn(sound, drag));
    // The whole list is compared, so a second message of whatever kind would fail here.
    EXPECT_EQ(heard.messages, std::vector<MessageT>{SoundButton::msg_SoundDropped});
    EXPECT_EQ(heard.sound, "snd!");
    // Stops the test when nothing was played, because the next line indexes the first entry.
    ASSERT_FALSE(toolbox::SoundChannel::History().empty());
    EXPECT_EQ(toolbox::SoundChannel::History()[0].sound, "snd!");
}

TEST(DropButtons, ASoundFileGivesItsFirstSoundResource) {
    TempFolder folder;
    const std::string path = folder.Path() + "/chime";
    std::ofstream(path) << "";
    toolbox::AppleDouble sidecar;
    // Two sounds with ids 2 and 9 and different bytes, so that taking the first can be told from
    // taking the other.
    sidecar.SetResourceFork(testsupport::BuildResourceFork(
        {{{FourCC("snd "), 2}, "first"}, {{FourCC("snd "), 9}, "second"}}));
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(path, sidecar), noErr);

    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    SoundButton sound(1, Rect{0, 0, 20, 120}, 3020, 0);
    sound.CanEdit(true);
    Heard heard;
    sound.AddListener(&heard);
    // The record's type gets the file accepted, while the sound itself has to be read from the
    // sidecar at the path.
    DragData drag = FileDragOf(FourCC("sfil"), 0, path);
    EXPECT_TRUE(display.DropOn(sound, drag));
    EXPECT_EQ(heard.sound, "first");

    // No sound in it: quietly nothing.
    const std::string bare = folder.Path() + "/silent";
    std::ofstream(bare) << "";
    DragData none = FileDragOf(FourCC("sfil"), 0, bare);
    heard.messages.clear();
    // Counted just before the silent file is delivered, so only beeps caused by it matter.
    const size_t beeps = display.Beeps().size();
    EXPECT_TRUE(display.DragOver(sound, none));
    Rect bounds;
    // Acceptance goes by type, so the missing sound shows only on delivery. Item references are
    // asked for by position starting at 1, and this drag has a single item.
    sound.ReceiveDragItem(&none, 0, none.GetItemReference(1), bounds);
    display.DragAway();
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(display.Beeps().size(), beeps);
}

TEST(DropButtons, AScriptThatCannotBeLoadedBeepsAndANarrowButtonKeepsItsTitle) {
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    ScriptButton wide(1, Rect{0, 0, 20, 120}, 3024, 0);
    // Rect lists top, left, bottom, right, so the widths are 120 and 60. The wide button builds
    // its title from the note's state, while the narrow one keeps the text given as its last
    // argument.
    ScriptButton narrow(2, Rect{0, 0, 20, 60}, 3024, 0, "Script");
    wide.HasScript(false);
    narrow.HasScript(false);
    EXPECT_EQ(wide.GetDescriptor(), "Script: (drop script here)");
    EXPECT_EQ(narrow.GetDescriptor(), "Script");
    Heard heard;
    wide.AddListener(&heard);
    // A text script needs a compiler this system lacks.
    TempFolder folder;
    const std::string path = folder.Path() + "/hello.txt";
    std::ofstream(path) << "beep";
    DragData drag = FileDragOf(0, 0, path);
    const size_t beeps = display.Beeps().size();
    Rect bounds;
    wide.ReceiveDragItem(&drag, 0, drag.GetItemReference(1), bounds);
    // One more beep, no broadcast and an unchanged title: a failed load leaves both the listener
    // and the button as they were.
    EXPECT_EQ(display.Beeps().size(), beeps + 1);
    EXPECT_TRUE(heard.messages.empty());
    EXPECT_EQ(wide.GetDescriptor(), "Script: (drop script here)");
}

TEST(DropButtons, ACompiledScriptIsLoadedAndTitledNeverRun) {
    TempFolder folder;
    const std::string path = folder.Path() + "/Greeting";
    // The data file is empty but its name matters, since the title expected below ends in the last
    // part of this path.
    std::ofstream(path) << "";
    toolbox::AppleDouble sidecar;
    FInfo info;
    info.fdType = FourCC("osas");
    sidecar.SetFInfo(info);
    // The resource holds plain text and no real compiled code. Loading it is enough for the title
    // and the broadcast, and neither needs the script to run.
    sidecar.SetResourceFork(testsupport::BuildResourceFork({{{FourCC("scpt"), 128}, "compiled"}}));
    ASSERT_EQ(toolbox::AppleDouble::WriteFor(path, sidecar), noErr);

    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    ScriptButton wide(1, Rect{0, 0, 20, 120}, 3024, 0);
    ScriptButton narrow(2, Rect{0, 0, 20, 60}, 3024, 0, "Script");
    // The message offers ownership: param points at a unique_ptr, and a listener claims the script
    // by moving out of it. Only the wide button gets this listener.
    struct Taker : LListener {
        void ListenToMessage(MessageT message, void* param) override {
            if (message == ScriptButton::msg_ScriptDropped)
                script = std::move(*static_cast<std::unique_ptr<CAppleScript>*>(param));
        }
        std::unique_ptr<CAppleScript> script;
    } taker;
    wide.AddListener(&taker);
    DragData drag = FileDragOf(FourCC("osas"), 0, path);
    EXPECT_TRUE(display.DropOn(wide, drag));
    ASSERT_TRUE(taker.script);
    EXPECT_EQ(wide.GetDescriptor(), "Script: Greeting");
    EXPECT_TRUE(display.DropOn(narrow, drag)); // nobody takes it: freed
    EXPECT_EQ(narrow.GetDescriptor(), "Script");
}

TEST(DropButtons, MenusFollowTheNoteAndTheClipboard) {
    LoadApplicationResourcesForTests();
    HeadlessDisplay& display = HeadlessDisplay::Get();
    display.Reset();
    SoundButton sound(1, Rect{0, 0, 20, 120}, 3020, 502);
    // Looks the item up on each call, so it reports the state left by the latest click.
    auto enabled = [&sound](SInt16 item) { return sound.GetMenu()->GetItem(item)->enabled; };
    sound.HasSound(false);
    sound.CanEdit(false);
    // The choice has to be queued before the click that opens the menu.
    display.QueuePopUpChoice(0);
    sound.SimulateHotSpotClick();
    EXPECT_FALSE(enabled(1));
    EXPECT_FALSE(enabled(5)); // nothing to paste
    EXPECT_FALSE(enabled(8));
    sound.HasSound(true);
    sound.CanEdit(true);
    // Three things have changed since the first click: the note has a sound, it can be edited, and
    // the clipboard holds sound data.
    display.GetPasteboard()->PutFlavor(FourCC("snd "), "snd!");
    display.QueuePopUpChoice(1);
    sound.SimulateHotSpotClick();
    EXPECT_TRUE(enabled(1));
    EXPECT_TRUE(enabled(5));
    EXPECT_TRUE(enabled(6));
    EXPECT_TRUE(enabled(8));
    EXPECT_EQ(sound.GetValue(), 0); // no item stays chosen
}
