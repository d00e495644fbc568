#include "windows/secondary/Study.h"

#include "hypertext/Hypertext.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"
#include "model/NodeVector.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <vector>

namespace {

// A container with at least this many children counts as a large map.
constexpr int kLargeMap = 10;
// A note with more characters of text than this is worth linking to.
constexpr long kShortestText = 4;
// Significant digits: the shares and ratios of the line, and the clauses of the report.
constexpr int kShareDigits = 4;
constexpr int kClauseDigits = 3;

void Reset(std::ostringstream& stream) {
    stream.str(std::string());
    stream.clear();
    stream.copyfmt(std::ostringstream());
    // Numbers read the same in every locale, as a spreadsheet reads them.
    stream.imbue(std::locale::classic());
}

} // namespace

const std::string Study::cr = "\r";
const std::string Study::tab = "\t";

Study::Study() {
    Reset(mView);
    Reset(mFile);
}

Study::~Study() = default;

std::string Study::Number(double value, int digits) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::setprecision(digits) << value;
    return out.str();
}

std::string Study::Field(const std::string& text) {
    std::string field = text;
    std::replace_if(
        field.begin(), field.end(), [](char c) { return c == '\t' || c == '\r' || c == '\n'; },
        ' ');
    return field;
}

void Study::For(Hypertext* document) {
    mDocument = document;
    Reset(mView);
    Reset(mFile);
    mSurveyed = false;
    if (!document || !document->Root())
        return;
    GeneralStats();
    TreeStats();
    LinkStats();
    TextStats();
    // The survey holds notes: it is for this study alone.
    mSurvey = Survey();
    mSurveyed = false;
}

void Study::GeneralStats() {
    const int notes = mDocument->CellCount();
    const LinkManager* links = mDocument->Links();
    const unsigned long count = links ? links->size() : 0;
    ViewStream() << notes << " spaces" << cr << count << " links" << cr << cr;
    FileStream() << notes << tab << count << tab;
}

void Study::TreeStats() {
    std::ostream& view = ViewStream();
    std::ostream& file = FileStream();
    // One walk gives the figures below; Depth, LeafCount and the others answer the same one
    // by one.
    const Survey& survey = Surveyed();

    const int depth = survey.depth;
    view << depth << " max depth" << cr;
    file << depth << tab;
    const Shape& shape = survey.shape;
    view << shape.leaves << " leaves" << cr;
    file << shape.leaves << tab;
    view << shape.mostChildren << " max children" << cr;
    file << shape.mostChildren << tab;
    view << shape.largeMaps << " maps with " << kLargeMap << " or more children" << cr;
    file << shape.largeMaps << tab;

    Node* largest = shape.largest;
    const std::string section = largest->GetSectionNumber();
    view << "largest: " << section << ":" << largest->Name() << " (" << largest->ChildCount()
         << ") ";
    file << Field(section) << tab << Field(largest->Name()) << tab;

    double width = 0, height = 0;
    MapSize(largest, width, height);
    view << "Bounds:" << Number(width, 6) << " " << Number(height, 6) << cr << cr;
    file << Number(width, 6) << tab << Number(height, 6) << tab;

    long total = 0, inMap = 0, outbound = 0, inbound = 0, interior = 0, sequential = 0;
    // Every link counted has an end among the largest note's children: only their lists are
    // read. A link between two of them is counted from its source.
    const auto count = [&](const Link* link) {
        const Node* from = link ? link->SourceNode() : nullptr;
        const Node* to = link ? link->DestNode() : nullptr;
        // A link with an end that is no note has no place in the tree.
        if (!from || !to)
            return;
        const bool fromHere = from->Father() == largest;
        const bool toHere = to->Father() == largest;
        ++total;
        if (fromHere && toHere)
            ++inMap;
        else if (fromHere)
            ++outbound;
        else
            ++inbound;
        if (fromHere && !toHere && to->IsDescendedFrom(largest))
            ++interior;
        if (fromHere && to == from->Brother())
            ++sequential;
    };
    if (const LinkManager* links = mDocument->Links()) {
        for (Node* child = largest->Son(); child; child = child->Brother()) {
            for (const Link* link : links->ListLinksFrom(child, true))
                count(link);
            for (const Link* link : links->ListLinksTo(child, true)) {
                const Node* from = link ? link->SourceNode() : nullptr;
                if (!from || from->Father() != largest)
                    count(link);
            }
        }
    }
    view << "Links: " << total << " total:  " << inMap << " in map, " << outbound << " outbound, "
         << inbound << " inbound." << cr;
    view << "       " << interior << " interior" << cr;
    view << "       " << sequential << " sequential" << cr;
    file << total << tab << inMap << tab << outbound << tab << inbound << tab;

    const NodeVector& unlinked = survey.unlinked;
    file << unlinked.GetCount() << tab;
    if (unlinked.empty()) {
        view << "No quen spaces" << cr;
    } else {
        view << unlinked.GetCount() << " QuenSpaces:" << cr;
        for (const Node* note : unlinked)
            view << "     " << note->Name() << cr;
    }
    view << cr;
}

