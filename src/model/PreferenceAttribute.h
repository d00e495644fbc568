#pragma once
// An attribute whose default comes from the preferences of the note's document, chosen by
// the attribute's preference index. The attribute owns what it answers, and the answer
// follows the preferences as they change.

#include "model/BasicAttribute.h"

class Prefs;

class PreferenceAttribute : public BasicAttribute {
public:
    PreferenceAttribute(const std::string& name, Attribute* parent, int preferenceIndex,
                        bool editable, int type);

    const Value* GetDefaultValue(const Node* note) const override;
    // The default always comes from the preferences: the value handed in is released.
    using BasicAttribute::SetDefault;
    void SetDefault(const Value* value) override;
    std::string GetDefaultValueAsXML(const Hypertext* hypertext) const override;
    bool IsPreferenceAttribute() const override { return true; }
    int GetKind() const override { return mPreferenceIndex; }

    virtual const Value* GetDefaultValue(const Prefs* prefs) const;

    static constexpr int kLastIndex = 23;

private:
    // A fresh value of the preference; none for index 0 or beyond the last.
    const Value* FromPreferences(const Prefs& prefs) const;

    int mPreferenceIndex;
};
