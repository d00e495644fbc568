#pragma once
// Statistics of a whole document: the counts of notes and links, the shape of the note tree,
// the largest container and its links, the notes nothing links to, the shares of text links
// and guarded links, and a histogram of word counts. Written twice: as a report for people,
// line by line, and as one line of tab-separated fields for a spreadsheet.

#include <sstream>
#include <string>

class Hypertext;
class Node;
class NodeVector;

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
    };
    static Shape ShapeFrom(Node* note);
    // Writes the number in the streams' general form with that many significant digits.
    static std::string Number(double value, int digits);
    // A field of the line: a tab or a line end inside it would start another.
    static std::string Field(const std::string& text);

    std::ostringstream mView;
    std::ostringstream mFile;
    Hypertext* mDocument = nullptr; // not owned
};
