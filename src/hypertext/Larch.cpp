#include "hypertext/Larch.h"

#include "app/LarchToolbar.h"
#include "app/Prefs.h"
#include "document/CLink.h"
#include "document/Colors.h"
#include "document/HypertextDoc.h"
#include "document/LarchColorReader.h"
#include "document/LarchLinkTypeReader.h"
#include "document/LarchMenuReader.h"
#include "document/LinkTypes.h"
#include "document/Stamp.h"
#include "document/StampMenu.h"
#include "exchange/Fetcher.h"
#include "exchange/Mailer.h"
#include "exchange/NameFetcher.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "foundation/XMLItem.h"
#include "hypertext/FablegroveColorAttribute.h"
#include "hypertext/LarchAttributeTable.h"
#include "hypertext/SelectionPolicy.h"
#include "hypertext/WispViews.h"
#include "language/Action.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/Props.h"
#include "views/ColorMenu.h"

#include <algorithm>
#include <vector>

namespace {

// Parses one configuration file with its reader; whatever goes wrong leaves the model as
// it was, without a message.
template <typename Reader, typename Model> void ReadConfigFile(const char* name, Model* model) {
    try {
        SFile file = SFile::ConfigFile(name);
        if (!file.Exists())
            return;
        Reader reader(model);
        reader.Parse(file.Read());
    } catch (...) {
    }
}

} // namespace

// The full attribute table replaces the base set before the root is made again, so that no
// note keeps a value of an attribute that is gone; the base root, which holds values of the
// base set, goes first.
Larch::Larch(HypertextDoc* document)
    : Hypertext(document), mColors(std::make_unique<Colors>()),
      mLinkTypes(std::make_unique<LinkTypes>()), mFetcher(std::make_unique<Fetcher>()) {
    DropRoot();
    InitializeProperties();
    UseConcreteRoot();
    mFetcher->AddListener(this);
}

Larch::Larch(SFile& file, HypertextDoc* document)
    : Hypertext(file, document), mColors(std::make_unique<Colors>()),
      mLinkTypes(std::make_unique<LinkTypes>()), mFetcher(std::make_unique<Fetcher>()) {
    DropRoot();
    InitializeProperties();
    UseConcreteRoot();
    mFetcher->AddListener(this);
}

Larch::~Larch() {
    mFetcher->RemoveListener(this);
    // The shared stamp menu must neither show nor apply stamps of a list that is gone.
    if (StampMenu::GetStamps() == &mStamps) {
        StampMenu::SetStamps(nullptr);
        StampMenu::ClearMenu();
    }
    // No name fetch may answer once the notes go.
    mNameFetchers.clear();
    mFetcher.reset();
    mMailer.reset();
    mColors.reset();
    mLinkTypes.reset();
}

void Larch::InitializeProperties() {
    Props& props = *Attributes();
    props.Clear();
    AttributesRebuilt();
    GetFablegroveColorAttributes()->clear();
    LarchAttributeTable::Build(props);
    props.CreateBasicAttribute("User");
    ReadConfiguration();
}

void Larch::DropRoot() {
    StIgnoreChanges ignoring(this);
    if (Node* root = Root()) {
        SetRoot(nullptr);
        delete root;
    }
}

void Larch::UseConcreteRoot() {
    DropRoot();
    StIgnoreChanges ignoring(this);
    SetRoot(CNode::Create(this));
    UpdateRootName();
    SetViewPolicy(new WispViews(this));
    SetSelectionPolicy(new LarchSelectionPolicy(this));
}

void Larch::ReadConfiguration() {
    ReadColors();
    ReadLinkTypes();
    ReadMenus();
}

void Larch::ReadColors() { ReadConfigFile<LarchColorReader>("colors.xml", this); }

void Larch::ReadLinkTypes() { ReadConfigFile<LarchLinkTypeReader>("linkTypes.xml", this); }

