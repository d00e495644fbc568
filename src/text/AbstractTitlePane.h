#pragma once
// What a text window asks of the band above its text that shows the note's name: the plain
// drawn title and the editable one of the application's text window both answer it.

#include <string>

class HypertextView;
class LPane;
class Node;
class PColor;

class AbstractTitlePane {
public:
    explicit AbstractTitlePane(LPane* view) : mView(view) {}
    virtual ~AbstractTitlePane() = default;

    virtual LPane* View() const { return mView; }
    virtual void Set(Node*, const std::string& /*attribute*/) {}
    virtual void Font(const std::string&) {}
    virtual std::string Font() const { return {}; }
    virtual void TextSize(int) {}
    virtual int TextSize() const { return 0; }
    virtual void TopMargin(int) {}
    virtual void LeftMargin(int) {}
    virtual void Align(int) {}
    virtual void SetView(HypertextView*) {}
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
    virtual void Clear() = 0;
    virtual void SetColors(const PColor& foreground, const PColor& background, bool flag) = 0;
    virtual void CloseEditor() = 0;
    virtual Node* Viewing() const { return nullptr; }
    virtual bool IsEditing() const { return false; }

private:
    LPane* mView;
};
