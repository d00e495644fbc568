/*
 * Keeps one note's script and runs it only when the note has a hypertext that allows scripts.
 */
#include "model/ScriptingPolicy.h"

#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "platform/CAppleScript.h"

ScriptingPolicy::ScriptingPolicy(Node* note) : mNote(note) {}

ScriptingPolicy::~ScriptingPolicy() = default;

void ScriptingPolicy::SetScript(CAppleScript* script) {
    // Resetting to the pointer already held would delete the script and keep a dangling pointer to
    // it.
    if (script != mScript.get())
        mScript.reset(script);
}

void ScriptingPolicy::PlayScript() {
    Hypertext* hypertext = mNote->GetHypertext();
    if (hypertext == nullptr || !hypertext->AllowScripts() || !mScript)
        return;
    try {
        mScript->Execute();
    } catch (...) {
    }
}

Handle ScriptingPolicy::GetScript() const { return mScript ? mScript->GetScript() : nullptr; }
