#pragma once
// The property sheet of an adornment: its name, colours, name alignment, lock and sticky
// flags, actions, query and sort, shown in the adornment dialog and written into an
// adornment.

#include "actions/AbstractSpec.h"
#include "foundation/Version.h"

#include <string>

class Hypertext;
class Node;
class PDialog;

class AdornmentSpec : public AbstractSpec {
public:
    static constexpr short kDialogID = 245;
    // The name colour of an adornment that has none of its own.
    static constexpr const char* kAutomatic = "automatic";

    AdornmentSpec();
    explicit AdornmentSpec(Node* adornment);
    AdornmentSpec(const AdornmentSpec&) = default;
    AdornmentSpec& operator=(const AdornmentSpec&) = default;
    ~AdornmentSpec() override;

    // The adornment dialog; true when it ended with an accepted OK.
    virtual bool Ask(Hypertext* hypertext);
    // Raises 'asrt' for a null adornment.
    virtual void Set(Node* adornment) const;
    // "Left", "Center", "Right" or "Normal".
    virtual std::string AlignmentString() const;
    // The prototype, a colour reset to "normal", and the fields and panes that follow the
    // prototype.
    virtual void DoChoosePrototype(PDialog& dialog, Hypertext* hypertext, Node* prototype);
    virtual bool UsesDefaultValue(const Node* note, const std::string& attribute) const;

    // The code of an alignment text: -2 left, 1 centre, -1 right, 0 for any other.
    static int AlignmentCode(const std::string& text);

    Node* GetNote() const { return mNote; }
    const std::string& Color() const { return mColor; }
    void SetColor(const std::string& colour) { mColor = colour; }
    const std::string& Name() const { return mName; }
    void SetName(const std::string& name) { mName = name; }
    const std::string& NameColor() const { return mNameColor; }
    void SetNameColor(const std::string& colour) { mNameColor = colour; }
    const std::string& OnAdd() const { return mOnAdd; }
    const std::string& Rule() const { return mRule; }
    int NameAlignment() const { return mNameAlignment; }
    void SetNameAlignment(int code) { mNameAlignment = code; }
    bool Lock() const { return mLock; }
    void SetLock(bool on) { mLock = on; }
    bool Sticky() const { return mSticky; }
    void SetSticky(bool on) { mSticky = on; }
    bool IsExisting() const { return mExisting; }
    const std::string& Query() const { return mQuery; }
    void SetQuery(const std::string& query) { mQuery = query; }
    long Priority() const { return mPriority; }
    const SortSettings& Sorting() const { return mSort; }
    const std::string& Sort() const { return mSort.sort; }
    const std::string& SortTransform() const { return mSort.transform; }
    bool CaseSensitive() const { return mCaseSensitive; }

protected:
    // The running application's; lock and sticky are offered from 2.4.0 on.
    virtual Version ApplicationVersion() const;

private:
    Node* mNote = nullptr; // not owned
    std::string mColor = "normal";
    std::string mName;
    std::string mNameColor = kAutomatic;
    std::string mOnAdd;
    std::string mRule;
    int mNameAlignment = 0;
    bool mLock = false;
    bool mSticky = false;
    bool mExisting = false;
    std::string mQuery;
    long mPriority = 1;
    SortSettings mSort{{}, {}, "normal", "normal", false, false};
    bool mCaseSensitive = true;
};
