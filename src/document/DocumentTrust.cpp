#include "document/DocumentTrust.h"

#include "foundation/SFile.h"
#include "platform/PDialog.h"

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* kNamePlaceholder = "^0";

// The question's text with the document's name in its place.
std::string WithName(std::string text, const std::string& name) {
    const std::size_t at = text.find(kNamePlaceholder);
    if (at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

// The path with links and "." or ".." steps resolved; empty when it cannot be had.
std::filesystem::path Canonical(const SFile& file) {
    if (!file.IsValid())
        return {};
    std::error_code error;
    std::filesystem::path path = std::filesystem::canonical(file.GetSpecifier().Path(), error);
    return error ? std::filesystem::path() : path;
}

} // namespace

DocumentTrust::DocumentTrust() {
    if (sOrigin != nullptr)
        TakeOrigin(*sOrigin);
}

void DocumentTrust::Check(const SFile& file) {
    if (sOrigin != nullptr) {
        TakeOrigin(*sOrigin);
        return;
    }
    mChecked = TrustRecord::FingerprintOf(file);
    mName = file.Name();
    mState = TrustRecord::Holds(mChecked) ? State::Trusted : State::Unasked;
}

void DocumentTrust::TakeOrigin(const StOrigin& origin) {
    mChecked = {};
    mName = origin.mName;
    mState = origin.mShipped ? State::Trusted : State::Unasked;
}

DocumentTrust::StOrigin::StOrigin(const SFile& origin)
    : mShipped(IsShipped(origin)), mName(origin.Name()), mOuter(sOrigin) {
    sOrigin = this;
}

DocumentTrust::StOrigin::~StOrigin() { sOrigin = mOuter; }

bool DocumentTrust::IsShipped(const SFile& file) {
    // The program's folder holds the folder of its executable, and the resources beside it.
    const std::filesystem::path program = Canonical(SFile::ApplicationFile());
    const std::filesystem::path own = program.parent_path().parent_path();
    const std::filesystem::path path = Canonical(file);
    if (program.empty() || own.empty() || own == own.root_path() || path.empty())
        return false;
    const auto [end, at] = std::mismatch(own.begin(), own.end(), path.begin(), path.end());
    return end == own.end() && at != path.end();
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
    if (!Ask(mName))
        return false;
    mState = State::Trusted;
    TrustRecord::Remember(mChecked); // unrecorded, it is trusted until it closes
    return true;
}

bool DocumentTrust::Ask(const std::string& name) {
    PDialog question(kQuestion, LCommander::GetDefaultCommander());
    question.SetStaticText(kQuestionText, WithName(question.GetStaticText(kQuestionText), name));
    question.Show();
    MessageT answer = msg_Nothing;
    while (answer != msg_OK && answer != msg_Cancel)
        answer = question.DoDialog();
    return answer == msg_OK;
}
