#include "exchange/ImportManager.h"

#include "exchange/Spreadsheet.h"
#include "exchange/TabbedTextReader.h"
#include "exchange/VCard.h"
#include "model/Node.h"

ImportManager::ImportManager(const std::string& text, Node* note) : mText(text), mNote(note) {
    if (!mNote)
        return;
    const VCard card(mText);
    if (card.IsValid()) {
        card.For(mNote);
        mNote->SetText(mText);
    }
    // Text that reads as an outline is one, although its indented lines would also pass as
    // table rows with an empty first cell: taken as a table, an outline of one level becomes
    // a row of unnamed notes with the indented titles dropped.
    TabbedTextReader outline(mNote, nullptr);
    if (outline.CanRead(mText)) {
        outline.Parse(mText);
    } else {
        Spreadsheet table(mText);
        table.For(mNote);
        if (!table.IsValid())
            return;
    }
    mNote->SetText(mText);
    mValid = true;
}
