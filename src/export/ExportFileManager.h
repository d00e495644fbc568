#pragma once
// Gives every note of a document one file path inside the export folder before any page is
// written, so that pages can link to pages not written yet. Top-level pages lie in the
// export folder; a note's children's pages lie in a folder named like its page without the
// extension. Paths are relative colon paths in UTF-8 (":A:a1.html"), never passed through
// Mac Roman; URLs made from them are percent-encoded.

#include <string>
#include <unordered_map>
#include <unordered_set>

class Hypertext;
class Node;

class ExportFileManager {
public:
    static const std::string fileDelimiter;
    static const std::string relativePathPrefix;
    // The longest file name the file systems take, in bytes.
    static constexpr std::size_t kLongestName = 255;

    // Registers every note.
    explicit ExportFileManager(Hypertext* document);
    ExportFileManager(const ExportFileManager&) = delete;
    ExportFileManager& operator=(const ExportFileManager&) = delete;
    virtual ~ExportFileManager();

    // The note's colon path; empty when it has none.
    virtual std::string LocalFileName(const Node* note) const;
    // The colon path of the folder of its children's pages.
    virtual std::string LocalFolderName(const Node* note) const;
    // The link from the origin's page to the target's; "#" from a page to itself.
    virtual std::string RelativeURL(const Node* target, const Node* origin,
                                    const std::string& extension);
    // The note's path as a URL path, percent-encoded («A/a1.html»).
    virtual std::string FileNameFor(const Node* note) const;
    // The same path with its names as they are («A/my page.html»).
    std::string PathName(const Node* note) const;
    // The bare file name of the note's page.
    virtual std::string NameOfFile(const Node* note) const;
    // A new colon path beside the note's page, for its page of link destinations.
    virtual std::string AuxFileName(const Node* note);
    // The file name of the note's i-th image, and its colon path.
    virtual std::string ImageFileName(const Node* note, int index);
    virtual std::string ImageLocalFileName(const Node* note, int index);
    // The note's extension; the document's when the note's would leave its name.
    virtual std::string GetHTMLExtension(const Node* note) const;
    virtual void UniqueFileNameFor(const Node* note, const std::string& prefix,
                                   std::string& name) const;
    // Registers the notes that have no path yet; paths given stay.
    virtual void Initialize();
    virtual std::string StripExtension(const std::string& text) const;
    // The note's file name with its extension; a name that gives none, or only dots, gives way
    // to the note's number («note-12.html»).
    virtual std::string MakeFileNameFor(const Node* note) const;
    // The file name of the note's page before its first ".".
    virtual std::string ShortNameFor(const Node* note) const;
    virtual void Variation(const Node* note, int i, std::string& name) const;
    // Registers the note and everything inside it under the prefix.
    virtual void AddName(const Node* note, const std::string& prefix);

    // ":" becomes "/", a leading "/" is dropped.
    static std::string UnixPath(const std::string& path);
    // Blank, '"', '#', '%', '?', '<', '>', controls and bytes above 127 as "%XX".
    static std::string URLEncoded(const std::string& text);

private:
    std::string DocumentExtension() const;
    // The name cut at a character boundary to at most `bytes` bytes.
    static std::string CutTo(const std::string& name, std::size_t bytes);

    Hypertext* mDocument;
    std::unordered_set<std::string> mNames;
    std::unordered_map<const Node*, std::string> mPages;
    // The next suffix worth trying for a stem in a folder: every lower one is taken.
    mutable std::unordered_map<std::string, int> mNextSuffix;
};