void Larch::ReadMenus() { ReadConfigFile<LarchMenuReader>("menus.xml", this); }

OSType Larch::ScrapFlavor() const { return FourCC("QfXC"); }

PColor Larch::TranslateColor(const std::string& name) const { return mColors->Get(name); }

void Larch::ClearColorMenu() { ColorMenu::Clear(); }

void Larch::AddMenuColor(const std::string& name) { ColorMenu::Add(name); }

void Larch::ClearStamps() {
    mStamps.clear();
    StampMenu::Clear();
}

void Larch::AddStamp(const XMLItem* item) {
    if (item == nullptr)
        return;
    const std::string& name = item->Get("name");
    std::string action;
    if (!item->UnicodeText().empty()) {
        action = item->UnicodeText();
        std::replace(action.begin(), action.end(), '\n', '\r');
    } else if (item->Has("action")) {
        action = item->Get("action");
    } else {
        action = item->Get("attribute") + "=" + item->Get("value");
    }
    mStamps.emplace_back(name, action);
}

Stamp Larch::GetStamp(const std::string& name) const {
    for (const Stamp& stamp : mStamps)
        if (stamp.GetName() == name)
            return stamp;
    return Stamp();
}

Node* Larch::GetDefaultPrototype() {
    // A deleted note stays hidden in the document while its deletion can be undone.
    if (mDefaultPrototype != nullptr &&
        (!HasNode(mDefaultPrototype) || mDefaultPrototype->IsHidden() ||
         !mDefaultPrototype->GetBoolean("IsPrototype")))
        mDefaultPrototype = nullptr;
    return mDefaultPrototype;
}

Link* Larch::CreateLink(const LinkRecord& record) { return new CLink(record); }

bool Larch::LinkEditor(LCommander* commander, LinkRecord& record) {
    return CLink::DoEdit(commander, nullptr, record);
}

void Larch::ShowingToolbar(bool on) {
    if (Prefs* prefs = GetPreferences())
        prefs->mToolbarVisible = on ? 1 : 0;
}

Toolbar* Larch::GetToolbar() const {
    HypertextDoc* document = GetDocument();
    if (!document || document->Testing())
        return nullptr;
    return LarchToolbar::Create(document->GetSuperCommander());
}

void Larch::ListenToMessage(MessageT message, void* parameter) {
    if (message == Fetcher::kStatusChanged)
        BroadcastMessage(message, parameter);
}

Node* Larch::MakeNode() { return CNode::Create(this); }

Node* Larch::MakeNode(const FgvCellStruct* record) { return CNode::Create(this, record); }

Node* Larch::MakeNode(const std::string& name, Node* parent, Node* after, double x, double y) {
    return CNode::Create(name.c_str(), parent, after, x, y, true);
}

void Larch::UpdateOutlineOrder() {
    // Numbered already, and no tree has changed shape since: every layout asks.
    if (Root() == mNumberedRoot && Tree::ShapeGeneration() == mNumberedShape)
        return;
    unsigned long order = 0;
    for (Node* n = Root(); n != nullptr; n = n->Next())
        n->SetOutlineOrder(order++);
    mNumberedRoot = Root();
    mNumberedShape = Tree::ShapeGeneration();
}

void Larch::Sort() {
    for (Node* n = Root(); n != nullptr; n = n->Next())
        n->SortNow();
}

void Larch::LinkAdded(Link* link) {
    if (!link || !link->IsPrototype())
        return;
    if (Node* destination = link->DestNode())
        destination->SetPrototypeCache(link);
}

void Larch::LinkRemoved(Link* link) {
    if (!link || !link->IsPrototype())
        return;
    // Only the link that is the note's prototype clears it; a second prototype link read
    // from a file leaves the first in place.
    CNode* destination = dynamic_cast<CNode*>(link->DestNode());
    if (destination && destination->PrototypeLink() == link)
        destination->SetPrototypeCache(nullptr);
}
