/*
 * Default answers of no, for views that do not override them.
 */
#include "views/Changeable.h"

bool Changeable::IsUpdateNeeded(const Node*, unsigned long) {
    return false;
}

bool Changeable::IsLayoutNeeded(const Node*, unsigned long) {
    return false;
}
