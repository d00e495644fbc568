#pragma once
// Statistics of a whole document: the counts of notes and links, the shape of the note tree,
// the largest container and its links, the notes nothing links to, the shares of text links
// and guarded links, and a histogram of word counts. Written twice: as a report for people,
// line by line, and as one line of tab-separated fields for a spreadsheet.

#include "model/NodeVector.h"

#include <sstream>
#include <string>
#include <vector>

class Hypertext;
class LinkManager;
class Node;

class Study {
public:
    // Ends every report line.
    static const std::string cr;
    // Follows every field of the line, the last one included.
    static const std::string tab;

    Study();
    Study(const Study&) = delete;
    Study& operator=(const Study&) = delete;
    virtual ~Study();

    virtual std::ostream& ViewStream() { return mView; }
    virtual std::ostream& FileStream() { return mFile; }
    std::string Report() const { return mView.str(); }
    std::string Line() const { return mFile.str(); }

    // Studies the document afresh: both streams start empty.
    virtual void For(Hypertext* document);
    virtual void GeneralStats();
    virtual void TreeStats();
    virtual void LinkStats();
    virtual void TextStats();

    // The counting operations. Those that walk do so from the note onward in outline order,
    // which from the root is every note.
    virtual int Depth(Node* note);
    virtual int LeafCount(Node* note);
    virtual unsigned MaxChildCount(Node* note);
    virtual NodeVector NodesWithChildren(Node* note, int count);
    // The first note with the largest child count.
    virtual Node* MostChildren(Node* note);
    // The box round the children's map positions; 0 by 0 for fewer than two children.
    virtual void MapSize(Node* note, double& width, double& height);
    // Notes other than the root with more than four characters of text or a picture, that
    // no link points to.
    virtual void QuenSpaces(Node* note, NodeVector& list);

private:
    // What one walk from a note onward in outline order learns of the tree.
    struct Shape {
        int leaves = 0;
        unsigned mostChildren = 0;
        int largeMaps = 0;
        Node* largest = nullptr; // the first with the most children
        long largestAt = -1;     // its place in the walk

        // Counts the note, with that many children, at that place in outline order; the notes
        // may come in any order.
        void Add(Node* note, int children, long at);
    };
    // Notes by word count: none, under 10, under 100, under 1000, and the rest.
    struct WordCounts {
        long buckets[5] = {};
        void Add(const Node* note);
    };
    // Every figure of the tree that a report needs, learnt in one walk over the notes.
    struct Survey {
        int depth = 0;
        Shape shape;
        NodeVector unlinked; // in outline order
        WordCounts words;
    };
    static Shape ShapeFrom(Node* note);
    // Calls enter(n) for the note and each note below it in outline order, and leave(n) once
    // n's subtree is done; without recursion, as an outline may be of any depth.
    template <typename Enter, typename Leave>
    static void WalkBelow(Node* note, Enter enter, Leave leave);
    // Other than the root, with more than four characters of text or a picture.
    static bool IsWorthLinking(const Node* note);
    // Those of the notes that no link points to, in their order.
    static NodeVector Unlinked(const std::vector<Node*>& notes, const LinkManager* links);
    // The walk behind TreeStats and TextStats, made once per study.
    const Survey& Surveyed();
    // Writes the number in the streams' general form with that many significant digits.
    static std::string Number(double value, int digits);
    // A field of the line: a tab or a line end inside it would start another.
    static std::string Field(const std::string& text);

    std::ostringstream mView;
    std::ostringstream mFile;
    Hypertext* mDocument = nullptr; // not owned
    Survey mSurvey;
    bool mSurveyed = false;
};
