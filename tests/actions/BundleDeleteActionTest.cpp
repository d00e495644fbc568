/*
 * Checks that deleting notes can be undone and redone without loss, by turning the tree into text
 * and comparing the strings. Outline() covers order and depth, Whole() covers text, identity and
 * links, and the fixture's Tree() adds attribute values and places. The tests go from chosen sets
 * of related notes, through every listing order of one set, to a long random mix of edits checked
 * against a recorded list of states.
 */
#include "actions/BundleDeleteAction.h"
#include "actions/ActionFixture.h"
#include "actions/ChangeAttributeAction.h"
#include "actions/NodeCreateAction.h"
#include "actions/NodeDeleteAction.h"
#include "actions/NodeMoveAction.h"
#include "actions/RenameAction.h"
#include "model/AliasNode.h"
#include "model/NodeVector.h"

#include <algorithm>
#include <random>
#include <vector>

namespace {

// The notes in outline order, each with its depth: only the order of children, nothing else.
std::string Outline(Node* root) {
    std::string out;
    // Hidden notes met on the walk are not skipped but marked with a star, so a note that is
    // hidden in one state and shown in the other makes the strings differ.
    for (Node* n = root->Next(); n; n = n->Next())
        out += std::string(std::size_t(n->Depth()), ' ') + n->Name() + (n->IsHidden() ? "*" : "") +
               "\n";
    return out;
}

// Each note as it stands: shown or not, its number, text, original and prototype, and both
// ends of the links that reach it.
std::string Whole(Node* root) {
    std::string out;
    for (Node* n = root->Next(); n; n = n->Next()) {
        out += n->Name() + (n->IsHidden() ? "*" : "") + " #" +
               std::to_string(n->GetFablegroveID()) + " [" + n->GetText() + "]";
        if (n->IsAlias())
            out += " alias of " + n->Original()->Name();
        if (const Node* prototype = n->GetPrototype())
            out += " from " + prototype->Name();
        for (const Link* l : n->InboundLinks())
            out += " <" + l->SourceNode()->Name();
        // A link may have no destination note; it is written as "-" so that it still counts in the
        // comparison.
        for (const Link* l : n->OutboundLinks())
            out += " >" + (l->DestNode() ? l->DestNode()->Name() : std::string("-"));
        out += "\n";
    }
    return out;
}

} // namespace

TEST_F(ActionTest, ADeletionUndoneRestoresEachNoteWholeAndRedoneDeletesTheSame) {
    // P [Q [R] S], an alias of Q beside it, links into and out of P's subtree, text with tabs,
    // line breaks and non-ASCII, and S made from the prototype F.
    Node* p = Make("P", root);
    Node* q = Make("Q", p);
    Node* r = Make("R", q);
    CNode* s = CNode::Create("S", p, q, 0, 0, true);
    CNode* f = CNode::Create("F", root, p, 0, 0, true);
    Node* alias = AliasNode::CreateFor(q);
    ASSERT_NE(alias, nullptr);
    q->SetText("one\ttwo\r\nthree \xC3\xA9");
    r->SetText("r\x01");
    // Makes S an heir of F, so that one case below can delete a prototype and its heir together.
    s->SetPrototype(f, false);
    Join(a, r, "into");
    Join(s, b, "out");
    Join(r, q, "inside");
    // Each set has a relation that makes restoring harder: nesting, adjacent siblings, an alias
    // with its original, or a prototype with its heir. R lies inside P, so listing it first asks
    // for a note and then for the container that takes it along anyway.
    const std::vector<std::pair<const char*, NodeVector>> cases{
        {"the top of a subtree", Set({p})},
        {"siblings", Set({q, s})},
        {"a nested note listed before its container", Set({r, p})},
        {"an alias and its original", Set({alias, q})},
        {"the alias alone", Set({alias})},
        {"a prototype and its heir", Set({f, s})},
        {"notes of the fixture and one here", Set({a, c, r})},
    };
    for (const auto& [name, set] : cases) {
        const std::string before = Whole(root);
        const std::string tree = Tree();
        Post(new BundleDeleteAction(set));
        const std::string deleted = Whole(root);
        // Without this, a deletion that did nothing would pass all the comparisons below.
        EXPECT_NE(deleted, before) << name;
        // The second round shows that a redo leaves the action fit to be undone again.
        for (int round = 0; round < 2; ++round) {
            Undo();
            EXPECT_EQ(Whole(root), before) << name;
            // Tree() is compared as well because it holds the attribute values and the link texts
            // and ranges, which Whole() leaves out.
            EXPECT_EQ(Tree(), tree) << name;
            Redo();
            EXPECT_EQ(Whole(root), deleted) << name;
        }
        // Ends the case undone and then drops the action, so the next set starts from the full
        // tree.
        Undo();
        doc.PostAction(nullptr);
    }
}

