#pragma once
// The secondary-window document with a view set that records the text windows asked for,
// and the names a note list shows, row by row ("" for a row without a note).

#include "windows/secondary/SecondaryFixture.h"

#include "map/pane/NodeList.h"
#include "views/CommandFixture.h"

#include <string>
#include <utility>
#include <vector>

struct ListWindowsTest : SecondaryTest {
    std::vector<std::string> opened; // "text <name>", one a text window asked for
    HypertextView* window = nullptr;

    void SetUp() override {
        SecondaryTest::SetUp();
        larch.SetViewPolicy(new RecordingViews(&larch, &opened));
    }
    void CloseWindows() override {
        if (window)
            window->DoClose();
        window = nullptr;
    }
    static std::vector<std::string> Rows(const NodeList* list) {
        std::vector<std::string> names;
        for (UInt32 row = 1; row <= list->CountRows(); ++row) {
            const Node* note = list->GetNode(STableCell(row, 1));
            names.push_back(note ? note->Name() : "");
        }
        return names;
    }
    static UInt32 SelectedRow(const NodeList* list) {
        STableCell cell;
        return list->GetFirstSelectedCell(cell) ? cell.row : 0;
    }
    Node* Selected() const { return larch.Selection()->GetSelectedCell(); }
    std::vector<std::string> TakeOpened() { return std::exchange(opened, {}); }
};
