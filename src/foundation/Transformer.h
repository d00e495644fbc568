#pragma once
// A string transform for sort keys, export filters and string functions; the base class is
// the identity. The transforms work on 8-bit text byte by byte or word by word.

#include <memory>
#include <string>

class Transformer {
public:
    virtual ~Transformer();
    virtual std::string operator()(const std::string& text) const;

    // The transform of a sort key by its name: "normal", "lowercase", "case-insensitive",
    // "last word"; any other name is the identity.
    static std::unique_ptr<Transformer> Create(const std::string& name);
};

class TransformerLowerCase : public Transformer {
public:
    std::string operator()(const std::string& text) const override;
};

class TransformerUpperCase : public Transformer {
public:
    std::string operator()(const std::string& text) const override;
};

// Each word with a capital first letter, the words joined by single spaces.
class TransformerCapitalize : public Transformer {
public:
    std::string operator()(const std::string& text) const override;
};

class TransformerFirstWord : public Transformer {
public:
    std::string operator()(const std::string& text) const override;
};

class TransformerLastWord : public Transformer {
public:
    std::string operator()(const std::string& text) const override;
};
