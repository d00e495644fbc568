#pragma once
// Whether a clipping of notes came from a trusted document, and what a paste or a drop of one
// from elsewhere may carry into a trusted document. A clipping's root element holds the
// marker: a seal that only this run of the program knows, written for a trusted source alone,
// so that a clipping from another program, from a file or from an earlier run reads as
// untrusted however it was made. Readers that do not know the marker pass it over.

#include <string>

class Attribute;
class Hypertext;
class XMLItem;

class ClippingTrust {
public:
    // The root element's attributes: the seal, and the source document's name.
    static constexpr const char* kSealKey = "trusted";
    static constexpr const char* kSourceKey = "source";
    // Who the question names for a clipping that does not name its source.
    static constexpr const char* kElsewhere = "pasted from elsewhere";

    // This run's seal, made once from random bytes and never stored by the program.
    static const std::string& Seal();
    // The marker's attributes for a clipping of that model: the seal when the model may run
    // its code without asking (a model without a document may), and the document's name.
    static std::string SealFor(const Hypertext* source);
    static std::string SourceName(const Hypertext* source);

    // The root carries this run's seal.
    static bool IsSealed(const XMLItem& root);
    // The name the question shows for the clipping's source.
    static std::string SourceNameOf(const XMLItem& root);

    // Whether a value of that attribute would be run: the attribute holds code, or the text
    // holds a command line. Names are never code.
    static bool IsCode(const Attribute* attribute, const std::string& value);
    // What a read of the clipping into the model would leave out without its code: each
    // code-bearing value of its notes, each definition whose default is code, and each stamp,
    // macro and preference it would set.
    static int CountCode(const XMLItem& root, const Hypertext* target);

    // Whether the clipping may be read whole into the model: a sealed clipping may; so may any
    // clipping into a model that is not trusted (its own question covers what it runs), or
    // one with no code; else the user is asked once, naming the source.
    static bool Admit(const XMLItem& root, Hypertext* target);
    // Tells, on the status lines of the model's windows, how many values were left out.
    static void TellLeftOut(Hypertext* target, int count);
    static std::string LeftOutMessage(int count);
};