void Study::LinkStats() {
    long count = 0, text = 0, guarded = 0, clauses = 0;
    if (const LinkManager* links = mDocument->Links()) {
        for (const Link* link : links->All()) {
            if (!link)
                continue;
            ++count;
            if (link->IsTextLink())
                ++text;
            const std::string guard = link->Guard();
            if (guard.empty() || guard == "Textlink")
                continue;
            ++guarded;
            clauses += 1 + long(std::count_if(guard.begin(), guard.end(),
                                              [](char c) { return c == '&' || c == '|'; }));
        }
    }
    const double all = double(std::max(count, 1L));
    const double withGuard = double(std::max(guarded, 1L));
    ViewStream() << "Total links: " << count;
    ViewStream() << "     text links " << Number(100.0 * double(text) / all, kShareDigits)
                 << "%     guard fields: " << Number(100.0 * double(guarded) / all, kShareDigits)
                 << "% " << cr;
    ViewStream() << "      average guard field has "
                 << Number(double(clauses) / withGuard, kClauseDigits) << " clauses" << cr << cr;
    FileStream() << count << tab << Number(double(text) / all, kShareDigits) << tab
                 << Number(double(guarded) / all, kShareDigits) << tab
                 << Number(double(clauses) / withGuard, kShareDigits) << tab;
}

void Study::TextStats() {
    const long* buckets = Surveyed().words.buckets;
    const long empty = buckets[0], tens = buckets[1], hundreds = buckets[2], thousands = buckets[3],
               more = buckets[4];
    ViewStream() << "Word count" << cr << "  empty: " << empty << cr << "  <10    " << tens << cr
                 << "  <100   " << hundreds << cr << "  <1000  " << thousands << cr << "  >=1000 "
                 << more << cr << cr;
    FileStream() << empty << tab << tens << tab << hundreds << tab << thousands << tab << more
                 << tab;
}

// The counting operations.

template <typename Enter, typename Leave>
void Study::WalkBelow(Node* note, Enter enter, Leave leave) {
    if (!note)
        return;
    for (Node* n = note;;) {
        enter(n);
        if (Node* son = n->Son()) {
            n = son;
            continue;
        }
        // Leaves the note, and each father whose last child it ends.
        for (;;) {
            leave(n);
            if (n == note || n->Brother())
                break;
            n = n->Father();
        }
        if (n == note)
            return;
        n = n->Brother();
    }
}

int Study::Depth(Node* note) {
    int deepest = 0;
    int level = 0;
    WalkBelow(
        note, [&](Node*) { deepest = std::max(deepest, ++level); }, [&](Node*) { --level; });
    return deepest;
}

void Study::Shape::Add(Node* note, int children, long at) {
    if (children == 0)
        ++leaves;
    if (children >= kLargeMap)
        ++largeMaps;
    if (!largest || children > int(mostChildren) ||
        (children == int(mostChildren) && at < largestAt)) {
        mostChildren = unsigned(children);
        largest = note;
        largestAt = at;
    }
}

