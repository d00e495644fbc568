#include "language/AAValue.h"

const std::string AAValue::kTrue = "true";
const std::string AAValue::kFalse;

std::string AAValue::Get(Node*, const std::string&, std::vector<std::string>&) { return {}; }
