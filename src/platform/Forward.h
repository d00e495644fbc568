#pragma once
// The platform layer's classes, declared.

class Ask;
class CPlacard;
class EPane;
class PDialog;
class ResourceReader;
class SMacMenu;
class SMacMenuController;
class SMenu;
class SNoMenu;
class StPlacard;
class Tellable;
class Typeaheader;
