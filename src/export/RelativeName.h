#pragma once
// Names that come from documents and must stay inside a folder: no absolute path and no step
// up, in either path form (a colon path going up by an empty step, a slash path by "..").

#include <string>

namespace RelativeName {
bool StaysInside(const std::string& name);
}
