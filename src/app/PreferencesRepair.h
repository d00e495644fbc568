#pragma once
// What is left of a preferences file cut short, or damaged past some point: every setting
// that stands whole before the damage is read, and the damaged file is moved aside beside
// itself, so that the repaired file can take its name without losing what it held.

#include <optional>
#include <string>

class SFile;

class PreferencesRepair {
public:
    // The text of a "preferences" element that holds every setting that ends before the
    // damage, and nothing after it; none when the text is no preferences file at all.
    static std::optional<std::string> WholeSettings(const std::string& text);
    // Renames the file to its name with " (damaged)" added (" (damaged 2)" ... when taken);
    // its new name in UTF-8, or empty when it could not be moved.
    static std::string MoveAside(SFile& file);
};
