#pragma once
// What the map's contextual menus ask of the pane they act on. The menus' operations join
// this interface together with the menus themselves.

class MapMenuUser {
public:
    virtual ~MapMenuUser() = default;
};
