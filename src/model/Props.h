#pragma once
// A document's attribute registry: it owns the tree of attribute definitions below the root
// "anything", finds attributes by name (the null attribute answering for any name not
// defined), makes attributes of each kind in a category, tells new notes about every
// attribute, and fills the attribute menus.

#include "model/UserTextAttributes.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class Attribute;
class Node;
class SMenu;

class Props {
public:
    Props();
    Props(const Props&) = delete;
    Props& operator=(const Props&) = delete;
    virtual ~Props();

    // Destroys every definition and starts again with a new root and null attribute.
    virtual void Clear();
    // Sorts every level of the tree by name.
    virtual void Sort();
    virtual void NewlyCreated(Node* note);
    // The sort menu: "don't sort", then every attribute by category.
    virtual void BuildMenu(SMenu* menu, bool editableOnly);
    // The attributes of one category; left alone when it already shows them.
    virtual void BuildMenu(SMenu* menu, const std::string& categoryName);
    // A name written as a literal would otherwise take the first form, as a truth value.
    void BuildMenu(SMenu* menu, const char* categoryName) {
        BuildMenu(menu, std::string(categoryName));
    }
    // The built-in categories, then "User"; only for an empty menu.
    virtual void BuildTypesMenu(SMenu* menu);
    // False when the name is not defined.
    virtual bool SetDefault(const std::string& name, const std::string& text);
    virtual void AddAllToMenu(SMenu* menu, bool editableOnly);
    virtual void AddToMenu(SMenu* menu, Attribute* attribute);

    // The attribute of that name, or the null attribute.
    Attribute* GetAttribute(const std::string& name) const;
    // Changes whenever a name may come to stand for another attribute, and differs between
    // tables: an attribute looked up by name may be kept while it stays the same.
    unsigned long long Generation() const { return mGeneration; }
    // Lies below the root and is not hidden.
    bool Has(const Attribute* attribute) const;
    // Enters the attribute under its name and keeps its category's sons in name order.
    void AddAttribute(Attribute* attribute);
    // While one lives, a definition added out of name order waits: its category's sons are
    // put in order once, when the outermost batch ends, so that many additions sort once.
    class Batch {
    public:
        explicit Batch(Props* props);
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        Props* mProps;
    };
    // Forgets the name; the attribute stays in the tree for its owner to unhook and delete.
    void RemoveAttribute(Attribute* attribute);

    // The makers answer the attribute of that name when it is already defined below the
    // parent, and none when it is defined elsewhere. A parent named but not defined is the
    // null attribute, which no menu shows.
    Attribute* CreateBasicAttribute(const std::string& name, Attribute* parent, bool editable,
                                    int type);
    Attribute* CreateBasicAttribute(const std::string& name, const std::string& parentName,
                                    bool editable, int type);
    Attribute* CreateBasicAttribute(const std::string& name);
    Attribute* CreatePreferenceAttribute(const std::string& name, const std::string& parentName,
                                         int preferenceIndex, bool editable, int type);
    Attribute* CreateNameAttribute(const std::string& name, const std::string& parentName);
    Attribute* CreateTextAttribute(const std::string& name, const std::string& parentName);
    Attribute* CreatePrototypeAttribute(const std::string& name, const std::string& parentName);
    Attribute* CreateParentAttribute(const std::string& name, const std::string& parentName);

    // The string attributes below "User" that the notes' word profiles count.
    const UserTextAttributes& UserTexts() const;

    Attribute* Root() const { return mRoot; }
    Attribute* NullAttribute() const { return mNull; }

    static constexpr const char* kRootName = "anything";
    static constexpr const char* kNullName = "NoSuchAttribute";

private:
    void MakeRoot();
    Attribute* Make(const std::string& name, Attribute* parent,
                    const std::function<Attribute*(Attribute*)>& make);
    template <typename Kind>
    Attribute* MakeKind(const std::string& name, const std::string& parentName);
    // Adds the attributes met walking from `first` to the end of the tree.
    void AddWalk(SMenu* menu, Attribute* first, bool editableOnly, bool builtIn);

    Attribute* mRoot = nullptr; // owned: destroying it destroys the tree
    Attribute* mNull = nullptr;
    // Puts the categories that additions left out of order in order, each once.
    void SortWaiting();

    std::unordered_map<std::string, Attribute*> mNames;
    int mBatches = 0;
    mutable UserTextAttributes mUserTexts;
    std::vector<Attribute*> mWaiting;
    unsigned long long mGeneration = 0;
    // The definitions a new note is told of, and the definitions' generation they hold for.
    std::vector<Attribute*> mNewNoteAttributes;
    unsigned long long mNewNoteGeneration = ~0ull;
};