Study::Shape Study::ShapeFrom(Node* note) {
    Shape shape;
    long at = 0;
    for (Node* n = note; n; n = n->Next())
        shape.Add(n, n->ChildCount(), at++);
    return shape;
}

void Study::WordCounts::Add(const Node* note) {
    const long words = note->WordCount();
    if (words == 0)
        ++buckets[0];
    else if (words < 10)
        ++buckets[1];
    else if (words < 100)
        ++buckets[2];
    else if (words < 1000)
        ++buckets[3];
    else
        ++buckets[4];
}

bool Study::IsWorthLinking(const Node* note) {
    return !note->IsRoot() && (note->TextSize() > kShortestText || note->CountPictures() != 0);
}

NodeVector Study::Unlinked(const std::vector<Node*>& notes, const LinkManager* links) {
    if (!links)
        return NodeVector(notes);
    // Asked in a loop of their own, apart from any walk, the questions can overlap their reads
    // of the link lists, which cost far more than the questions themselves.
    std::vector<Node*> unlinked;
    for (Node* n : notes)
        if (!links->HasLinksTo(n, false))
            unlinked.push_back(n);
    return NodeVector(std::move(unlinked));
}

const Study::Survey& Study::Surveyed() {
    if (mSurveyed)
        return mSurvey;
    Node* root = mDocument ? mDocument->Root() : nullptr;
    const LinkManager* links = mDocument ? mDocument->Links() : nullptr;
    mSurvey = Survey();
    // The whole outline below the root is every note, in the order Next walks them. A note's
    // children are counted as the walk meets them, the note being shaped once they are all
    // met: reading each note's children a second time costs as much as the walk.
    struct Open {
        Node* note;
        long at;
        int children;
    };
    std::vector<Open> open; // the notes whose subtrees the walk is in, the root first
    std::vector<Node*> worthLinking;
    long at = 0;
    WalkBelow(
        root,
        [&](Node* n) {
            if (!open.empty())
                ++open.back().children;
            open.push_back({n, at++, 0});
            mSurvey.depth = std::max(mSurvey.depth, int(open.size()));
            if (IsWorthLinking(n))
                worthLinking.push_back(n);
            if (n != root)
                mSurvey.words.Add(n);
        },
        [&](Node*) {
            const Open& done = open.back();
            mSurvey.shape.Add(done.note, done.children, done.at);
            open.pop_back();
        });
    mSurvey.unlinked = Unlinked(worthLinking, links);
    mSurveyed = true;
    return mSurvey;
}

int Study::LeafCount(Node* note) { return ShapeFrom(note).leaves; }

unsigned Study::MaxChildCount(Node* note) { return ShapeFrom(note).mostChildren; }

NodeVector Study::NodesWithChildren(Node* note, int count) {
    NodeVector found;
    for (Node* n = note; n; n = n->Next())
        if (n->ChildCount() >= count)
            found.push_back(n);
    return found;
}

Node* Study::MostChildren(Node* note) { return ShapeFrom(note).largest; }

void Study::MapSize(Node* note, double& width, double& height) {
    width = height = 0;
    if (!note || !note->Son() || !note->Son()->Brother())
        return;
    double left = 0, top = 0, right = 0, bottom = 0;
    bool first = true;
    for (Node* child = note->Son(); child; child = child->Brother()) {
        double x = 0, y = 0;
        child->GetPosition(x, y);
        left = first ? x : std::min(left, x);
        right = first ? x : std::max(right, x);
        top = first ? y : std::min(top, y);
        bottom = first ? y : std::max(bottom, y);
        first = false;
    }
    width = right - left;
    height = bottom - top;
}

void Study::QuenSpaces(Node* note, NodeVector& list) {
    std::vector<Node*> worthLinking;
    for (Node* n = note; n; n = n->Next())
        if (IsWorthLinking(n))
            worthLinking.push_back(n);
    for (Node* n : Unlinked(worthLinking, mDocument ? mDocument->Links() : nullptr))
        list.push_back(n);
}
