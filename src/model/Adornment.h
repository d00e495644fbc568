#pragma once
// A background shape on the map: it cannot be linked, aliased or exported and takes no
// children; the notes inside its rectangle lie on it. One with a query is a smart adornment,
// onto which its container gathers the matching notes and which then tidies them into rows.

#include "model/CNode.h"
#include "model/NodeVector.h"

class AdornmentSpec;

class Adornment : public CNode {
public:
    Adornment(const char* name, Node* parent, Node* after, double x, double y);
    // A copy's name as a note's copy gets it, but a copy of an unnamed adornment stays unnamed.
    Adornment(const Adornment& other);
    ~Adornment() override;
    Node* Clone(bool) const override { return new Adornment(*this); }

    // An adornment with an empty name.
    static Adornment* Create(Node* parent, Node* after, double x, double y, bool finish);
    // 5 by 5, with the sheet's settings, in one change batch.
    static Adornment* Create(const AdornmentSpec& sheet, Node* parent, Node* after, double x,
                             double y, bool finish);

    std::string XMLKind() const override { return "adornment"; }
    bool IsAdornment() const override { return true; }
    bool CanLink() const override { return false; }
    bool CanBeAliased() const override { return false; }
    bool CanReceiveChildren() const override { return false; }
    bool IsExportable() const override { return false; }
    int Do(NodeVector&, bool) override { return 0; }
    // The adornment keeps a copy; the caller keeps the picture.
    void ForPicture(Handle picture) override;
    // A new copy that the caller owns; none without a picture.
    virtual Handle GetPicture() const;
    void Cleanup() override;
    // The adornment's property sheet, posted as an undoable change when the user accepts it.
    void Rename(bool flag) override;
    virtual void Rename() { Rename(false); }

private:
    Handle mPicture = nullptr;
};

// Lays the notes on an adornment out in rows inside its rectangle, in the adornment's sort
// order, piling in its top-left corner those that do not fit.
class AdornmentValet {
public:
    AdornmentValet(Node* adornment, const NodeVector& notes);
    virtual ~AdornmentValet() = default;

    virtual void Do();
    virtual void Place(Node* note, double x, double y);
    virtual void Sort();

    const NodeVector& Notes() const { return mNotes; }

private:
    Node* mAdornment;
    NodeVector mNotes;
    double mX = 0.0;
    double mY = 0.0;
    double mWidth = 0.0;
    double mHeight = 0.0;
};
