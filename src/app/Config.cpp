#include "app/Config.h"

#include "foundation/SFile.h"
#include "foundation/XMLItem.h"

#include <cstdlib>

Config::Config() { Initialize(); }

void Config::Initialize() {
    SFile file = SFile::ConfigFile("config.xml");
    if (!file.Exists())
        return;
    try {
        ConfigReader reader(*this);
        reader.Parse(file);
    } catch (...) {
        // What was read so far stays; the rest keeps its defaults.
    }
}

bool ConfigReader::Finish() {
    static const struct {
        const char* key;
        long Config::*field;
    } kLimits[] = {{"RecentPostLimit", &Config::RecentPostLimit},
                   {"RecentFileLimit", &Config::RecentFileLimit},
                   {"UniqueValueLimit", &Config::UniqueValueLimit}};
    static const struct {
        const char* key;
        std::string Config::*field;
    } kTexts[] = {{"TechnoratiServer", &Config::TechnoratiServer},
                  {"TechnoratiMethod", &Config::TechnoratiMethod},
                  {"WeblogsComServer", &Config::WeblogsComServer},
                  {"WeblogsComMethod", &Config::WeblogsComMethod},
                  {"FeedsterServer", &Config::FeedsterServer},
                  {"FeedsterMethod", &Config::FeedsterMethod},
                  {"GoogleServer", &Config::GoogleServer},
                  {"GoogleMethod", &Config::GoogleMethod},
                  {"SiteServer", &Config::SiteServer},
                  {"DownloadPage", &Config::DownloadPage},
                  {"SimplenoteHomePage", &Config::SimplenoteHomePage},
                  {"SimplenoteServer", &Config::SimplenoteServer},
                  {"WeblogAppKey", &Config::WeblogAppKey}};
    if (!GetRoot())
        return false;
    for (const auto& child : GetRoot()->Children()) {
        for (const auto& limit : kLimits)
            if (child->Is(limit.key))
                mConfig.*limit.field = GetInt(child.get());
        for (const auto& text : kTexts)
            if (child->Is(text.key))
                mConfig.*text.field = child->Text();
    }
    return true;
}

long ConfigReader::GetInt(XMLItem* item) const {
    return std::strtol(item->Text().c_str(), nullptr, 10);
}
