#pragma once
// The callbacks of a two-colour shading function: its info is a block of 10 floats (position
// 0, red, green, blue and alpha of the first colour, position 1, the same of the second),
// allocated with malloc.

void LinearColorEvaluator(void* info, const float* in, float* out);
// Frees the block.
void LinearColorReleaser(void* info);
