#include "language/FunctionValues.h"
