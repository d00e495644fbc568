#pragma once
// The text of a template file: its bytes as UTF-8 when they are, else read as Mac Roman.

#include <string>

namespace TemplateText {
std::string FromFileBytes(const std::string& bytes);
}
