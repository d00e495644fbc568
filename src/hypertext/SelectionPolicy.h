#pragma once
// The document's selection: which notes are selected and how many may be. The model owns
// its policy and may replace it.

class Hypertext;
class HypertextDoc;

class SelectionPolicy {
public:
    explicit SelectionPolicy(Hypertext* document) : mDocument(document) {}
    SelectionPolicy(const SelectionPolicy&) = delete;
    SelectionPolicy& operator=(const SelectionPolicy&) = delete;
    virtual ~SelectionPolicy() = default;

    // The hypertext's document object, or null without a hypertext.
    virtual HypertextDoc* GetDocument() const;

protected:
    Hypertext* mDocument;
};
