/*
 * Two maps, filled together by Add, answer a kind's name and a name's kind. The shared table gets
 * its pairs when its constructor runs, and the static calls read that table, whatever other
 * instances hold. Create by name turns the name into a number and goes on to Create by kind, which
 * asks the hypertext's own view maker.
 */
#include "hypertext/ViewFactory.h"

#include "hypertext/FablegroveViews.h"
#include "hypertext/Hypertext.h"

ViewFactory ViewFactory::TheViewFactory;

ViewFactory::ViewFactory() {
    static const struct {
        const char* name;
        int kind;
    } kNamed[] = {
        {"map", 1},
        {"chart", 2},
        {"outline", 3},
        {"treemap", 4},
        {"text", 5},
        {"info", 10},
        {"attributePalette", 202},
        {"quickStamp", 201},
        {"explorer", 203},
        {"lynx", 207},
        {"cloud", 208},
        {"iris", 209},
        {"inspector", 211},
        {"wispmap", 212},
        {"wispchart", 213},
        {"wispoutline", 214},
        {"wispnote", 215},
        {"wispNoter", 216},
    };
    for (const auto& named : kNamed)
        Add(named.name, named.kind);
}

// After Add("plan", 1), Get(1) answers "plan" while "map" still finds 1: a pair replaces only
// entries with its own keys.
void ViewFactory::Add(const std::string& name, int kind) {
    mNames[kind] = name;
    mKinds[name] = kind;
}

std::string ViewFactory::Get(int kind) const {
    const auto found = mNames.find(kind);
    return found == mNames.end() ? std::string() : found->second;
}

// No kind in the constructor's table is 0, so 0 can stand for an unknown name.
int ViewFactory::Get(const std::string& name) const {
    const auto found = mKinds.find(name);
    return found == mKinds.end() ? 0 : found->second;
}

std::string ViewFactory::GetKind(int kind) { return TheViewFactory.Get(kind); }

HypertextView* ViewFactory::Create(Hypertext* hypertext, int kind, Node* note, bool force) {
    // A view policy that is not a factory of windows makes none.
    auto* maker = hypertext ? dynamic_cast<FablegroveViews*>(hypertext->ViewMaker()) : nullptr;
    return maker ? maker->ViewFactory(kind, note, force) : nullptr;
}

HypertextView* ViewFactory::Create(Hypertext* hypertext, const std::string& name, Node* note,
                                   bool force) {
    return Create(hypertext, TheViewFactory.Get(name), note, force);
}
