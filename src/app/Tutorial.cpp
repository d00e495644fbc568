/*
 * Rules out missing files and folders before probing the XML root.
 */
#include "app/Tutorial.h"

#include "foundation/SFile.h"
#include "foundation/XMLReader.h"

bool Tutorial::IsTutorialFile(SFile& file) {
    return file.Exists() && !file.IsDirectory() && XMLReader().ProbeXML(file) == "tutorial";
}
