#pragma once
// Reading and writing the sibling hypertext product's binary documents: recognising such a
// file, its header, the text, cell, structure, keyword, link and window blocks of its data
// fork, and the sounds, scripts and carried resources of its resource fork (kept in the
// file's "._" header). Reading takes each fork whole and works through one bounds-checked
// view; a block that does not hold what its header or records claim refuses the file
// ('asrt', or 'nilP' for a structure record naming a note no cell made). Saving lays both
// forks out in memory and puts them in the file's place in one step.

#include "exchange/FgvFileIndex.h"
#include "exchange/FgvHeader.h"
#include "exchange/FgvText.h"
#include "model/FgvPicDes.h"
#include "model/PointerTable.h"
#include "toolbox/framework/MacTypes.h"
#include "toolbox/sys/Memory.h"

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>

class Attribute;
class LFile;
class Prefs;
class StPlacard;
class StHandleBlock;
class Hypertext;
class Node;
class NodeVector;
class SFile;
struct FSSpec;

namespace toolbox {
class ResourceMap;
}

// A span of bytes whose every access is checked against its end.
class FgvView {
public:
    FgvView() = default;
    FgvView(const UInt8* data, std::size_t size) : mData(data), mSize(size) {}

    std::size_t size() const { return mSize; }
    // The span at offset of that length; raises 'asrt' when it does not lie inside.
    FgvView Sub(UInt64 offset, UInt64 length) const;
    // The `length` bytes at offset, checked likewise.
    const UInt8* At(UInt64 offset, UInt64 length) const { return Sub(offset, length).mData; }

private:
    const UInt8* mData = nullptr;
    std::size_t mSize = 0;
};

// One long operation's placard, advanced a step at a time.
class FgvProgress {
public:
    explicit FgvProgress(StPlacard* placard) : mPlacard(placard) {}
    void Advance();

private:
    StPlacard* mPlacard; // not owned; none for no placard
    int mStep = 0;
};

class FgvFile {
public:
    // Counts are kept in signed 16 bits in the file.
    static constexpr int kMaxCount = 32767;
    static constexpr std::size_t kMaxLinkString = 64;
    static constexpr ResType kSound = FourCC("snd ");
    static constexpr ResType kScript = FourCC("osas");
    static constexpr ResType kMovie = FourCC("moov");

    // Reads the file the document designates into the document, which has no notes yet:
    // both forks, then every note's fonts and colour. Raises on a data fork that does not
    // hold; a resource fork that does not read leaves the notes without sounds and scripts.
    static void DoRead(Hypertext* hypertext);
    // Saves the document into the file it designates, which keeps its type and creator:
    // the new contents take the file's place in one step, or the file stays as it was and
    // the save raises. Answers whether some character had no form in the file and was
    // saved as "?".
    static bool SafeSave(Hypertext* hypertext);

    // The bytes of a save: both forks, the resource fork empty when it holds nothing.
    struct Saved {
        std::string dataFork;
        std::string resourceFork;
        bool lossy = false;
    };
    // Both forks of the document; `old` is the resource fork of the file being replaced,
    // whose resources the format does not interpret are carried over.
    static Saved DoSave(Hypertext* hypertext, const std::string& old);

    // Both set to the target at the start of a save; movies saved into the document would
    // name the second.
    static FSSpec SpecBeforeSafeSave;
    static FSSpec SpecAfterSafeSave;
    // Told the step each time a read's or a save's placard advances, 1 first.
    static std::function<void(int step)> sProgress;

    // After reading, for each note: its fonts through the document's font map, and its
    // colour from the first colour keyword it carries, black without one.
    static void Prepare(Node* note, const Prefs* prefs);

    // The resource fork: sounds named by the notes' entry scripts, scripts named by the
    // notes' identities; a resource naming no note is left alone.
    static void readSounds(Hypertext* hypertext, const toolbox::ResourceMap& resources);
    static void LoadFablegroveSounds(Hypertext* hypertext, Node* note,
                                     const toolbox::ResourceMap& resources);
    static void readScripts(Hypertext* hypertext, const toolbox::ResourceMap& resources);
    // Every resource but sounds, with its id, name and attributes: the movies among them,
    // so that a placeholder still names its movie.
    static void CopyResources(const toolbox::ResourceMap& from, toolbox::ResourceMap& to);
    // The name of a note's sound or script resource, at most 18 characters.
    static std::string ScriptName(const Node* note);

    // Recognition: the file's type, creator or name, and the content check.
    static bool CouldBeFablegrove(SFile& file);
    // Whether the file's data fork starts with a header its length can hold. Never raises.
    static bool IsFablegroveFile(const FSSpec& spec);
    // The creator codes of the sibling product's stand-alone reader applications, accepted
    // as such documents; none on this platform.
    static std::vector<OSType>& ReaderCreators();

    // The file's data fork, read whole, into a document that has only its root: its
    // header, notes, tree, links, keywords and window list. Raises on a fork that does not
    // hold; the document then has its own root alone again.
    static void ReadDataFork(Hypertext* hypertext, const std::string& fork,
                             FgvProgress* progress = nullptr);
    static void ReadDataFork(Hypertext* hypertext, FgvView fork, FgvProgress* progress = nullptr);

    struct Written {
        std::string fork;
        // Some character of a name, text, keyword or link had no form in the file.
        bool lossy = false;
    };
    // The document's whole data fork: header, zero bytes up to the text block, then the
    // blocks. Raises 'asrt' before anything is written for a document the format cannot
    // hold: more notes, links or keywords than its counts take, or two notes of one
    // identity once creators are cut to fit.
    // With resources, each note's sound and script go into them on the way.
    static Written WriteDataFork(Hypertext& hypertext, toolbox::ResourceMap* resources = nullptr,
                                 FgvProgress* progress = nullptr);

