// The value host: which attributes offer the value menu, where its arrow stands, the whole
// text it edits past the descriptor's 255 characters, and what each press and menu choice
// does to its text and tells its owner.

#include "windows/secondary/InPlaceValueFixture.h"

#include "platform/DC.h"
#include "platform/SMenu.h"
#include "toolbox/framework/Events.h"
#include "toolbox/framework/LInPlaceEditField.h"
#include "windows/secondary/PInPlaceHostView.h"

#include <vector>

namespace {

struct StrokeRecorder : DC {
    std::vector<PColor>* strokes;
    explicit StrokeRecorder(std::vector<PColor>* s) : strokes(s) {}
    void Stroke(const PColor& c) override { strokes->push_back(c); }
};

struct HeardHost : LListener {
    std::vector<std::string> texts;
    void ListenToMessage(MessageT message, void* param) override {
        if (message == PInPlaceHostView::kValueChanged)
            texts.push_back(static_cast<PInPlaceHostView*>(param)->GetText());
    }
};

struct ValueHostTest : InPlaceValueTest {
    PInPlaceHostView* host = nullptr;
    HeardHost heard;

    void SetUp() override {
        InPlaceValueTest::SetUp();
        host = static_cast<PInPlaceHostView*>(container->AddSubPane(
            std::make_unique<PInPlaceHostView>(1, Rect{0, 0, 18, 200}, behind.get())));
        host->AddListener(&heard);
    }
    void Show(const std::string& name) {
        host->For(note, A(name));
        host->SetText(note->GetString(name));
    }
    // A press at a point of the host's frame, the Control key held or not.
    void Press(SInt16 h, bool control = false) {
        Rect frame;
        host->CalcLocalFrameRect(frame);
        SMouseDownEvent e;
        e.whereLocal = Point{SInt16(frame.top + 9), SInt16(frame.left + h)};
        e.wherePort = e.whereLocal;
        e.macEvent.what = mouseDown;
        e.macEvent.modifiers = control ? controlKey : 0;
        host->ClickSelf(e);
    }
};

TEST_F(ValueHostTest, OnlyEditableStringsActionsAndSetsOfferTheValueMenu) {
    const std::pair<const char*, bool> cases[] = {
        {"Motto", true}, {"Script", true}, {"Tags", true},  {"Locked", false},
        {"Size", false}, {"Hue", false},   {"Site", false}, {"Done", false},
    };
    for (const auto& [name, widget] : cases) {
        host->For(note, A(name));
        EXPECT_EQ(host->HasWidget(), widget) << name;
    }
    host->For(note, nullptr);
    EXPECT_FALSE(host->HasWidget());
}

TEST_F(ValueHostTest, TheArrowStandsInTheSquareAtTheRightEnd) {
    // The square's side is the frame's height; the arrow is as tall as the square less 4 on
    // each side, made odd, its tip 1 above that inset bottom.
    struct Case {
        SInt16 height;
        SPoint tip;
        int length;
    };
    const Case cases[] = {{18, SPoint(191, 13), 11}, {17, SPoint(191, 12), 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        const SRect square(200 - c.height, 0, 200, c.height);
        const PInPlaceHostView::ArrowShape arrow = PInPlaceHostView::WidgetArrow(square);
        EXPECT_EQ(arrow.tip.x, c.tip.x);
        EXPECT_EQ(arrow.tip.y, c.tip.y);
        EXPECT_EQ(arrow.length, c.length);
    }
    Rect frame;
    host->CalcLocalFrameRect(frame);
    EXPECT_EQ(host->GetWidgetRect(), SRect(frame.right - 18, frame.top, frame.right, frame.bottom));

    std::vector<PColor> strokes;
    host->SetDC(new StrokeRecorder(&strokes));
    Show("Motto");
    host->DrawWidget(host->GetWidgetRect());
    EXPECT_EQ(strokes, std::vector<PColor>{PColor::Gray(PInPlaceHostView::kWidgetGray)});
    Show("Size");
    host->DrawWidget(host->GetWidgetRect());
    EXPECT_EQ(strokes.size(), 1u);
}

TEST_F(ValueHostTest, AValuePastTheDescriptorsLengthIsEditedWhole) {
    std::string long300;
    for (int i = 0; i < 300; ++i)
        long300 += i % 2 ? "a" : "\xE6\x97\xA5";
    host->For(note, A("Motto"));
    host->SetText(long300);
    host->StartEditing();
    ASSERT_NE(host->GetEditField(), nullptr);
    EXPECT_EQ(host->GetEditField()->GetUTF8Text(), long300);
    host->GetEditField()->SetSelection(SInt32(long300.size()), SInt32(long300.size()));
    host->GetEditField()->TypeUTF8Text("z");
    host->StopEditing();
    EXPECT_EQ(host->GetText(), long300 + "z");
    EXPECT_EQ(heard.texts, std::vector<std::string>{long300 + "z"});
}

TEST_F(ValueHostTest, AControlPressOrThePressOnTheArrowMenusAPlainPressEdits) {
    auto& screen = toolbox::HeadlessDisplay::Get();
    Show("Motto");
    Press(20, true);
    EXPECT_EQ(screen.ShownPopUps().size(), 1u);
    EXPECT_FALSE(host->IsEditing());
    Press(195);
    EXPECT_EQ(screen.ShownPopUps().size(), 2u);
    EXPECT_FALSE(host->IsEditing());
    Press(20);
    EXPECT_EQ(screen.ShownPopUps().size(), 2u);
    EXPECT_TRUE(host->IsEditing());
    host->StopEditing();
    // Without a menu to offer, a Control press edits too.
    Show("Size");
    Press(20, true);
    EXPECT_EQ(screen.ShownPopUps().size(), 2u);
    EXPECT_TRUE(host->IsEditing());
}

TEST_F(ValueHostTest, EachMenuChoiceSetsTheTextAndTellsOnce) {
    auto& screen = toolbox::HeadlessDisplay::Get();
    Note("other")->Set("Tags", "b;c");
    Note("third")->Set("Motto", "\xC5\x81\xC3\xB3\x64\xC5\xBA");
    note->Set("Motto", "mine");
    note->Set("Tags", "a;b");
    A("Motto")->SetDefault(std::string("house motto"));
    // The values stand in byte order; the one Mac Roman lacks is chosen whole.
    Show("Motto");
    const std::unique_ptr<SMenu> menu = SMenu::Create(PInPlaceHostView::kValueMenuID);
    const std::vector<std::string> values = host->BuildMenu(menu.get());
    ASSERT_EQ(values.back(), "\xC5\x81\xC3\xB3\x64\xC5\xBA");
    const auto lodz = SInt16(values.size() + 2);
    struct Case {
        const char* attribute;
        SInt16 item;
        std::string text;
    };
    // Items: "normal", the separator, then the values in order.
    const Case cases[] = {
        {"Motto", 1, "house motto"},
        {"Motto", lodz, "\xC5\x81\xC3\xB3\x64\xC5\xBA"},
        {"Tags", 4, "a"},   // a, b, c: b goes out
        {"Tags", 4, "a;b"}, // and comes back
        {"Tags", 5, "a;b;c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.attribute) + " " + std::to_string(c.item));
        if (host->GetAttribute() != A(c.attribute))
            Show(c.attribute);
        heard.texts.clear();
        screen.QueuePopUpChoice(c.item);
        Press(195);
        EXPECT_EQ(host->GetText(), c.text);
        EXPECT_EQ(heard.texts, std::vector<std::string>{c.text});
    }
    // The menu shows the values whole.
    const std::vector<std::string> items = screen.ShownPopUps()[1].items;
    EXPECT_EQ(items.front(), "normal");
    EXPECT_EQ(items.back(), "\xC5\x81\xC3\xB3\x64\xC5\xBA");
    // No choice: nothing changes and nothing is told.
    heard.texts.clear();
    screen.QueuePopUpChoice(0);
    Press(195);
    EXPECT_EQ(host->GetText(), "a;b;c");
    EXPECT_TRUE(heard.texts.empty());
}

} // namespace
