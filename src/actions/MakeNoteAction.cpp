#include "actions/MakeNoteAction.h"

#include "foundation/Change.h"
#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"
#include "language/Agent.h"
#include "model/Adornment.h"
#include "model/CNode.h"
#include "toolbox/framework/LException.h"
#include "views/HypertextView.h"

namespace {

constexpr short kMakeNoteText = 28;
constexpr short kMakeAgentText = 23;
constexpr short kMakeAdornmentText = 26;

} // namespace

MakeAction::MakeAction(Node* target, short textIndex, Node* container, Node* sibling, double x,
                       double y)
    : NodeAction(target, textIndex, false), mContainer(container), mSibling(sibling), mX(x), mY(y) {
}

MakeAction::~MakeAction() {
    if (!IsDone())
        delete mCreated;
}

void MakeAction::UndoSelf() {
    ThrowIf_(mCreated == nullptr);
    if (mSibling)
        mSibling->Select();
    mCreated->Hide(true);
}

void MakeAction::Restore() {
    mCreated->DoMoveToInternal(mContainer, mSibling, mX, mY);
    mCreated->Hide(false);
    mCreated->Select();
}

MakeNoteAction::MakeNoteAction(const NodeSpec& sheet, Node* container, Node* sibling, double x,
                               double y)
    : MakeAction(nullptr, kMakeNoteText, container, sibling, x, y), mSheet(sheet) {}

void MakeNoteAction::RedoSelf() {
    ThrowIf_(mContainer == nullptr);
    StChanges batch(mContainer->GetHypertext());
    if (!mCreated) {
        mCreated = CNode::Create(mSheet, mContainer, mSibling, mX, mY);
        mTarget = mCreated;
        if (Node* prototype = mCreated->GetPrototype()) {
            mCreated->SetDouble("Height", prototype->GetDouble("Height"));
            mCreated->SetDouble("Width", prototype->GetDouble("Width"));
        }
        mCreated->Select();
        mCreated->Changed(Node::kChangeGeometry);
    } else {
        Restore();
    }
    if (mCreated->OpenTextImmediately()) {
        Hypertext* hypertext = mCreated->GetHypertext();
        auto* views = hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
        if (HypertextView* text = views ? views->TextSpace(mCreated) : nullptr)
            text->SelectTextPane();
    }
}

MakeAgentAction::MakeAgentAction(const AgentSpec& sheet, Node* container, Node* sibling, double x,
                                 double y)
    : MakeAction(container, kMakeAgentText, container, sibling, x, y), mSheet(sheet) {}

void MakeAgentAction::RedoSelf() {
    if (!mCreated) {
        Agent* agent = Agent::Create(mSheet.Name().c_str(), mContainer, mSibling, mX, mY, true);
        mCreated = agent;
        mSheet.Set(agent);
        if (mContainer)
            agent->OnAddAction(mContainer);
    } else {
        Restore();
    }
    mCreated->NeedsUpdate(true);
    mCreated->UpdateAgentsNow();
}

MakeAdornmentAction::MakeAdornmentAction(const AdornmentSpec& sheet, Node* container, Node* sibling,
                                         double x, double y, double width, double height)
    : MakeAction(nullptr, kMakeAdornmentText, container, sibling, x, y), mSheet(sheet),
      mWidth(width), mHeight(height) {}

void MakeAdornmentAction::RedoSelf() {
    ThrowIf_(mContainer == nullptr);
    StChanges batch(mContainer->GetHypertext());
    if (!mCreated) {
        mCreated = Adornment::Create(mSheet, mContainer, mSibling, mX, mY, true);
        mTarget = mCreated;
        mCreated->SetDouble("Width", mWidth);
        mCreated->SetDouble("Height", mHeight);
        mCreated->Changed(Node::kChangeGeometry);
    } else {
        Restore();
    }
}
