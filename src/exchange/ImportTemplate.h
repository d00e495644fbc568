#pragma once
// A template file that says how a feed's channel or item is written into a note's text.

#include "toolbox/sys/Files.h"

#include <iosfwd>
#include <memory>
#include <string>

class ImportElement;
class ImportMap;

class ImportTemplate {
public:
    // Reads the file at once.
    explicit ImportTemplate(const FSSpec& file);
    ImportTemplate(const ImportTemplate&) = delete;
    ImportTemplate& operator=(const ImportTemplate&) = delete;
    virtual ~ImportTemplate();

    // Writes the template with the map's fields; nothing when the template is not valid.
    virtual void Import(std::ostream& out, ImportMap& map);
    virtual bool IsValid() const { return mValid != 0; }
    // Whether writing the template writes the map's field of that name.
    virtual bool Writes(const std::string& field) const;
    // 0 and valid when the file was read; -1 and not valid when it could not be opened.
    virtual int Read(const FSSpec& file);

private:
    std::unique_ptr<ImportElement> mTemplate;
    SInt32 mValid = 0;
};
