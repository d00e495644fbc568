#pragma once
// The classes of the map pane, declared.

class AbstractView;
