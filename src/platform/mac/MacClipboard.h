/*
 * The overrides work through static UScrap calls and the class adds no fields, so what one
 * instance puts on the clipboard another can read.
 */
#pragma once
// The clipboard through the framework's scrap utilities.

#include "platform/AbstractClipboard.h"

class MacClipboard : public AbstractClipboard {
public:
    void Clear() override;
    bool HasFlavor(unsigned long type) override;
    std::string GetString(unsigned long type) override;
    long GetHandle(unsigned long type, char** handle) override;
    void Add(unsigned long type, const std::string& text) override;
    void Add(unsigned long type, char** handle) override;
};
