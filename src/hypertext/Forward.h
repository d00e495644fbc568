#pragma once
// The document model's classes, declared.

class Hypertext;
class SelectionPolicy;
