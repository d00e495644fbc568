#pragma once
// A document's attribute registry: a tree of attribute definitions below a root named
// "anything", a map from name to definition, and a null attribute for undefined names.

#include <map>
#include <memory>
#include <string>
#include <vector>

class Attribute;
class Node;

class Props {
public:
    Props();
    Props(const Props&) = delete;
    Props& operator=(const Props&) = delete;
    virtual ~Props();

    // The definition of that name, or the null attribute.
    virtual Attribute* GetAttribute(const std::string& name) const;
    virtual Attribute* GetNullAttribute() const { return mNull; }
    virtual Attribute* Root() const { return mRoot; }
    // A root category.
    virtual Attribute* CreateBasicAttribute(const std::string& name);
    // A stored attribute (or a category) under the named category; none when the name is
    // taken by an attribute of another category or the category does not exist.
    virtual Attribute* CreateBasicAttribute(const std::string& name, const std::string& category,
                                            bool editable, int type);
    // Registers an attribute that its constructor already hung under its category.
    virtual void AddAttribute(Attribute* attribute);
    // Destroys every definition and starts again from a fresh root.
    virtual void Clear();
    // Sets up the initial values of a note just made.
    virtual void NewlyCreated(Node* note);

private:
    void Build();

    std::vector<std::unique_ptr<Attribute>> mOwned;
    std::map<std::string, Attribute*> mByName;
    Attribute* mRoot = nullptr;
    Attribute* mNull = nullptr;
};
