#pragma once
// One implementation of the system clipboard, read and written by four-character flavour.

#include <string>

class AbstractClipboard {
public:
    virtual ~AbstractClipboard() = default;

    virtual void Clear() = 0;
    // Data of the flavour with a size above 0.
    virtual bool HasFlavor(unsigned long type) = 0;
    // The flavour's bytes as they are; empty when absent.
    virtual std::string GetString(unsigned long type) = 0;
    // Copies the data into the handle (resized); answers the size, 0 or less when absent.
    virtual long GetHandle(unsigned long type, char** handle) = 0;
    // Neither form clears the clipboard first; the caller keeps the handle.
    virtual void Add(unsigned long type, const std::string& text) = 0;
    virtual void Add(unsigned long type, char** handle) = 0;
};
