#pragma once
// The base of every document window; through its change-listener side it hears the
// document's change deliveries.

#include "views/Changeable.h"

class HypertextView : public Changeable {};
