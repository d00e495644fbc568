#include "exchange/ImportTemplate.h"

#include "exchange/ImportElement.h"
#include "exchange/ImportMap.h"

#include <filesystem>
#include <fstream>

ImportTemplate::ImportTemplate(const FSSpec& file) { Read(file); }

ImportTemplate::~ImportTemplate() = default;

void ImportTemplate::Import(std::ostream& out, ImportMap& map) {
    if (IsValid() && mTemplate)
        mTemplate->Import(out, map, this);
}

bool ImportTemplate::Writes(const std::string& field) const {
    // A field's arguments are parsed but never written: only the template's own fields count.
    if (!IsValid() || !mTemplate)
        return false;
    for (const auto& child : mTemplate->Children())
        if (const auto* element = dynamic_cast<const ImportFieldElement*>(child.get()))
            if (element->Name() == field)
                return true;
    return false;
}

int ImportTemplate::Read(const FSSpec& file) {
    mValid = 0;
    mTemplate.reset();
    const std::string path = file.Path();
    std::error_code error;
    // A folder opens as a stream too, but holds no template.
    if (path.empty() || !std::filesystem::is_regular_file(path, error))
        return -1;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    mTemplate = ImportElement::FromStream(in);
    mValid = 1;
    return 0;
}
