#include "app/PreferencesRepair.h"

#include "foundation/SFile.h"
#include "foundation/XMLReader.h"

#include <cstring>

namespace {

// Notes where the last element inside the root ended, as far as the parse gets.
class SettingsReader : public XMLReader {
public:
    explicit SettingsReader(const std::string& text) : mText(text) {}

    void Initialize() override {
        XMLReader::Initialize();
        mDepth = 0;
        mLastWhole = std::string::npos;
        mIsPreferences = false;
    }
    void StartElement(const char* name, const char** attributes) override {
        XMLReader::StartElement(name, attributes);
        if (mDepth++ == 0)
            mIsPreferences = std::strcmp(name, "preferences") == 0;
    }
    void EndElement(const char* name) override {
        XMLReader::EndElement(name);
        if (--mDepth != 1)
            return;
        // The parser stands at the start of the end tag: the setting ends at its ">".
        const long at = GetPos();
        const std::size_t close = at < 0 ? std::string::npos : mText.find('>', std::size_t(at));
        if (close != std::string::npos)
            mLastWhole = close + 1;
    }

    bool IsPreferences() const { return mIsPreferences; }
    // Just past the last whole setting; npos before the first.
    std::size_t LastWhole() const { return mLastWhole; }

private:
    const std::string& mText;
    int mDepth = 0;
    std::size_t mLastWhole = std::string::npos;
    bool mIsPreferences = false;
};

} // namespace

std::optional<std::string> PreferencesRepair::WholeSettings(const std::string& given) {
    SettingsReader probe(given);
    // Read as a text in memory is: its invalid sequences replaced, so that positions hold.
    const std::string text = probe.Zap(given);
    SettingsReader reader(text);
    reader.Parse(text);
    if (!reader.IsPreferences())
        return std::nullopt;
    const std::string none = "<preferences>\n</preferences>\n";
    const std::size_t end = reader.LastWhole();
    if (end == std::string::npos)
        return none;
    // What stands before the first setting (the declaration, the root's start tag) stays.
    std::string whole = text.substr(0, end) + "\n</preferences>\n";
    // A setting that ended inside an entity of the file's own leaves no place to cut.
    XMLReader check;
    return check.Parse(whole) ? whole : none;
}

std::string PreferencesRepair::MoveAside(SFile& file) {
    const std::string name = file.Name();
    for (int n = 1; n < 100; ++n) {
        const std::string suffix = n == 1 ? " (damaged)" : " (damaged " + std::to_string(n) + ")";
        const OSErr err = file.Rename(name + suffix);
        if (err == noErr)
            return file.UnicodeName();
        if (err != dupFNErr)
            return {};
    }
    return {};
}
