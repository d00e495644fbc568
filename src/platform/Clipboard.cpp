/*
 * Builds the Mac clipboard to which the wrapper passes its calls.
 */
#include "platform/Clipboard.h"

#include "platform/mac/MacClipboard.h"

Clipboard::Clipboard() : mImpl(std::make_unique<MacClipboard>()) {}

Clipboard::~Clipboard() = default;
