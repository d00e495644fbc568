#pragma once
// Lets a note be exported for the scope of its inclusion: its "HTMLDontExport" reads false,
// and afterwards holds exactly what it held, an own value or an inherited one, on every path.
// Neither change is reported as a change of the document.

class Node;

class StExportable {
public:
    explicit StExportable(Node* note);
    StExportable(const StExportable&) = delete;
    StExportable& operator=(const StExportable&) = delete;
    ~StExportable();

private:
    Node* mNote;
    bool mHadOwnValue = false;
    bool mOwnValue = false;
};
