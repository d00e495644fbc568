#pragma once
// The descriptor in which the system passes typed data (script sources, compiled scripts,
// replies): a type code and a handle that the descriptor owns.

#include "toolbox/framework/MacTypes.h"

using DescType = OSType;

constexpr DescType typeNull = FourCC("null");
constexpr DescType typeChar = FourCC("TEXT");
constexpr DescType typeOSAGenericStorage = FourCC("scpt");

struct AEDesc {
    DescType descriptorType = typeNull;
    Handle dataHandle = nullptr;
};

// Frees the descriptor's data and makes it a null descriptor.
void AEDisposeDesc(AEDesc* desc);
