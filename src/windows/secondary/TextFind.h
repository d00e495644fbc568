#pragma once
// The base view set's maker of the find window: the window searches below the given note and
// comes up in front where its resource puts it.

class CTextFind;
class Hypertext;
class LCommander;
class Node;

class TextFind {
public:
    // 'nilP' when the window cannot be built.
    static CTextFind* Find(Hypertext* hypertext, Node* note, LCommander* commander);
};
