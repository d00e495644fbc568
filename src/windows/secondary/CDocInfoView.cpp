/*
 * Adds agent timing and counts of agents and aliases to the document info window, and registers
 * the window's class and maker as the program loads. Set reads every figure afresh from the
 * document and sends each through SetInt to its pane; nothing is cached between calls.
 */
#include "windows/secondary/CDocInfoView.h"

#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "hypertext/WindowMakers.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "windows/secondary/SecondaryWindow.h"

#include <cstdint>
#include <limits>

namespace {

// The seconds as whole milliseconds, the fraction cut off; what no 32-bit count can hold
// (a negative or endless time) is held at its nearest end.
std::uint32_t Milliseconds(double seconds) {
    const double ms = seconds * 1000.0;
    // The negated test also catches a value that is not a number, which would pass a plain
    // comparison with zero.
    if (!(ms > 0.0))
        return 0;
    // The limit is tested before the cast, because converting a double that does not fit the
    // integer type is undefined. In the normal case 1.2345 seconds give 1234.
    if (ms >= double(std::numeric_limits<std::uint32_t>::max()))
        return std::numeric_limits<std::uint32_t>::max();
    return std::uint32_t(ms);
}

} // namespace

CDocInfoView::CDocInfoView(const toolbox::WindowResource& r, LCommander* superCommander)
    : DocInfoView(r, superCommander) {}

CDocInfoView::~CDocInfoView() = default;

void CDocInfoView::RegisterClass() {
    // The static initialiser runs once, so repeated calls register the window class a single time;
    // the base registration and the maker below it run on each call.
    static const bool registered = [] {
        RegisterWindowClass<CDocInfoView>();
        return true;
    }();
    (void)registered;
    DocInfoView::RegisterClass();
    WindowMakers::Register(WindowMakers::Set::kApplication, kViewKind,
                           [](Hypertext* hypertext, Node* note, HypertextDoc* document) {
                               return Create(hypertext, note, static_cast<LCommander*>(document));
                           });
}

CDocInfoView* CDocInfoView::Create(Hypertext* hypertext, Node* note, LCommander* commander) {
    // The cast relies on class_ID naming this class.
    return static_cast<CDocInfoView*>(Make(hypertext, note, commander, class_ID));
}

void CDocInfoView::SetInt(unsigned long value, long paneID, const std::string& suffix) {
    ShowFigure(PaneIDT(paneID), std::to_string(value) + suffix);
}

std::string CDocInfoView::WindowTitle() const { return DocInfoView::WindowTitle(); }

void CDocInfoView::Set() {
    Hypertext* hypertext = GetHypertext();
    if (!hypertext)
        return;
    const long words = hypertext->Root() ? hypertext->Root()->RecursiveWordCount() : 0;
    // One cell is left out of the count, so 11 cells are shown as 10.
    SetInt(static_cast<unsigned long>(hypertext->CellCount() - 1), nodeCountPaneID, {});
    SetInt(static_cast<unsigned long>(hypertext->LinkCount()), linkCountPaneID, {});
    SetInt(static_cast<unsigned long>(hypertext->KeywordCount()), keyCountPaneID, {});
    SetInt(static_cast<unsigned long>(words), wordCountPaneID, {});
    HypertextDoc* document = hypertext->GetDocument();
    // Without a document object the time is shown as 0 msec.
    SetInt(Milliseconds(document ? document->AgentUpdateDuration() : 0.0), kAgentTimePaneID,
           " msec");
    unsigned long agents = 0;
    unsigned long aliases = 0;
    for (const Node* note : hypertext->GetAllNodes()) {
        // Aliases are tested first, so an alias that also answers as an agent is counted once, as
        // an alias.
        if (note->IsAlias())
            ++aliases;
        else if (note->IsAgent())
            ++agents;
    }
    SetInt(agents, kAgentCountPaneID, {});
    SetInt(aliases, kAliasCountPaneID, {});
}

namespace {
// Initialising this constant performs the registration before any window is asked for by its kind.
[[maybe_unused]] const bool sRegistered = (CDocInfoView::RegisterClass(), true);
} // namespace
