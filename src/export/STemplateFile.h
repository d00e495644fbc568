#pragma once
// Finds template files: the one a document names in its preferences, one beside the
// document when that was moved, and the templates that come with the application.

#include "foundation/SFile.h"

#include <string>

class Hypertext;

class STemplateFile {
public:
    static SFile HTMLTemplate(Hypertext* document);
    // The template called name in the folder of the document's template, else in the
    // application's; a name is looked up only inside those folders.
    static SFile HTMLTemplate(Hypertext* document, const std::string& name);
    static SFile TextTemplate(Hypertext* document);
    static SFile TextTemplate(Hypertext* document, const std::string& name);

    // Whether a name from a document may be looked up in a template folder: no absolute
    // path and no ".." step, in either path form.
    static bool IsSafeName(const std::string& name);
};
