#pragma once
// The classes of the text windows and note panes, declared.

class AttributeCategory;
class AttributeListTable;
class AttributeTable;
class AttributeTableDragTask;
class Editor;
class Explorer;
