#pragma once
// A note's script: kept, and run on request when the document allows scripts.

#include "toolbox/framework/MacTypes.h"

#include <memory>

class CAppleScript;
class Node;

class ScriptingPolicy {
public:
    explicit ScriptingPolicy(Node* note);
    ScriptingPolicy(const ScriptingPolicy&) = delete;
    ScriptingPolicy& operator=(const ScriptingPolicy&) = delete;
    virtual ~ScriptingPolicy();

    virtual bool HasScript() const { return mScript != nullptr; }
    // Takes the script over; the one it replaces is deleted.
    virtual void SetScript(CAppleScript* script);
    // Runs the script; whatever goes wrong while it runs is dropped.
    virtual void PlayScript();
    // The script's stored form, a new handle the caller owns; none without a script.
    virtual Handle GetScript() const;

private:
    Node* mNote; // not owned
    std::unique_ptr<CAppleScript> mScript;
};
