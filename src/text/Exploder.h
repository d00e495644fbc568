#pragma once
// Splits a note's text into new notes, asking the user how first. The text subsystem
// registers the maker of its exploder; until one is registered no note can be exploded.

#include <functional>
#include <memory>

class HypertextView;
class Node;

class Exploder {
public:
    using Maker = std::function<std::unique_ptr<Exploder>(HypertextView*)>;

    Exploder() = default;
    Exploder(const Exploder&) = delete;
    Exploder& operator=(const Exploder&) = delete;
    virtual ~Exploder() = default;

    // Asks how to split the note's text and, when confirmed, makes the new notes.
    virtual void DoExplode(Node* note) = 0;

    // The exploder for the view; none while no maker is registered.
    static std::unique_ptr<Exploder> For(HypertextView* view);
    // Replaces the registered maker; an empty one unregisters it.
    static void SetMaker(Maker maker);

private:
    static Maker& RegisteredMaker();
};
