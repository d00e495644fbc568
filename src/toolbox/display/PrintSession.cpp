#include "toolbox/display/PrintSession.h"

#include "toolbox/display/Display.h"

namespace toolbox {

bool PrintSession::ShowPrintDialog(const std::string& document) {
    ValidatePageFormat();
    return Display::Get().AskPrint({document, mSpec.resolution, mSpec.scale});
}

bool PrintSession::SendPages(const std::string& document, const std::string& pdf) {
    return Display::Get().PrintPages(document, pdf);
}

bool PrintSession::ValidatePageFormat() {
    if (mSpec.resolution > 0)
        return true;
    mSpec.resolution = kScreenResolution;
    return false;
}

} // namespace toolbox
