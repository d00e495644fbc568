#pragma once
// The classes of the note text subsystem, declared.

class AbstractTitlePane;
class CSpellCheck;
class CSpellCheckIgnoreList;
class CSpellCheckingWaste;
class Exploder;
class FontPanelData;
class FontWindow;
class HunspellBackend;
class Spellable;
class SpellingBackend;
class StFeatureFlag;
class TextDisplay;
class TextMenu;
class TitlePane;
class WText;
class WTextView;
struct SpellCheckRun;
struct WERuler;
