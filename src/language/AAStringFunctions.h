#pragma once
// The functions that turn one text into another, and the word test against a note's profile.
// Texts are UTF-8: case changes touch ASCII letters only, and "substr" counts characters.

#include "language/AAUnaryOperator.h"

// One text in, one out: no argument gives the false value, an empty text the empty text.
class AATextFunction : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
    virtual std::string Transform(const std::string& text) const = 0;
};

#define QF_TEXT_FUNCTION(Class)                                                                    \
    class Class : public AATextFunction {                                                          \
    public:                                                                                        \
        using AATextFunction::AATextFunction;                                                      \
        std::string Transform(const std::string& text) const override;                             \
    };

QF_TEXT_FUNCTION(AAUppercase)
QF_TEXT_FUNCTION(AALowercase)
QF_TEXT_FUNCTION(AACapitalize)
QF_TEXT_FUNCTION(AAFirstWord)
QF_TEXT_FUNCTION(AALastWord)
QF_TEXT_FUNCTION(AAURLEncode)
QF_TEXT_FUNCTION(AAAttributeEncode)
QF_TEXT_FUNCTION(AAEscapeHTML)
QF_TEXT_FUNCTION(AAUTF8)
QF_TEXT_FUNCTION(AAIDEncode)

#undef QF_TEXT_FUNCTION

// "substr(text, start, length)", in characters, never splitting one.
class AASubstring : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};

// Whether the note's word profile holds the word, whatever its case.
class AAWord : public AAUnaryOperator {
public:
    using AAUnaryOperator::AAUnaryOperator;
    int AttributeType(Node*) override { return 4; }
    std::string Get(Node* note, const std::string& attribute,
                    std::vector<std::string>& groups) override;
};
