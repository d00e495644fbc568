// The find window: opening, the query its rows make, searching as the user types, its rows
// and keys, choosing and opening the notes it lists, and its remembered place and query.

#include "windows/secondary/FindFixture.h"

#include "hypertext/WindowMakers.h"
#include "platform/SRect.h"
#include "platform/Window.h"

using Names = std::vector<std::string>;

TEST_F(FindTest, OpensWhereTheUserLeftItOverTheWholeDocumentWithTheNoteSelected) {
    CNode* apple = Note("apple");
    Note("banana");
    ASSERT_NE(Open(apple), nullptr);
    EXPECT_EQ(find->GetType(), 7);
    EXPECT_EQ(find->GetParentNode(), root);
    EXPECT_TRUE(find->IsVisible());
    EXPECT_TRUE(find->IsFloating());
    EXPECT_EQ(find->GetUTF8Descriptor(), "Find");
    EXPECT_EQ(larch.Selection()->GetSelectedCell(), apple);
    SRect frame;
    ASSERT_TRUE(find->GetWindow()->GlobalFrameRect(frame));
    EXPECT_EQ(frame.Left(), 500);
    EXPECT_EQ(frame.Top(), 120);
    EXPECT_EQ(find->VisibleQueryRows(), 1);
    EXPECT_FALSE(find->IsCaseSensitive());
    EXPECT_EQ(LCommander::GetTarget(), Field(0));
}
