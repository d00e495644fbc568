#pragma once
// The classes of the hierarchical views, declared.

class KeyPolicy;
