#pragma once
// The helper applications that exported HTML and text files are given to: creator codes and
// display names, from "html_helpers.xml" (a copy in the user's folder wins) over a built-in
// list.

#include "foundation/XMLReader.h"
#include "toolbox/framework/MacTypes.h"

#include <string>
#include <vector>

class Helpers {
public:
    // The shared list, built on first use.
    static Helpers html;
    static bool sInitialized;

    // Builds the shared list, once: from the helper file when it exists (the built-in list
    // when it cannot be read), else empty.
    static void Initialize();
    // The shared list, built if need be, as a copy.
    static Helpers ForHTML();
    // The built-in list becomes the shared list.
    static void Default();

    virtual ~Helpers() = default;

    void Clear();
    void Add(unsigned long creator, const std::string& name);
    int GetCount() const { return int(mTypes.size()); }
    // By index from 0.
    unsigned long GetType(int index) const;
    std::string GetName(int index) const;
    const std::vector<unsigned long>& GetTypes() const { return mTypes; }
    // The code of the first entry of exactly that name; '????' when none has it.
    unsigned long GetType(const std::string& name) const;

private:
    std::vector<unsigned long> mTypes;
    std::vector<std::string> mNames;
};

class HelpersReader : public XMLReader {
public:
    explicit HelpersReader(Helpers& helpers) : mHelpers(helpers) {}

    // Empties the list, then adds one entry per child of the root.
    bool Finish() override;

private:
    Helpers& mHelpers;
};
