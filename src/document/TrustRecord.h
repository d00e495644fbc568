#pragma once
// The user's record of the documents trusted to run command lines and reach servers: a line
// for each, the SHA-256 of the file's canonical path and then of its bytes, in hexadecimal.
// It lives in the user's own folder, never in or beside a document, so that no copy of a
// document carries trust with it and a file changed elsewhere reads as a stranger.

#include "toolbox/framework/MacTypes.h"

#include <string>
#include <utility>
#include <vector>

class SFile;

class TrustRecord {
public:
    // The name of the record in the user's edition folder.
    static const std::string kFileName;

    // A file as the record knows it: the digests of its canonical path and of its bytes.
    struct Fingerprint {
        std::string path;
        std::string bytes;
        // Empty for a file that could not be found or read.
        bool IsValid() const { return !path.empty() && !bytes.empty(); }
        bool operator==(const Fingerprint&) const = default;
    };

    // The record's file; the null file when the user's folder cannot be had.
    static SFile File();
    static Fingerprint FingerprintOf(const SFile& file);
    // Lowercase hexadecimal SHA-256.
    static std::string Digest(const std::string& bytes);

    // The well-formed lines of a record's text, in order; any other line is passed over.
    static std::vector<Fingerprint> Parse(const std::string& text);
    static std::string Write(const std::vector<Fingerprint>& entries);

    // Whether the record holds this very fingerprint.
    static bool Holds(const Fingerprint& print);
    // The fingerprint replaces whatever the record held for the same path; the record is
    // saved safely, readable by the user alone.
    static OSErr Remember(const Fingerprint& print);
};
