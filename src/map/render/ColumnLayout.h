#pragma once
// The attribute columns an outline shows to the right of its titles: read from and written
// back to the view's column text ("Name(width);..."), with the titles as column 0, and
// answering where each column starts and which column or column edge lies under a point.

#include "foundation/ArgList.h"
#include "platform/SRect.h"

#include <string>
#include <vector>

class LPane;
class SPoint;

class ColumnLayout {
public:
    static constexpr int kDefaultWidth = 100;
    static constexpr int kSmallestOutline = 200;
    static constexpr int kSmallestColumn = 25;
    // How near a column's edge a point must lie to grab it.
    static constexpr int kEdgeReach = 4;

    ColumnLayout(const std::string& spec, const LPane* pane);
    explicit ColumnLayout(const std::string& spec);
    ColumnLayout(const ColumnLayout&) = default;
    ColumnLayout& operator=(const ColumnLayout&) = default;
    virtual ~ColumnLayout() = default;

    virtual void For(const LPane* pane);
    virtual void Using(const LPane* pane);
    virtual void Initialize();
    virtual void AddColumn(const std::string& name, int position);
    virtual void DeleteColumn(int column);
    virtual int Columns() const;
    virtual int xWidth() const;
    virtual int GetWidth(int column) const;
    virtual int GetLeft(int column) const;
    virtual std::string GetAttribute(int column) const;
    virtual void SetAttribute(int column, const std::string& name);
    virtual std::string ColumnString() const;
    virtual void SetWidth(int column, long width);
    // The column whose left edge (or, past the last, n + 1 for its right edge) the point is
    // on; 0 for none.
    virtual int EdgeOfColumn(const SPoint& point);
    // n + 1 when no column holds the point.
    virtual int WhichColumn(const SPoint& point);
    virtual int OutlineWidth();

private:
    std::string spec;
    SRect frame;
    ArgList items;
    std::vector<std::string> attributes;
    std::vector<int> widths;
};
