#pragma once
// Anything a link can start or end at.

#include <string>

class Attribute;
class Hypertext;
class Node;

class Linked {
public:
    virtual ~Linked() = default;
    virtual bool IsHidden() const = 0;
    virtual void Hide(bool hide) = 0;
    virtual void Set(const std::string& name, const std::string& text) = 0;
    virtual unsigned long GetFablegroveID() const = 0;
    virtual std::string Creator() const = 0;
    virtual std::string Name() const = 0;
    virtual void Changed(unsigned long flags) = 0;
    virtual void Changed(const Attribute* a) = 0;
    virtual Linked* GetOriginal() = 0;
    virtual const Linked* GetOriginal() const = 0;
    virtual bool IsDestinationOfWebLink() const = 0;
    virtual Hypertext* GetHypertext() const = 0;
    virtual bool CanEdit() const = 0;
    virtual bool CanLink() const = 0;
    // The note this is; none for an end that is no note.
    virtual Node* LinkedNote() { return nullptr; }
};
