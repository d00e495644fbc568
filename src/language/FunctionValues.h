#pragma once
// Every family of evaluation nodes that the function table builds.

#include "foundation/ArgList.h"
#include "language/AACollectFunctions.h"
#include "language/AAColorFunctions.h"
#include "language/AADateFunctions.h"
#include "language/AAEvalFunctions.h"
#include "language/AALinkFunctions.h"
#include "language/AANumFun.h"
#include "language/AASetFun.h"
#include "language/AAStringFunctions.h"
#include "language/AAUnaryOperator.h"
