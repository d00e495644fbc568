#pragma once
// ^every(group, attribute)^, ^every(group, attribute, value)^: whether every note of the
// group has the attribute true (or the value, byte for byte); with an empty group, the
// note's own boolean value.

#include "export/codes/MarkupGroup.h"

#include <optional>

class MarkupEvery : public MarkupGroup {
public:
    MarkupEvery(const std::string& name, const std::string& arguments);

    bool Eval(const Node* node, const ExportTemplate* tmpl) override;
    std::string ExportValue(const Node* node, const ExportTemplate* tmpl) override;

protected:
    // Whether one note of the group passes the test.
    bool Passes(const Node* note) const;
    // With an empty group, the note's own boolean value; none otherwise.
    std::optional<bool> OwnValue(const Node* node, const ConstNodeVector& group) const;

    std::string mValue;
    bool mBooleanTest = true;
};
