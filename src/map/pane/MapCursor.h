#pragma once
// Chooses the map's cursor by what lies under the mouse and by what a press there would
// start: a new note, a marquee, panning, a resize or, while dragging, where the drop lands.

#include <memory>

class MapCursorImpl;
class MapItem;

class MapCursor {
public:
    // Parts of a note the cursor tells apart.
    static constexpr int kPrototypeTabPart = 14;
    static constexpr int kTitleHeightPart = 19;
    static constexpr int kLeafWidgetPart = 20;
    static constexpr int kLeafShapePart = 21;
    static constexpr int kLeafDirectionPart = 22;
    static constexpr int kFirstHandlePart = 100;

    MapCursor();
    explicit MapCursor(std::shared_ptr<MapCursorImpl> impl);
    virtual ~MapCursor() = default;

    virtual void OverBackground(bool create, bool control, bool marquee, bool canScroll);
    virtual void OverItem(const MapItem& item, bool create, bool control, bool marquee,
                          bool locked);
    virtual void Hand(bool withMenu);
    virtual void Arrow(bool withMenu);
    virtual void AddURL();
    virtual void GrabbyHandWithMenu();
    virtual void GrabbyHand();
    virtual void Grab();
    virtual void Arrow();
    virtual void ArrowWithMenu();
    virtual void Resize(int handle);
    virtual void Create();
    virtual void Cross();
    // Feedback while a drag is over a row: before, after, or into the note.
    virtual void Drag(int kind);
    virtual void Poof();

private:
    std::shared_ptr<MapCursorImpl> mImpl;
};
