#pragma once
// One writer of the private note-and-link record stream: an operation per kind of field
// value, each taking the field's name first. The base writes nothing.

#include "toolbox/framework/MacTypes.h"

#include <string>

class Linked;
class Node;

class Serializer {
public:
    // Type tags of the fields.
    static const char* const kStringType;
    static const char* const kSInt32Type;
    static const char* const kDoubleType;
    static const char* const kRectType;
    static const char* const kColorType;
    static const char* const kObjectType;
    static const char* const kHandleType;
    static const char* const kPropertyListType;
    static const char* const kExternalNodeType;
    static const char* const kEndBracket;
    static const char* const kOpenBracket;
    static const char* const kNodeKind;
    static const char* const kLinkKind;

    virtual ~Serializer() = default;

    virtual void ForNode(const Node*, unsigned long) {}
    virtual void ForString(const char*, const char*) {}
    virtual void ForString(const char*, const std::string&) {}
    virtual void ForObject(const char*, const char*, Node*) {}
    virtual void ForObjectRef(const char*, const char*, unsigned long) {}
    virtual void For(const char*, char**) {}
    virtual void ForRect(const char*, const Rect&) {}
    virtual void For(const char*, const RGBColor&) {}
    virtual void For(const char*, double) {}
    virtual void For(const char*, long) {}
    virtual void For(const char*, const Linked*) {}
};
