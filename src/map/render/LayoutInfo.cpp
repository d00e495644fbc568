/*
 * Each query asks the note itself and answers false when the record holds no note.
 */
#include "map/render/LayoutInfo.h"

#include "model/Node.h"

bool LayoutInfo::IsAdornment() const { return node && node->IsAdornment(); }

bool LayoutInfo::IsSeparator() const { return node && node->IsSeparator(); }

bool LayoutInfo::IsContainer() const { return node && node->IsContainer(); }

bool LayoutInfo::IsSelected() const { return node && node->IsSelected(); }
