#pragma once
// The parsed form of an import template: a sequence of literal runs and caret fields such as
// ^title^, each field standing for the value of the map's field of that name.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

class ImportMap;
class ImportTemplate;
class ImportReader;

class ImportElement {
public:
    enum Kind { kSequence = 0, kLiteral = 4 };

    ImportElement() = default;
    ImportElement(const ImportElement&) = delete;
    ImportElement& operator=(const ImportElement&) = delete;
    virtual ~ImportElement();

    // The whole template text parsed; any bytes give some template.
    static std::unique_ptr<ImportElement> FromStream(std::istream& in);
    static std::unique_ptr<ImportElement> FromText(const std::string& text);

    virtual int Type() const { return kSequence; }
    // Each child in turn; a non-zero answer stops the sequence and is answered.
    virtual int Import(std::ostream& out, ImportMap& map, const ImportTemplate* owner);
    virtual std::string ImportValue(ImportMap& map, const ImportTemplate* owner);
    virtual bool Eval(ImportMap& map, const ImportTemplate* owner);
    // The language has no conditional elements: no element is an else or an endif.
    virtual bool IsElse() { return false; }
    virtual bool IsEndif() { return false; }
    virtual bool HasElse() const;
    // Takes ownership; a missing element is ignored.
    virtual void Add(ImportElement* element);

    const std::vector<std::unique_ptr<ImportElement>>& Children() const { return mChildren; }

protected:
    // Literal runs and fields until the reader ends. Fields nest through their arguments;
    // below kMaxDepth an argument text is kept but no longer parsed, so no input can recurse
    // without bound.
    void ParseInto(ImportReader& reader, int depth);
    static constexpr int kMaxDepth = 32;

    std::vector<std::unique_ptr<ImportElement>> mChildren;
};

// Text written as it stands.
class LiteralImport : public ImportElement {
public:
    explicit LiteralImport(std::string text) : mText(std::move(text)) {}
    // Characters up to the end or a lone caret; a doubled caret is one caret.
    static std::unique_ptr<LiteralImport> FromReader(ImportReader& reader);

    int Type() const override { return kLiteral; }
    int Import(std::ostream& out, ImportMap& map, const ImportTemplate* owner) override;
    std::string ImportValue(ImportMap& map, const ImportTemplate* owner) override;
    bool Eval(ImportMap& map, const ImportTemplate* owner) override;

    const std::string& Text() const { return mText; }

private:
    std::string mText;
};

// A caret field: the map's value of its name. Its argument text is kept and parsed, but does
// not change what is written.
class ImportFieldElement : public ImportElement {
public:
    ImportFieldElement(std::string name, std::string arguments, int depth = 0);
    // After the opening caret; none when the text ends before a name began.
    static std::unique_ptr<ImportFieldElement> FromReader(ImportReader& reader, int depth);

    int Import(std::ostream& out, ImportMap& map, const ImportTemplate* owner) override;
    std::string ImportValue(ImportMap& map, const ImportTemplate* owner) override;
    virtual bool HasArgument(const std::string& word) const;

    const std::string& Name() const { return mName; }
    const std::string& Arguments() const { return mArguments; }

private:
    std::string mName;
    std::string mArguments;
};
