/*
 * Keeps its own list of notes rather than asking the viewer for one, so it can count words without
 * a viewer.
 */
#include "windows/secondary/CloudPaneSet.h"

#include "language/WordList.h"
#include "platform/DC.h"
#include "platform/PColor.h"
#include "platform/SRect.h"

void CloudPaneSet::RegisterClass() { RegisterCloudPaneClass<CloudPaneSet>(); }

void CloudPaneSet::For(const NodeVector& notes) {
    ForgetWords();
    mNotes = notes;
}

std::vector<WordRecord> CloudPaneSet::ComputeWords() {
    std::vector<const Node*> notes;
    for (int i = 0; i < mNotes.size(); ++i)
        notes.push_back(mNotes.at(i));
    std::vector<WordRecord> words = CommonWordsOf(notes);
    // The stop list is asked for only when there is a viewer; otherwise the stop words stay in.
    if (GetViewer())
        DoStopList(words, StopList());
    return words;
}

void CloudPaneSet::DrawOn(DC* dc) {
    // The base drawing's changes to the context are undone before the frame sets its own pen and
    // colour.
    dc->Save();
    CloudPane::DrawOn(dc);
    dc->Restore();
    Rect frame;
    CalcLocalFrameRect(frame);
    dc->PenSize(1);
    dc->Stroke(PColor::Gray(4));
    SRect(frame).Frame(dc);
}
