#pragma once
// The view framework's classes, declared.

class Changeable;
class ColorMenu;
class HypertextView;
class MapPolicy;
class Toolbar;
