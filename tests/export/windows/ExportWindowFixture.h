#pragma once
// A document of concrete notes with a file, the application's template folders in a fake
// bundle, and a window behind that keeps the document open, for the export windows; and
// helpers that read the export-source pane back: its text and its runs of colour.

#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "export/windows/HTMLPane.h"
#include "export/windows/HTMLView.h"
#include "export/windows/SmoothTextView.h"
#include "foundation/SFile.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WindowMakers.h"
#include "model/TextSpan.h"
#include "support/ConcreteFixture.h"
#include "support/PaneText.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/ByteOrder.h"
#include "toolbox/framework/LEditText.h"
#include "views/WindowFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

struct PreviewDoc : HypertextDoc {
    PreviewDoc() : HypertextDoc(nullptr) {}
};

// A run of one colour in the pane: its text and its red, green and blue.
struct ColourRun {
    std::string text;
    UInt16 red, green, blue;
    bool operator==(const ColourRun&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const ColourRun& run) {
    return out << "{\"" << run.text << "\" " << std::hex << run.red << "," << run.green << ","
               << run.blue << std::dec << "}";
}

struct ExportWindowTest : ConcreteTest {
    testsupport::StFakeApplication application;
    testsupport::TempFolder place;
    std::string macos = application.Bundle() + "/MacOS";
    PreviewDoc doc;
    std::unique_ptr<TestWindow> behind;
    Prefs* prefs = nullptr;

    ExportWindowTest() {
        namespace fs = std::filesystem;
        fs::create_directories(macos + "/templates/html");
        fs::create_directories(macos + "/templates/text");
        testsupport::WriteFile(macos + "/templates/html/standard.html", "standard ^title^");
        testsupport::WriteFile(macos + "/templates/text/outline", "^title^\n");
        testsupport::WriteFile(place / "doc.quillfern", "");
    }

    void SetUp() override {
        toolbox::HeadlessDisplay::Get().Reset();
        LoadApplicationResourcesForTests();
        HTMLView::Register();
        SmoothTextView::Register();
        larch.SetDocument(&doc);
        larch.SetSelectionPolicy(new LarchSelectionPolicy(&larch));
        larch.SetFile(new SFile(FSSpec::FromPath(place / "doc.quillfern")));
        prefs = larch.GetPreferences();
        // Keeps the document open while the windows under test close.
        behind = std::make_unique<TestWindow>();
        behind->ForHypertext(&larch);
    }
    void TearDown() override {
        CloseAll();
        behind.reset();
        larch.SetDocument(nullptr);
        toolbox::HeadlessDisplay::Get().Reset();
    }

    // Closes every export window still open, as the user would.
    void CloseAll() {
        for (int i = doc.CountViews() - 1; i >= 0; --i) {
            HypertextView* view = doc.GetView(i);
            if (dynamic_cast<ExportPreview*>(view) != nullptr)
                view->DoClose();
        }
    }

    HTMLView* OpenHTML(Node* note) {
        return dynamic_cast<HTMLView*>(
            WindowMakers::Make(WindowMakers::Set::kBase, HTMLView::kViewKind, &larch, note, &doc));
    }
    SmoothTextView* OpenText(Node* note) {
        return dynamic_cast<SmoothTextView*>(WindowMakers::Make(
            WindowMakers::Set::kBase, SmoothTextView::kViewKind, &larch, note, &doc));
    }
    // A template note under the root, named so that "/name" designates it.
    CNode* Template(const char* name, const std::string& text) {
        CNode* t = Make(name);
        t->SetBoolean("IsTemplate", true);
        t->SetBoolean("HTMLDontExport", true);
        t->SetText(text);
        return t;
    }

    static std::string Text(HTMLPane& pane) { return testsupport::PaneText(pane); }

    // The pane's text in runs of one colour, the way it reads.
    static std::vector<ColourRun> Runs(HTMLPane& pane) {
        std::vector<ColourRun> runs;
        const std::string text = Text(pane);
        // Offsets count UTF-16 units; the tests' texts are ASCII.
        for (SInt32 i = 0; i < SInt32(text.size()); ++i) {
            unsigned char colour[6] = {};
            pane.GetOneAttribute(i, FourCC("colr"), colour, sizeof colour);
            const ColourRun here{std::string(1, text[std::size_t(i)]), toolbox::GetUInt16BE(colour),
                                 toolbox::GetUInt16BE(colour + 2),
                                 toolbox::GetUInt16BE(colour + 4)};
            if (!runs.empty() && runs.back().red == here.red && runs.back().green == here.green &&
                runs.back().blue == here.blue)
                runs.back().text += here.text;
            else
                runs.push_back(here);
        }
        return runs;
    }
    // The point size of the character at the offset.
    static int SizeAt(HTMLPane& pane, SInt32 offset) {
        unsigned char size[4] = {};
        pane.GetOneAttribute(offset, FourCC("ptsz"), size, sizeof size);
        return int(toolbox::GetUInt32BE(size) >> 16);
    }
    static SInt16 FontAt(HTMLPane& pane, SInt32 offset) {
        unsigned char font[2] = {};
        pane.GetOneAttribute(offset, FourCC("font"), font, sizeof font);
        return SInt16(toolbox::GetUInt16BE(font));
    }

    // Types into a text field as the user does.
    static void Type(HypertextView& window, PaneIDT field, const std::string& text) {
        auto* edit = window.Get<LEditText>(field);
        ASSERT_NE(edit, nullptr);
        edit->SelectAll();
        edit->TypeUTF8Text(text);
    }
};
