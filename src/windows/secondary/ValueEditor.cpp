#include "windows/secondary/ValueEditor.h"

#include "actions/ChangeAttributeAction.h"
#include "foundation/SFile.h"
#include "model/Attribute.h"
#include "model/Node.h"
#include "platform/PDialog.h"
#include "toolbox/framework/LCommander.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LWindow.h"
#include "toolbox/framework/StDesktopDeactivator.h"
#include "toolbox/gfx/MacRomanText.h"
#include "toolbox/sys/UTF8Characters.h"

namespace {

constexpr std::size_t kTitleLimit = 255;

// The commander that had the keys before a dialog takes them back once it is over.
class StKeepTarget {
public:
    StKeepTarget() : mTarget(LCommander::GetTarget()) {}
    ~StKeepTarget() { Restore(); }
    StKeepTarget(const StKeepTarget&) = delete;
    StKeepTarget& operator=(const StKeepTarget&) = delete;
    LCommander* Restore() const {
        if (mTarget)
            LCommander::SwitchTarget(mTarget);
        return mTarget;
    }

private:
    LCommander* mTarget;
};

// The edit goes to the commander that had the keys, else to the default one.
void Post(LCommander* commander, LAction* action) {
    if (!commander)
        commander = LCommander::GetDefaultCommander();
    if (commander) {
        commander->PostAction(action);
        return;
    }
    LCommander nobody; // performs the action once, with no undoer to keep it
    nobody.PostAction(action);
}

} // namespace

bool ValueEditor::Edit(Node* note, const std::string& name) {
    if (!note || name.empty())
        return false;
    return Edit(note, note->GetAttribute(name));
}

bool ValueEditor::Edit(Node* note, Attribute* attribute) {
    if (!note || !attribute || !attribute->IsEditable() || attribute->Son())
        return false;
    const int type = attribute->IsValid() ? attribute->GetType() : Attribute::kStringType;
    const std::string& name = attribute->GetName();
    // The whole value, not its short form: a number keeps its digits and a date its time.
    const std::string value = note->GetString(name);
    std::string chosen;
    const StKeepTarget keys;
    const StDesktopDeactivator floatersInactive;
    if (type == Attribute::kFileType) {
        SFile file;
        if (!file.ChooseTextFile())
            return false;
        // A file value holds the file's full colon path, so that it finds the file again.
        chosen = toolbox::MacRomanToUTF8(file.FullPath());
    } else {
        const std::string prompt = name + " for " + note->DisplayName();
        if (!GetAString(prompt, nullptr, kDialogID, kFieldID, value, chosen))
            return false;
    }
    LCommander* target = keys.Restore();
    if (chosen != value)
        Post(target, new ChangeAttributeAction(note, name, chosen));
    return true;
}

bool ValueEditor::GetAString(const std::string& prompt, LCommander* commander, short dialog,
                             long field, const std::string& initial, std::string& result) {
    result = initial;
    PDialog handler(dialog, commander);
    handler.GetDialog()->SetUTF8Descriptor(
        prompt.substr(0, toolbox::UTF8PrefixBytes(prompt, kTitleLimit)));
    auto* edit = handler.Get<LEditText>(field);
    if (!edit)
        return false;
    edit->SetUTF8Text(initial);
    edit->SelectAll();
    LCommander::SwitchTarget(edit);
    handler.Show();
    handler.ListenTo(1);
    handler.ListenTo(2);
    for (;;) {
        const MessageT message = handler.DoDialog();
        if (message == msg_Cancel)
            return false;
        if (message == msg_OK) {
            result = edit->GetUTF8Text();
            return true;
        }
    }
}
