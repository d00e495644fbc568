#include "document/DocumentTrust.h"

#include "foundation/SFile.h"
#include "platform/PDialog.h"

namespace {

constexpr const char* kNamePlaceholder = "^0";

// The question's text with the document's name in its place.
std::string WithName(std::string text, const std::string& name) {
    const std::size_t at = text.find(kNamePlaceholder);
    if (at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

} // namespace

void DocumentTrust::Check(const SFile& file) {
    mChecked = TrustRecord::FingerprintOf(file);
    mName = file.Name();
    mState = TrustRecord::Holds(mChecked) ? State::Trusted : State::Unasked;
}

void DocumentTrust::Remember(const SFile& file) {
    if (mState != State::Trusted)
        return;
    const TrustRecord::Fingerprint print = TrustRecord::FingerprintOf(file);
    if (TrustRecord::Remember(print) == noErr) {
        mChecked = print;
        mName = file.Name();
    }
}

bool DocumentTrust::MayRunCommands() {
    if (CommandsRefused())
        return false;
    if (mState != State::Unasked)
        return mState == State::Trusted;
    // Refused while the question is up: nothing the dialog does meanwhile asks again.
    mState = State::Refused;
    PDialog question(kQuestion, LCommander::GetDefaultCommander());
    question.SetStaticText(kQuestionText, WithName(question.GetStaticText(kQuestionText), mName));
    question.Show();
    MessageT answer = msg_Nothing;
    while (answer != msg_OK && answer != msg_Cancel)
        answer = question.DoDialog();
    if (answer != msg_OK)
        return false;
    mState = State::Trusted;
    TrustRecord::Remember(mChecked); // unrecorded, it is trusted until it closes
    return true;
}
