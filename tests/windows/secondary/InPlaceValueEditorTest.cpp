// The in-place value editor: its face by the attribute's type, the text it reads back whole,
// the colour its swatch shows and the one picked on it, the one message a change sends inside
// one change batch, the browser button, and the key-attributes table it fills.

#include "windows/secondary/InPlaceValueFixture.h"

#include "foundation/ArgList.h"
#include "support/RecordingLauncher.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LControl.h"
#include "toolbox/framework/LInPlaceEditField.h"
#include "toolbox/gfx/Canvas.h"
#include "toolbox/gfx/QuickDraw.h"
#include "windows/secondary/PInPlaceHostView.h"
#include "windows/text/AttributeListTable.h"

#include <optional>
#include <vector>

namespace {

// What the editor's owner hears: the editor and whether a change batch was open.
struct HeardChanges : LListener {
    const Node* note = nullptr;
    std::vector<InPlaceValueEditor*> editors;
    std::vector<bool> batched;
    void ListenToMessage(MessageT message, void* param) override {
        if (message != msg_ValueChanged)
            return;
        editors.push_back(static_cast<InPlaceValueEditor*>(param));
        batched.push_back(note->GetChangeHolder()->AccumulatingChanges());
    }
};

SMouseDownEvent PressAt(const LPane& pane, SInt16 h, SInt16 v, UInt16 modifiers = 0) {
    Rect frame;
    pane.CalcLocalFrameRect(frame);
    SMouseDownEvent e;
    e.whereLocal = Point{SInt16(frame.top + v), SInt16(frame.left + h)};
    e.wherePort = e.whereLocal;
    e.macEvent.what = mouseDown;
    e.macEvent.modifiers = modifiers;
    return e;
}

using InPlaceEditorTest = InPlaceValueTest;

TEST_F(InPlaceEditorTest, TheFaceFollowsTheType) {
    struct Case {
        const char* attribute;
        std::string value;
        bool box;             // the check box shows
        bool button;          // the browser button shows
        SInt16 hostLeft;      // -1: the host is hidden
        std::string readBack; // Get
    };
    const std::string lodz = "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x9D\xB1\xE4\xBA\xAC";
    const Case cases[] = {
        {"Done", "true", true, false, -1, "true"},
        {"Done", "false", true, false, -1, "false"},
        {"Site", "https://example.org", false, true, 24, "https://example.org"},
        {"Hue", "#00ff00", false, false, 20, "#00ff00"},
        {"Motto", lodz, false, false, 0, lodz},
        {"Size", "3.5", false, false, 0, "3.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + " " + c.value);
        note->Set(c.attribute, c.value);
        InPlaceValueEditor* editor = EditorFor(c.attribute);
        EXPECT_EQ(editor->GetCheckBox()->IsShown(), c.box);
        EXPECT_EQ(editor->GetBrowserButton()->IsShown(), c.button);
        EXPECT_EQ(editor->HasTextPane(), c.hostLeft >= 0);
        if (c.hostLeft >= 0) {
            const Rect host = editor->GetHost()->GetFrame();
            EXPECT_EQ(host.left, c.hostLeft);
            EXPECT_EQ(host.right, 200);
            EXPECT_EQ(host.bottom - host.top, 18);
        }
        EXPECT_EQ(editor->Get(), c.readBack);
        container->RemoveSubPane(editor);
    }
}

TEST_F(InPlaceEditorTest, ABooleanHasNoTextToEdit) {
    InPlaceValueEditor* editor = EditorFor("Done");
    editor->StartEditing();
    EXPECT_FALSE(editor->IsActive());
    EXPECT_EQ(LInPlaceEditField::GetOpenField(), nullptr);
}

TEST_F(InPlaceEditorTest, AnEditedValueReadsBackWholeAndIsToldOnceInsideABatch) {
    const std::string lodz = "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x9D\xB1\xE4\xBA\xAC";
    note->Set("Motto", lodz);
    InPlaceValueEditor* editor = EditorFor("Motto");
    HeardChanges heard;
    heard.note = note;
    editor->AddListener(&heard);
    editor->StartEditing();
    ASSERT_TRUE(editor->IsActive());
    LInPlaceEditField* field = editor->GetHost()->GetEditField();
    field->SetSelection(SInt32(lodz.size()), SInt32(lodz.size()));
    field->TypeUTF8Text("!");
    editor->StopEditing();
    EXPECT_FALSE(editor->IsActive());
    EXPECT_EQ(editor->Get(), lodz + "!");
    EXPECT_EQ(heard.editors, std::vector<InPlaceValueEditor*>{editor});
    EXPECT_EQ(heard.batched, std::vector<bool>{true});
    // The value shown again while it is typed keeps what is typed.
    editor->StartEditing();
    editor->GetHost()->GetEditField()->TypeUTF8Text("typed");
    editor->Set(note, A("Motto"));
    EXPECT_EQ(editor->Get(), "typed");
    editor->StopEditing();
    heard.editors.clear();
    heard.editors.push_back(editor);
    // The editor commits nothing itself.
    EXPECT_EQ(note->GetString("Motto"), lodz);

    // The box tells as the host does; showing a value tells nothing.
    InPlaceValueEditor* box = EditorFor("Done");
    box->AddListener(&heard);
    box->Set(note, A("Done"));
    box->GetCheckBox()->SimulateHotSpotClick();
    EXPECT_EQ(heard.editors, (std::vector<InPlaceValueEditor*>{editor, box}));
    EXPECT_EQ(box->Get(), "true");
}

TEST_F(InPlaceEditorTest, TheSwatchShowsAColourTextANamedColourOrBlack) {
    const std::pair<const char*, PColor> cases[] = {
        {"#0000ff", PColor(0, 0, 0xFFFF)},
        {"sage", PColor(kSage)},
        {"no such colour", PColor::Black()},
    };
    for (const auto& [text, colour] : cases) {
        SCOPED_TRACE(text);
        note->Set("Hue", std::string(text));
        InPlaceValueEditor* editor = EditorFor("Hue");
        EXPECT_EQ(editor->GetColor(), colour);
        container->RemoveSubPane(editor);
    }
    InPlaceValueEditor* editor = EditorFor("Hue");
    // A square of the frame's height at its left, inset 1 across and 2 down.
    Rect frame;
    editor->CalcLocalFrameRect(frame);
    EXPECT_EQ(editor->SwatchRect(),
              SRect(frame.left + 1, frame.top + 2, frame.left + 17, frame.top + 16));
    EXPECT_TRUE(EditorFor("Motto")->SwatchRect().IsEmpty());
}

// On the window's own port: the swatch in its colour with a dark frame, the text's arrow grey.
TEST_F(InPlaceEditorTest, TheSwatchAndTheMenusArrowArePaintedOnThePort) {
    note->Set("Hue", std::string("sage"));
    InPlaceValueEditor* swatch = EditorFor("Hue");
    InPlaceValueEditor* text = InPlaceValueEditor::Create(
        container, Rect{40, 0, 58, 200}, InPlaceValueEditor::kResourceID, behind.get());
    text->Set(note, A("Motto"));
    behind->Refresh();
    behind->UpdatePort();
    const toolbox::Canvas* canvas = behind->GetMacPort()->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    const SRect square = swatch->SwatchRect();
    const toolbox::RGBA8 inside = canvas->PixelAt(square.Left() + 8, square.Top() + 7);
    EXPECT_NEAR(inside.r, 0x70, 2);
    EXPECT_NEAR(inside.g, 0x90, 2);
    const toolbox::RGBA8 edge = canvas->PixelAt(square.Left(), square.Top() + 7);
    EXPECT_LT(edge.g, 0x88); // darker than the sage inside and the white outside
    // The arrow's middle, a little above its tip, in the grey of the table.
    const PInPlaceHostView::ArrowShape arrow =
        PInPlaceHostView::WidgetArrow(text->GetHost()->GetWidgetRect());
    const toolbox::RGBA8 grey = canvas->PixelAt(arrow.tip.x, arrow.tip.y - 4);
    const PColor expected = PColor::Gray(PInPlaceHostView::kWidgetGray);
    EXPECT_NEAR(grey.r, expected.Red() >> 8, 24);
    EXPECT_LT(grey.r, 0xF0);
}

TEST_F(InPlaceEditorTest, APickOnTheSwatchStoresTheColourOnlyWhereTheValueMayChange) {
    auto& screen = toolbox::HeadlessDisplay::Get();
    note->Set("Hue", std::string("sage"));
    InPlaceValueEditor* editor = EditorFor("Hue");
    // Cancelled: the picker gives back what it began with.
    screen.QueuePickedColor(std::nullopt);
    editor->ClickSelf(PressAt(*editor, 8, 9));
    EXPECT_EQ(note->GetString("Hue"), "sage");
    screen.QueuePickedColor(RGBColor{0x1200, 0xAB00, 0xFF00});
    editor->ClickSelf(PressAt(*editor, 8, 9));
    EXPECT_EQ(note->GetString("Hue"), "#12abff");
    EXPECT_EQ(editor->Get(), "#12abff");
    ASSERT_EQ(screen.ShownPickers().size(), 2u);
    EXPECT_EQ(PColor(screen.ShownPickers()[0].initial), PColor(kSage));

    note->Set("Fixed", std::string("sage"));
    InPlaceValueEditor* fixed = EditorFor("Fixed");
    screen.QueuePickedColor(RGBColor{0, 0, 0});
    fixed->ClickSelf(PressAt(*fixed, 8, 9));
    EXPECT_EQ(note->GetString("Fixed"), "sage");
    EXPECT_EQ(screen.ShownPickers().size(), 2u);
}

TEST_F(InPlaceEditorTest, TheBrowserButtonOpensTheWholeURL) {
    testsupport::StRecordingLauncher launcher;
    const std::string url = "https://example.org/\xC5\x81\xC3\xB3\x64\xC5\xBA?a=1&b=2";
    note->Set("Site", url);
    InPlaceValueEditor* editor = EditorFor("Site");
    editor->GetBrowserButton()->SimulateHotSpotClick();
    EXPECT_EQ(launcher.opened, std::vector<std::string>{url});
}

TEST_F(InPlaceEditorTest, TheKeyAttributesTableFillsItsValueColumnWithEditors) {
    note->Set("Motto", "own motto");
    note->Set("Done", "true");
    auto* table = static_cast<AttributeListTable*>(behind->AddSubPane(
        std::make_unique<AttributeListTable>(30, Rect{120, 0, 220, 300}, behind.get())));
    table->SetViewer(behind.get());
    note->Set("KeyAttributes", "Motto;Done");
    ASSERT_EQ(table->LayoutTable(note, behind->KeyAttributesFor(note)), 2);
    EXPECT_EQ(table->Get(STableCell(1, 2)), "own motto");
    EXPECT_EQ(table->Get(STableCell(2, 2)), "true");
    EXPECT_NE(dynamic_cast<InPlaceValueEditor*>(table->GetEditPane(STableCell(1, 2))), nullptr);
}

} // namespace
