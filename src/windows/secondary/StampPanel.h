#pragma once
// The attribute browser's stamps panel: lists the document's stamps by name, creates or
// changes one from its name and action fields and deletes the chosen one, keeping the Stamps
// menu in step. Every edit marks the document modified; none is undoable and none reports a
// note changed.

#include "windows/secondary/AttributeViewPanel.h"

#include <string>
#include <vector>

class Stamp;

class StampPanel : public AttributeViewPanel {
public:
    static constexpr ClassIDT class_ID = FourCC("StmP");
    // Its controls; the list, Create and Delete broadcast their ids.
    static constexpr PaneIDT kList = 70;
    static constexpr PaneIDT kName = 61;
    static constexpr PaneIDT kAction = 64;
    static constexpr PaneIDT kApply = 69;
    static constexpr PaneIDT kDelete = 67;

    // Orders stamps by their names' bytes.
    struct StampNameLess {
        bool operator()(const Stamp& a, const Stamp& b) const;
    };

    StampPanel(const toolbox::PaneResource& resource, LCommander* superCommander);
    ~StampPanel() override;
    static void RegisterClass();

    virtual void Apply();
    virtual void ChangedSelection();
    // Leaves the list alone while a row is chosen.
    virtual void Build();
    // Sorts the document's stamps, lists them keeping the chosen row, and rebuilds the menu.
    virtual void Rebuild();
    virtual void Delete();
    // The first stamp of exactly that name; none without one or without a list.
    virtual Stamp* FindStamp(const std::string& name) const;
    // The document's own list; none without a document or for one that keeps no stamps.
    virtual std::vector<Stamp>* GetStamps() const;

    void Install(LBroadcaster* broadcaster, Hypertext* hypertext) override;
    void ListenToMessage(MessageT message, void* param) override;
    void FinishCreate() override;

private:
    void MarkModified() const;
};
