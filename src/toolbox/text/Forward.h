#pragma once
// The text engine's classes, declared.

struct ScrpSTElement;
struct WESoup;
