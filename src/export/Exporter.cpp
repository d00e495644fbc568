#include "export/Exporter.h"

#include "app/Prefs.h"
#include "export/ExportTemplate.h"
#include "export/RelativeName.h"
#include "hypertext/Hypertext.h"
#include "model/HTPath.h"
#include "model/Node.h"

Exporter::Exporter(Hypertext* document) : mDocument(document) {}

Exporter::~Exporter() = default;

std::string Exporter::Host() const {
    const Prefs* preferences = mDocument ? mDocument->GetPreferences() : nullptr;
    std::string host = preferences ? preferences->mExportURL : std::string();
    if (!host.empty() && host.back() != '/')
        host += '/';
    return host;
}

OSType Exporter::ImageFileType(const Node*, int) const {
    const Prefs* preferences = mDocument ? mDocument->GetPreferences() : nullptr;
    return preferences ? preferences->GetImageFormat() : Prefs::Get()->GetImageFormat();
}

std::string Exporter::RelativeURL(const Node*, const Node*) const { return {}; }
std::string Exporter::FileNameFor(const Node*) const { return {}; }
std::string Exporter::NameOfFile(const Node*) const { return {}; }
std::string Exporter::AuxFileName(const Node*) const { return {}; }
std::string Exporter::ImageFileName(const Node*, int) const { return {}; }
std::string Exporter::ImageLocalFileName(const Node*, int) const { return {}; }

const Node* Exporter::IsExporting(const Node* note) {
    const Node* previous = mExporting;
    mExporting = note;
    mRootPath.clear();
    mHasRootPath = false;
    return previous;
}

bool Exporter::CanExport(const Node* note) const {
    return note != nullptr && note->IsExportable() && note->CanBeExported();
}

void Exporter::RootPath(const std::string& path) const {
    mRootPath = path;
    mHasRootPath = true;
}

Node* Exporter::ExportTemplateInNote(const Node* note) const {
    if (note == nullptr)
        return nullptr;
    const std::string designator = note->GetString("HTMLExportTemplate");
    if (designator.empty())
        return nullptr;
    Node* named = HTPath(designator, false).Get(note);
    return named != nullptr && named->IsTemplate() ? named : nullptr;
}

SFile Exporter::ExportFile(const std::string& name) const {
    SFile file(mExportFolder);
    file.SetRelative(name);
    return file;
}

void Exporter::MakePathTo(const std::string& name) const {
    std::string folders;
    const auto last = name.rfind(':');
    if (last == std::string::npos)
        return;
    folders = name[0] == ':' ? name.substr(1, last) : name.substr(0, last + 1);
    std::string path;
    std::size_t at = 0;
    while (at < folders.size()) {
        const std::size_t next = folders.find(':', at);
        const std::string part = folders.substr(at, next - at);
        at = next == std::string::npos ? folders.size() : next + 1;
        if (part.empty())
            continue;
        path += ":" + part;
        ExportFile(path).CreateDirectory();
    }
}

OSErr Exporter::MakeFile(const std::string& name, unsigned long creator, unsigned long type,
                         SFile& file) const {
    // Page names come from notes: none may lead out of the export folder.
    if (!RelativeName::StaysInside(name)) {
        mErrorCode = bdNamErr;
        return bdNamErr;
    }
    // A copy of a file forgets its lookup's result, so the result is taken where it is made.
    auto lookUp = [&] {
        file = mExportFolder;
        return file.SetRelative(name);
    };
    OSErr result = lookUp();
    if (result == dirNFErr) {
        MakePathTo(name);
        result = lookUp();
    }
    if (result == fnfErr)
        result = file.CreateFile(static_cast<OSType>(creator), static_cast<OSType>(type));
    else if (result == noErr)
        file.SetCreator(static_cast<OSType>(creator));
    long owner = 0;
    long group = 0;
    long rights = 0;
    if (file.GetAccessRights(owner, group, rights) == noErr)
        file.SetAccessRights(owner, group, rights | 0x40400);
    mErrorCode = result;
    return result;
}

OSErr Exporter::OpenFileFor(const std::string& name, SFile& file) const {
    const Prefs* preferences = mDocument ? mDocument->GetPreferences() : Prefs::Get();
    OSErr err = MakeFile(name, preferences->GetHTMLCreator(), FourCC("TEXT"), file);
    if (err == noErr)
        err = file.Open(2);
    if (err == noErr)
        err = file.Truncate();
    mErrorCode = err;
    return err;
}
