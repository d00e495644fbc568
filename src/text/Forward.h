#pragma once
// The classes of the note text subsystem, declared.

class Exploder;
class StFeatureFlag;
class TextDisplay;
class WText;
class WTextView;
struct WERuler;
