#pragma once
// Writes a document model, or a clipping of some of its notes, in the program's own XML
// document format. A save writes a fresh temporary file beside the target and exchanges it
// with the target only once it is complete, so that a failed save leaves the file as it was.

#include "foundation/XMLWriter.h"
#include "toolbox/framework/LException.h"
#include "toolbox/framework/MacTypes.h"

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Attribute;
class Content;
class HypertextView;
class Hypertext;
class Link;
class Node;
class NodeVector;
class SFile;
class StPlacard;

class LarchWriter : public XMLWriter {
public:
    static constexpr int kProgressStep = 10;
    static constexpr const char* kTempName = "Wisp temp";
    static constexpr const char* kTempExtension = ".qfn";
    // The extension of the lite edition's documents.
    static constexpr const char* kExtension = ".wisp";

    // A document file's extension names its type and creator: saving it leaves no header
    // file beside it that would hold only those.
    static void NameDocumentExtensions();

    // What a failed save throws: the framework's exception with the text to tell the user.
    class SaveError : public LException {
    public:
        SaveError(ExceptionCode code, std::string message, std::string kept = {})
            : LException(code), mMessage(std::move(message)), mKept(std::move(kept)) {}
        const std::string& Message() const { return mMessage; }
        // The name of the temporary file left beside the target, holding the whole new
        // contents, when the exchange failed; else empty.
        const std::string& KeptFile() const { return mKept; }

    private:
        std::string mMessage;
        std::string mKept;
    };

    explicit LarchWriter(const Hypertext* document);
    ~LarchWriter() override;

    // Saves the whole document into target, which then designates the saved file. Failures
    // are thrown as LException: -1 with "Couldn't open a temporary file for saving"; -1 with
    // no text when writing fails; the exchange's code with "Couldn't save".
    virtual OSErr Write(SFile& target);
    virtual void Write(std::ostream& out);
    // A clipping of the note (an alias stands for its original) and everything below it.
    virtual void ToClip(std::ostream& out, const Node* note);
    // A clipping of the notes, each once, in outline order.
    virtual void ToClip(std::ostream& out, const NodeVector& notes);

    virtual void Begin(std::ostream& out);
    virtual void End(std::ostream& out);
    virtual void Bump(int n);

    // The note and each younger sibling, each with everything below it. counter is the next
    // clipping number, 0 while a whole document is written.
    virtual void WriteNodes(std::ostream& out, const Node* first, unsigned long& counter);
    virtual void WriteNode(std::ostream& out, const Node* note, unsigned long& counter);
    virtual void WriteAttributes(std::ostream& out);
    // The attribute and its younger siblings, each with the definitions below it.
    virtual void WriteAttributes(std::ostream& out, const Attribute* first);
    virtual void WriteColorTable(std::ostream& out);
    virtual void WriteStamps(std::ostream& out);
    virtual void WriteLinkTypes(std::ostream& out);
    virtual void WritePreferences(std::ostream& out);
    virtual void WriteWindows(std::ostream& out);
    virtual void WriteWindow(std::ostream& out, HypertextView* view);
    virtual void WriteLinks(std::ostream& out);
    // The links that start at the note or below it.
    virtual void WriteLinks(std::ostream& out, const Node* note);
    virtual void WriteLinks(std::ostream& out, const NodeVector& notes);
    virtual void WriteLink(std::ostream& out, const Link* link);
    // Whether the link starts at one of the notes or below one of them.
    virtual bool ShouldExport(const Link* link, const NodeVector& notes) const;
    virtual void WriteStyles(std::ostream& out, const Content* content);
    virtual void WritePictures(std::ostream& out, const Content* content);
    virtual void WriteMacros(std::ostream& out);
    // A hook on every picture's data before it is encoded.
    virtual void AdaptPicture(Handle*) {}

    // The notes sorted in outline order.
    static NodeVector InOutlineOrder(const NodeVector& notes);

    // The text as UTF-8 for the file: text that is not UTF-8 is taken as Mac Roman.
    static std::string AsUnicode(const std::string& text);

private:
    // The root element's start tag with the format's version, left open for attributes.
    void OpenRoot(std::ostream& out);
    // The root of a clipping: marked with the seal when its source is trusted, and named.
    void BeginClip(std::ostream& out);
    // One note's start tag, values and text items; false when the note is not written.
    bool OpenNode(std::ostream& out, const Node* note, unsigned long& counter);
    void CloseNode(std::ostream& out, const Node* note);
    void WriteValues(std::ostream& out, const Node* note);
    void WriteTextItems(std::ostream& out, const Node* note);
    void WriteAttribute(std::ostream& out, const Attribute* attribute);
    void WriteTextElement(std::ostream& out, const std::string& tag, const std::string& text);
    void WriteLinksWhere(std::ostream& out, const std::vector<const Node*>& tops);
    unsigned long Mapped(unsigned long number) const;
    void Advance(int n);

    const Hypertext* mDocument;
    const Attribute* mCreatorAttribute = nullptr;
    std::map<UInt32, UInt32> mNumbers;
    std::unique_ptr<StPlacard> mPlacard;
    int mStep = kProgressStep;
    int mCount = 0;
    int mProgress = 0;
};
