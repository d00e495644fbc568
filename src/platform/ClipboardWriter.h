#pragma once
// Writes a note, its whole subtree and the links that start in it as the private record
// stream that copying puts on the clipboard.

#include "platform/Serializer.h"

#include <map>
#include <memory>

class LHandleStream;
class Link;

class ClipboardWriter : public Serializer {
public:
    // The clipboard flavour of the stream.
    static constexpr OSType kFlavor = FourCC("QfNL");

    explicit ClipboardWriter(const Node* root);
    ~ClipboardWriter() override;

    void ForNode(const Node* note, unsigned long number) override;
    void ForString(const char* name, const char* text) override;
    void ForString(const char* name, const std::string& text) override;
    void ForObject(const char* name, const char* kind, Node* note) override;
    void ForObjectRef(const char* name, const char* kind, unsigned long number) override;
    // A null handle is written with length -1.
    void For(const char* name, char** handle) override;
    void ForRect(const char* name, const Rect& rect) override;
    void For(const char* name, const RGBColor& colour) override;
    void For(const char* name, double d) override;
    void For(const char* name, long n) override;
    void For(const char* name, const Linked* end) override;

    // Hands the written bytes over; the caller owns the handle.
    virtual Handle Get();
    virtual void Serialize(const Node* root);
    virtual void ForLink(Link* link);
    virtual void ForProperties(const char* name, const Node* note);
    virtual bool IsExported(const Linked* end) const;
    virtual bool IsInternalLink(const Link* link) const;
    virtual bool IsOutboundLink(const Link* link) const;
    virtual bool IsInboundLink(const Link* link) const;

private:
    void Field(const char* name, const char* tag);
    // 0 for a note outside the stream.
    unsigned long NumberOf(const Linked* end) const;

    std::unique_ptr<LHandleStream> mOut;
    std::map<const Linked*, unsigned long> mNumbers;
};
