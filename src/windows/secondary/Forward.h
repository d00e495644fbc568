#pragma once
// The classes of the secondary windows and palettes, declared.

class CTextFind;
class HypertextViewPalette;
class NetStatus;
class TextFind;
class UpdateView;