    // Every note of the tree in pre-order, the root left out, whose value of the keyword
    // is not 0; answers the count.
    static int ListNodesWithKeyword(Hypertext& hypertext, Attribute* keyword, NodeVector& list);

    // A note's window rectangle made usable before it is written: the unset rectangle
    // becomes the default window, and a side shorter than 100 becomes 100.
    static void PrepareToSave(Node* note);

    // The data fork of the file the document designates, read whole after its header.
    static void ReadDataFork(Hypertext* hypertext, FgvProgress* progress = nullptr);
    // Opens the document's data fork read-only when it is not open and reads its header.
    static void readHeader(Hypertext* hypertext);
    // Makes the fork at least 200 bytes long and writes the document's header at its start.
    static void saveHeader(Hypertext& hypertext, LFile& file);

    // The open data fork: each raises 'asrt' on any error of the file system, reading past
    // the end included; counts come back as the bytes moved.
    static void SetMarker(LFile& file, unsigned long position);
    static void Read(LFile& file, long& count, void* bytes);
    static void Write(LFile& file, long& count, const void* bytes);
    static unsigned long GetFileSize(LFile& file);
    // Copies a span of the block into the destination, which already has the span's size;
    // nothing for an empty destination or span, 'asrt' for a span outside the block.
    static void Extract(StHandleBlock& destination, char** block, unsigned long offset,
                        unsigned long length);

    // The state of one read: the fork, its header and each note's text offsets.
    struct Reader {
        Hypertext* hypertext = nullptr;
        FgvView fork;
        FgvHeader header;
        FgvProgress* progress = nullptr;
        std::vector<Node*> made;
        // What the later blocks ask of each note made, kept beside it as it is made so that
        // they need not go back to the note for it.
        struct Made {
            double x = 0, y = 0;
            long textSize = 0;
            // Into `texts`, for a text that is not plain ASCII; -1 for one that is.
            int text = -1;
        };
        std::vector<Made> facts;           // by place in `made`
        PointerTable<Node, UInt32> places; // each note made, its place in `made`
        FgvFileIndex identities;           // each note made, by its identity in the file
        std::vector<FgvText> texts;        // the texts read that are not plain ASCII
        Node* root = nullptr;
        FgvView Block(std::size_t offsetAt, std::size_t lengthAt) const;
        // A text offset of the file's as the model's; `made` is what was kept of the note,
        // none for a note made elsewhere.
        long ModelOffset(const Node* note, const Made* made, long fileOffset) const;
        long ModelOffset(const Node* note, long fileOffset) const {
            return ModelOffset(note, FactsOf(note), fileOffset);
        }
        // The note of the identity, the creator in the file's characters, with what was kept
        // of it; none for none.
        struct Found {
            Node* note = nullptr;
            const Made* made = nullptr;
        };
        Found Locate(UInt32 id, const std::string& macRomanCreator) const;
        Node* Find(UInt32 id, const std::string& macRomanCreator) const {
            return Locate(id, macRomanCreator).note;
        }
        // What was kept of a note made here; none for another.
        const Made* FactsOf(const Node* note) const;
    };
    static void readCells(Reader& reader);
    // The note's text and styles from the cell; facts are the note's own.
    static void UnpackText(Reader& reader, Node* note, Reader::Made& facts,
                           const class FgvCellStruct& cell, FgvView text);
    static void readLinks(Reader& reader);
    static void readStructure(Reader& reader);
    static void readKeywords(Reader& reader);
    static void readWindowData(Reader& reader);

    // The state of one write.
    struct Writer {
        Hypertext* hypertext = nullptr;
        FgvHeader header;
        FgvProgress* progress = nullptr;
        toolbox::ResourceMap* resources = nullptr;
        // The sound names written so far, in the file's characters.
        std::set<std::string> soundNames;
        std::string out;
        std::vector<Node*> notes; // pre-order
        bool lossy = false;
        // What the later blocks ask of each note, kept beside it when it is first visited
        // so that they need not go back to the note for it.
        struct Entry {
            UInt32 id = 0;
            UInt32 parent = 0; // place in `notes`; the root its own
            long textSize = 0; // the model's
            // Into `texts`, for a text written that is not plain ASCII; -1 for one that is.
            int text = -1;
            // The creator as the file's field holds it.
            UInt8 creator[FgvCellStruct::kCreatorWidth] = {};
        };
        std::vector<Entry> entries;        // by place in `notes`
        PointerTable<Node, UInt32> places; // each note of the tree, its place in `notes`
        std::vector<FgvText> texts;
        // The keywords written, each with the attribute a note's value of it is read from,
        // and the places of the notes that carry it, in pre-order.
        std::vector<Attribute*> keywords;
        std::vector<const Attribute*> keywordValues;
        std::vector<std::vector<UInt32>> carriers;
        // The document's window list, taken with the rest before anything is written.
        StHandleBlock windowData{nullptr};
        long FileOffset(const Entry& entry, long modelOffset) const;
        std::string Creator(const Entry& entry) const;
        void Put(const void* bytes, std::size_t count) {
            out.append(static_cast<const char*>(bytes), count);
        }
        void PutPadded(const std::string& bytes);
        std::string MacRoman(const std::string& utf8, std::size_t width);
    };
    static void saveCells(Writer& writer);
    static void saveStructure(Writer& writer);
    static void saveKeywords(Writer& writer);
    static void saveLinks(Writer& writer);
    static void saveWindowData(Writer& writer);
    static void SaveFablegroveSounds(Writer& writer, Node* note);
    static void SaveFablegroveScripts(Writer& writer, Node* note);
};
