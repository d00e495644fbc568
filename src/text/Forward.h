#pragma once
// The classes of the note text subsystem, declared.

class Exploder;
class TextDisplay;
