#pragma once
// For its scope the notes hold what is being typed in every open view: on entry each view
// writes its pending edits into its notes, and on exit the views are brought up to date.

class HypertextDoc;

class StInscribeAllViews {
public:
    // A null document does nothing.
    explicit StInscribeAllViews(HypertextDoc* document);
    ~StInscribeAllViews();
    StInscribeAllViews(const StInscribeAllViews&) = delete;
    StInscribeAllViews& operator=(const StInscribeAllViews&) = delete;

private:
    HypertextDoc* mDocument;
};
