#include "platform/Browser.h"

#include "toolbox/sys/Process.h"

void Browser::Launch(const std::string& url) {
    if (url.empty())
        return;
    toolbox::Process::Start({"xdg-open", url});
}
