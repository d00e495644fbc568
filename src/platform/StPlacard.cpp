#include "platform/StPlacard.h"

#include "platform/CPlacard.h"
#include "toolbox/framework/LProgressBar.h"
#include "toolbox/framework/ResourceStore.h"

StPlacard::StPlacard() {
    CPlacard::RegisterClass();
    if (toolbox::ResourceStore::Get().FindWindow(CPlacard::kWindowID) == nullptr)
        return;
    std::unique_ptr<LWindow> window = LWindow::CreateWindow(CPlacard::kWindowID, nullptr);
    if (auto* placard = dynamic_cast<CPlacard*>(window.get())) {
        window.release();
        mPlacard.reset(placard);
    }
}

StPlacard::StPlacard(const std::string& title) : StPlacard() {
    if (mPlacard)
        mPlacard->ShowWithUTF8(title);
}

StPlacard::StPlacard(const char* title) : StPlacard(std::string(title != nullptr ? title : "")) {}

StPlacard::~StPlacard() {
    if (mPlacard)
        mPlacard->Hide();
}

void StPlacard::SetTitle(const std::string& title) {
    if (mPlacard)
        mPlacard->ShowWithUTF8(title);
}

void StPlacard::ChangeTitle(const std::string& title) {
    if (mPlacard)
        mPlacard->ChangeUTF8Title(title);
}

void StPlacard::Subtitle(const std::string& text) {
    if (mPlacard)
        mPlacard->SubtitleUTF8(text);
}

void StPlacard::SetRange(SInt32 minValue, SInt32 maxValue) {
    if (!mPlacard)
        return;
    LProgressBar* bar = mPlacard->GetProgressBar();
    bar->SetMinValue(minValue);
    bar->SetMaxValue(maxValue);
    mPlacard->set_value(minValue);
}

void StPlacard::SetValue(SInt32 value) {
    if (mPlacard)
        mPlacard->set_value(value);
}

void StPlacard::Bump(SInt32 by) {
    if (mPlacard)
        mPlacard->bump(by);
}

void StPlacard::SetIndeterminate(bool on) {
    if (mPlacard)
        mPlacard->GetProgressBar()->SetIndeterminateFlag(on, true);
}

void StPlacard::Start() {
    if (mPlacard)
        mPlacard->GetProgressBar()->Start();
}

void StPlacard::Stop() {
    if (mPlacard)
        mPlacard->GetProgressBar()->Stop();
}

void StPlacard::Tick() {
    if (mPlacard)
        mPlacard->Tick();
}

void StPlacard::Update() {
    if (mPlacard)
        mPlacard->FlushPortBuffer();
}