TEST_F(ActionTest, UndoingADeletionAtThreeDepthsRestoresEveryChildOrder) {
    // X  P [E  C [G  D  H]  F]  Y, with B, A, C of the fixture around them.
    Node* x = Make("X", root);
    Node* p = Make("P", root);
    Make("E", p);
    Node* cc = Make("CC", p);
    Node* f = Make("F", p);
    Make("G", cc);
    Node* d = Make("D", cc);
    Make("H", cc);
    Make("Y", root);
    // X and P are neighbours at the top, CC and F are neighbours inside P, and D lies inside CC.
    // Restoring one note thus depends on siblings or containers that were deleted too.
    std::vector<Node*> doomed{x, p, cc, d, f};
    // next_permutation() stops after the last ordering, so it must start from the sorted one to go
    // through all 120 orders of the five notes. The sort is by address, so the sequence can differ
    // between runs; names therefore goes into each failure message.
    std::sort(doomed.begin(), doomed.end());
    const std::string before = Outline(root);
    do {
        NodeVector listing;
        std::string names;
        for (Node* n : doomed) {
            listing.Add(n);
            names += n->Name() + " ";
        }
        Post(new BundleDeleteAction(listing));
        const std::string deleted = Outline(root);
        Undo();
        EXPECT_EQ(Outline(root), before) << names;
        Redo();
        EXPECT_EQ(Outline(root), deleted) << names;
        Undo();
        EXPECT_EQ(Outline(root), before) << names;
        doc.PostAction(nullptr);
    } while (std::next_permutation(doomed.begin(), doomed.end()));
}

TEST_F(ActionTest, ARandomRunOfEditsUndoesAndRedoesToEveryRecordedState) {
    std::mt19937 random(23);
    // A plain remainder on mt19937, whose output is fixed by the standard, repeats the same draws
    // for the same seed. n must not be 0.
    auto pick = [&](std::size_t n) { return std::size_t(random() % n); };
    // The notes a user could act on now.
    auto shown = [&] {
        std::vector<Node*> notes;
        for (Node* n = root->Next(); n; n = n->Next())
            if (!n->IsHidden())
                notes.push_back(n);
        return notes;
    };
    // The recorded states, as the undo list stands, and where in it the document is.
    std::vector<std::string> states{Tree()};
    std::size_t at = 0;
    int made = 0;
    for (int step = 0; step < 300; ++step) {
        const std::vector<Node*> notes = shown();
        // With fewer than four shown notes only creating and undoing or redoing are drawn, so the
        // tree can grow again. This also keeps the later cases, which need a note, from running
        // with a null one. Kinds 7 and 8 both end in the default case, so attribute changes come
        // up twice as often as other kinds.
        const int kind = int(pick(notes.size() < 4 ? 2 : 9));
        LAction* action = nullptr;
        Node* note = notes.empty() ? nullptr : notes[pick(notes.size())];
        switch (kind) {
        case 0: {
            // A new note among the children of a shown note, or at the top.
            Node* parent = notes.empty() || pick(3) == 0 ? root : note;
            std::vector<Node*> children;
            // Hidden children are not filtered out here, so a new note can be placed relative to a
            // deleted one.
            for (Node* s = parent->Son(); s; s = s->Brother())
                children.push_back(s);
            Node* elder =
                children.empty() || pick(4) == 0 ? nullptr : children[pick(children.size())];
            action = new NodeCreateAction("N" + std::to_string(++made), parent, elder, nullptr);
            break;
        }
        case 1:
            if (at > 0) {
                Undo();
                --at;
                EXPECT_EQ(Tree(), states[at]) << "undo at step " << step;
            } else if (at + 1 < states.size()) {
                Redo();
                ++at;
                EXPECT_EQ(Tree(), states[at]) << "redo at step " << step;
            }
            // Nothing new was posted, so the recording after the switch must be skipped. At the
            // start of a list with nothing to redo, the step does nothing.
            continue;
        case 2:
            if (at + 1 < states.size()) {
                Redo();
                ++at;
                EXPECT_EQ(Tree(), states[at]) << "redo at step " << step;
                continue;
            }
            // Reached only when there is nothing to redo; the step then becomes a rename.
            action = new RenameAction(note, "R" + std::to_string(step));
            break;
        case 3:
            action = new NodeDeleteAction(note);
            break;
        case 4: {
            NodeVector set;
            // Draws one to four notes with replacement, so the same note can be drawn twice, or a
            // note together with its container. The count is fixed once in the loop's first part;
            // in the condition it would be drawn afresh on each pass.
            for (std::size_t i = 0, n = 1 + pick(4); i < n; ++i)
                set.Add(notes[pick(notes.size())]);
            action = new BundleDeleteAction(set);
            break;
        }
        case 5: {
            // Anywhere but inside itself.
            std::vector<Node*> parents{root};
            for (Node* n : notes)
                if (n != note && !n->IsDescendedFrom(note))
                    parents.push_back(n);
            Node* parent = parents[pick(parents.size())];
            // The null entry allows a move without an elder. The moved note itself is left out, as
            // it cannot be its own elder.
            std::vector<Node*> elders{nullptr};
            for (Node* s = parent->Son(); s; s = s->Brother())
                if (s != note && !s->IsHidden())
                    elders.push_back(s);
            action = new NodeMoveAction(note, parent, elders[pick(elders.size())]);
            break;
        }
        case 6:
            action = new RenameAction(note, "R" + std::to_string(step));
            break;
        default:
            action = new ChangeAttributeAction(note, "Badge", "b" + std::to_string(step));
            break;
        }
        Post(action);
        // Posting after an undo ends the chance to redo, so the recorded states past the current
        // one are dropped before the new one is added.
        states.resize(at + 1);
        states.push_back(Tree());
        ++at;
    }
    // Back to the start and forward to the end, through every state.
    for (; at > 0; --at) {
        Undo();
        ASSERT_EQ(Tree(), states[at - 1]) << "undoing to " << at - 1;
    }
    for (; at + 1 < states.size(); ++at) {
        Redo();
        ASSERT_EQ(Tree(), states[at + 1]) << "redoing to " << at + 1;
    }
}
