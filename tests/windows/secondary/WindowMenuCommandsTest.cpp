// The Window menu's commands open the similar-notes palette, the link-neighbourhood window and
// the statistics window on the document's selected note.

#include "document/LarchDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "model/CNode.h"
#include "support/Resources.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "views/HypertextView.h"
#include "windows/secondary/IrisView.h"
#include "windows/secondary/LynxView.h"
#include "windows/secondary/StudyView.h"

#include <gtest/gtest.h>

#include <vector>

// Sends three Window menu commands to a document with one selected note and finds each opened
// window by its kind number. Each command is first checked to be enabled, then obeyed, and the new
// view must hang on the expected node. The views stay open until the loop is over and are closed
// before the document.
TEST(WindowMenuCommands, OpenTheWindowsOfTheSelectedNote) {
    LoadApplicationResourcesForTests();
    toolbox::HeadlessDisplay::Get().Reset();
    LynxView::Register();
    IrisView::Register();
    StudyView::Register();
    LarchDoc* doc = LarchDoc::Create(nullptr);
    Hypertext* model = doc->GetHypertext();
    Node* note = CNode::Create("chosen", model->Root(), nullptr, 0, 0, true);
    model->Selection()->SetSelection(note, false);
    // Command 1593 opens a view whose parent node is the root, while 1594 and 1595 open theirs on
    // the note itself.
    const struct {
        CommandT command;
        int kind;
        bool viewsNote;
    } cases[] = {{1593, 207, false}, {1594, 209, true}, {1595, 217, true}};
    std::vector<HypertextView*> opened;
    for (const auto& c : cases) {
        // Starts false, so a true seen below was set by FindCommandStatus.
        bool enabled = false, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        doc->FindCommandStatus(c.command, enabled, usesMark, mark, name);
        EXPECT_TRUE(enabled) << c.command;
        EXPECT_TRUE(doc->ObeyCommand(c.command, nullptr));
        HypertextView* view = doc->FindView(c.kind, nullptr);
        ASSERT_NE(view, nullptr) << c.command;
        opened.push_back(view);
        EXPECT_EQ(view->GetParentNode(), c.viewsNote ? note : model->Root());
        // Opening a window must leave the selection alone, as the next command in the loop works
        // on the same selected note.
        EXPECT_EQ(model->Selection()->GetSelectedCell(), note);
    }
    // A window of its own keeps the document open while these close.
    auto* keeper = new HypertextView;
    keeper->ForHypertext(model);
    for (HypertextView* view : opened)
        view->DoClose();
    keeper->DoClose();
    doc->Close();
    toolbox::HeadlessDisplay::Get().Reset();
}
