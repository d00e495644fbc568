#pragma once
// The arguments of a function written with commas: the first and each one's next, taken up
// to the most the function reads, so a long chain costs no more than the few it uses.

#include <cstddef>
#include <vector>

class AAValue;

class ArgumentChain {
public:
    ArgumentChain(AAValue* first, std::size_t most);

    std::size_t size() const { return mValues.size(); }
    // None past the last argument.
    AAValue* operator[](std::size_t i) const { return i < mValues.size() ? mValues[i] : nullptr; }

private:
    std::vector<AAValue*> mValues;
};
