#pragma once
// The system clipboard by four-character flavour. It keeps no content of its own: every call
// goes to its implementation at once. A caller that replaces the clipboard calls Clear and
// then one Add per flavour.

#include "platform/AbstractClipboard.h"

#include <memory>

class Clipboard : public AbstractClipboard {
public:
    Clipboard();
    ~Clipboard() override;
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    void Clear() override { mImpl->Clear(); }
    bool HasFlavor(unsigned long type) override { return mImpl->HasFlavor(type); }
    std::string GetString(unsigned long type) override { return mImpl->GetString(type); }
    long GetHandle(unsigned long type, char** handle) override {
        return mImpl->GetHandle(type, handle);
    }
    void Add(unsigned long type, const std::string& text) override { mImpl->Add(type, text); }
    void Add(unsigned long type, char** handle) override { mImpl->Add(type, handle); }

private:
    std::unique_ptr<AbstractClipboard> mImpl;
};
