/*
 * Supplies what the kinds of panel share: choosing the class for a kind, filling the window's
 * texts and picture, and opening links. A panel keeps only pointers to its runner and window;
 * parameters and variables are fetched from the runner at each call, so nothing is lost when the
 * panel object goes. Most calls do nothing, or give an empty text, when the pointer they need is
 * null.
 */
#include "app/assistant/WizardPanel.h"

#include "app/assistant/ChoiceWizardPanel.h"
#include "app/assistant/FileWizardPanel.h"
#include "app/assistant/StringWizardPanel.h"
#include "app/assistant/TextWizardPanel.h"
#include "app/assistant/WizView.h"
#include "app/assistant/Wizard.h"
#include "foundation/CharacterClass.h"
#include "foundation/SFile.h"
#include "foundation/UnicodeString.h"
#include "platform/Browser.h"
#include "platform/CURLPushButton.h"

WizardPanel::WizardPanel(Wizard* runner, WizView* window) : mRunner(runner), mWindow(window) {}

WizardPanel::~WizardPanel() = default;

std::unique_ptr<WizardPanel> WizardPanel::Create(const std::string& kind, Wizard* runner,
                                                 WizView* window) {
    // Kinds are matched letter for letter; any other spelling gets the base panel, so the result
    // is not null.
    if (kind == "textPanel")
        return std::make_unique<TextWizardPanel>(runner, window);
    if (kind == "stringPanel")
        return std::make_unique<StringWizardPanel>(runner, window);
    if (kind == "filePanel")
        return std::make_unique<FileWizardPanel>(runner, window);
    if (kind == "choicePanel")
        return std::make_unique<ChoiceWizardPanel>(runner, window);
    return std::make_unique<WizardPanel>(runner, window);
}

void WizardPanel::ShowTexts(ResIDT view, const char* mainText) {
    // The view goes in first because the texts are then set on its panes by id. The window must
    // not be null here, and mainText is the name of a parameter, not the text itself.
    mWindow->Install(view);
    mWindow->SetUTF8StaticText(WizView::titleID, GetParameter("title"));
    mWindow->SetUTF8StaticText(WizView::textID, GetParameter(mainText));
    mWindow->SetUTF8StaticText(WizView::detailID, GetParameter("detail"));
}

void WizardPanel::EnableNextButton(long id, bool on) {
    if (mWindow)
        mWindow->EnablePane(id, on);
}

bool WizardPanel::IsWebOrMailAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        std::size_t i = 0;
        for (; scheme[i] != '\0'; ++i)
            if (i >= url.size() ||
                ascii::ToLower(static_cast<unsigned char>(url[i])) != scheme[i])
                break;
        if (scheme[i] == '\0')
            return url.size() > i;
    }
    return false;
}

void WizardPanel::URLButton(long id) {
    auto* button = mWindow ? mWindow->Get<CURLPushButton>(id) : nullptr;
    if (button == nullptr)
        return;
    // An assistant's link leads to a page or a mail, never to a file the desktop might run.
    const std::string url = button->GetURL();
    if (IsWebOrMailAddress(url))
        Browser::Launch(url, [] { return false; });
}

std::string WizardPanel::GetParameter(const std::string& name) {
    return mRunner ? mRunner->GetParameter(name) : std::string();
}

std::string WizardPanel::GetVariable(const std::string& name) {
    return mRunner ? mRunner->GetVariable(name) : std::string();
}

void WizardPanel::SetVariable(const std::string& name, const std::string& value) {
    if (mRunner)
        mRunner->SetVariable(name, value);
}

std::string WizardPanel::GetResult() {
    const std::string name = GetParameter("result");
    const std::string value = GetVariable(name);
    // A variable set to an empty text counts as unset, so clearing a value brings the default
    // back.
    if (!name.empty() && !value.empty())
        return value;
    return GetParameter("defaultValue");
}

void WizardPanel::ShowPicture(const std::string& name) {
    if (name.empty()) {
        ClearPicture();
        return;
    }
    if (!mRunner)
        return;
    // GetFile returns the assistant's own file by value; replacing its name makes it point at a
    // neighbour in the same folder. If no such file exists, the picture already shown stays.
    SFile file = mRunner->GetFile();
    file.Set(UnicodeString::MacRomanFromUTF8(name));
    if (file.Exists())
        SetPicture(file);
}

void WizardPanel::SetPicture(SFile& file) {
    if (mWindow && file.Exists())
        mWindow->SetPicture(file);
}

void WizardPanel::ClearPicture() {
    if (mWindow)
        mWindow->ClearPicture();
}
