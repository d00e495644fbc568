#pragma once
// The base view set's maker of the note information window: the window as the application's
// set makes it, at the size its resource gives.

class CInfoView;
class Hypertext;
class LCommander;
class Node;

class InfoView {
public:
    static CInfoView* CreateInfoView(Hypertext* hypertext, Node* note, LCommander* commander);
};
