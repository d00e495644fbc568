/*
 * Gives the panels their shared work: hearing broadcasters once, filling lists and columns, and
 * reading selections and fields back. Attach stores the document that Rebuild,
 * GetSelectedAttribute and ReportChange later use, so a panel has to be installed before they have
 * anything to work on. Lists are refilled from scratch, with the selection carried across as text.
 * ShowWhole and WholeText share mShown, which keeps a model text whole even when its field cuts
 * it.
 */
#include "windows/secondary/AttributeViewPanel.h"

#include "hypertext/Hypertext.h"
#include "model/Attribute.h"
#include "model/Props.h"
#include "toolbox/framework/LColumnView.h"
#include "toolbox/framework/LEditText.h"
#include "toolbox/framework/LTextColumn.h"
#include "toolbox/framework/ResourceStore.h"
#include "views/HypertextView.h"
#include "windows/secondary/AttributeColumnView.h"
#include "windows/secondary/CAttributeList.h"

#include <cstring>

AttributeViewPanel::AttributeViewPanel(const toolbox::PaneResource& resource,
                                       LCommander* superCommander)
    : LView(resource.paneID, resource.frame), EPane(this), LCommander(superCommander) {}

AttributeViewPanel::~AttributeViewPanel() = default;

void AttributeViewPanel::ListenToMessage(MessageT message, void*) {
    if (message == msg_Typeahead)
        DoTypeahead();
    else if (message == msg_NextRow)
        ScrollDown();
}

std::string AttributeViewPanel::GetStringFromTable(const LColumnView* table,
                                                   const STableCell& cell) const {
    if (table == nullptr || cell.row == 0)
        return {};
    // An attribute list is asked for the attribute itself; every other table goes through its raw
    // cell bytes below.
    if (const auto* list = dynamic_cast<const AttributeColumnView*>(table)) {
        const Attribute* attribute = list->GetAttribute(cell);
        return attribute ? attribute->GetName() : std::string();
    }
    // The first call passes no buffer and only learns the size; the second fills a string of that
    // size.
    UInt32 size = 0;
    if (!table->GetCellData(cell, nullptr, size) || size == 0)
        return {};
    std::string text(size, '\0');
    table->GetCellData(cell, text.data(), size);
    // Cell data may include its terminator, as RefillColumn's rows do: "abc" is stored in 4 bytes
    // and comes back as 3 characters.
    text.resize(std::min<std::size_t>(size, std::strlen(text.c_str())));
    return text;
}

std::string AttributeViewPanel::GetStringFromTable(long paneID) const {
    const auto* table = Get<LColumnView>(paneID);
    STableCell cell;
    if (table != nullptr)
        table->GetFirstSelectedCell(cell);
    return GetStringFromTable(table, cell);
}

Attribute* AttributeViewPanel::GetSelectedAttribute(long paneID) {
    const std::string name = GetStringFromTable(paneID);
    if (name.empty() || mHypertext == nullptr)
        return nullptr;
    Props* props = mHypertext->Attributes();
    Attribute* attribute = props->GetAttribute(name);
    // The registry's null attribute stands for an unknown name; callers get nullptr instead, so
    // one test is enough for them.
    return attribute == props->NullAttribute() ? nullptr : attribute;
}

void AttributeViewPanel::ListenTo(long paneID) {
    // Panels are installed again and again, so the listener is added only when it is not there
    // yet; otherwise one click would be heard several times.
    if (auto* control = Get<LBroadcaster>(paneID))
        if (!control->HasListener(this))
            control->AddListener(this);
}

void AttributeViewPanel::EnableAny(const EPane& host, long id, bool on) {
    LPane* pane = host.GetPane(id);
    if (pane == nullptr)
        return;
    if (on)
        pane->Enable();
    else
        pane->Disable();
}

void AttributeViewPanel::Hear(LBroadcaster* broadcaster) {
    if (broadcaster != nullptr && !broadcaster->HasListener(this))
        broadcaster->AddListener(this);
}

HypertextView* AttributeViewPanel::GetViewer() const {
    return dynamic_cast<HypertextView*>(GetHostWindow());
}

void AttributeViewPanel::Show() {
    // Only the size is taken from the enclosing view, and before the panel shows, so it first
    // appears at its full extent.
    if (const LView* enclosing = GetSuperView()) {
        const Rect frame = enclosing->GetFrame();
        ResizeFrameTo(SInt16(frame.right - frame.left), SInt16(frame.bottom - frame.top));
    }
    LView::Show();
}

void AttributeViewPanel::Attach(LBroadcaster* broadcaster, Hypertext* hypertext) {
    // Without a document the one stored earlier stays in place, and the broadcaster is still
    // heard.
    if (hypertext != nullptr)
        ForHypertext(hypertext);
    Hear(broadcaster);
}

void AttributeViewPanel::Rebuild(CAttributeList& list, const char* category,
                                 bool (*keep)(const Attribute&)) {
    // The name is copied before the rows go, because the chosen attribute can be asked for only
    // while its row exists.
    const Attribute* chosen = list.ChosenAttribute();
    const std::string selected = chosen ? chosen->GetName() : std::string();
    list.RemoveAllRows(false);
    Props* props = mHypertext ? mHypertext->Attributes() : nullptr;
    Attribute* top = props ? props->GetAttribute(category) : nullptr;
    // A missing category may come back as nullptr or as the null attribute; both leave the list
    // empty, and it must still be redrawn.
    if (top == nullptr || top == props->NullAttribute()) {
        list.Refresh();
        return;
    }
    Attribute* reselect = nullptr;
    // The walk follows Next from the first son and stops at the first attribute outside the
    // category's subtree. One that fails the test is skipped, but the walk goes on from it.
    for (Attribute* a = top->Son(); a != nullptr && a->IsDescendedFrom(top); a = a->Next()) {
        if (!keep(*a))
            continue;
        list.Append(a);
        if (reselect == nullptr && !selected.empty() && a->GetName() == selected)
            reselect = a;
    }
    // Selecting waits until all rows are in. If the old name is gone or no longer passes the test,
    // nothing is selected again.
    if (reselect != nullptr)
        list.Select(reselect);
    list.Refresh();
}

CAttributeList* AttributeViewPanel::InstallList(LBroadcaster* broadcaster, Hypertext* hypertext,
                                                long listID) {
    Attach(broadcaster, hypertext);
    auto* list = Get<CAttributeList>(listID);
    // The list gets the panel's stored document rather than the argument, so installing with
    // nullptr keeps it on the current one.
    if (list != nullptr)
        list->ForHypertext(GetHypertext());
    return list;
}

Attribute* AttributeViewPanel::ChosenIn(long listID) const {
    const auto* list = Get<CAttributeList>(listID);
    return list ? list->ChosenAttribute() : nullptr;
}

void AttributeViewPanel::ShowWhole(long fieldID, const std::string& text) {
    auto* field = Get<LEditText>(fieldID);
    if (field == nullptr)
        return;
    // The field is left alone when it already reads the same.
    if (field->GetUTF8Text() != text)
        field->SetUTF8Text(text);
    // What the field reads back is recorded beside the whole text. If a field kept 255 of 300
    // characters, whole has 300 and shown 255, and WholeText gives 300 until the field reads
    // differently.
    mShown[fieldID] = Shown{text, field->GetUTF8Text()};
}

std::string AttributeViewPanel::WholeText(long fieldID) const {
    const auto* field = Get<LEditText>(fieldID);
    if (field == nullptr)
        return {};
    std::string text = field->GetUTF8Text();
    const auto shown = mShown.find(fieldID);
    // A field that differs from the recorded reading has been edited, so its own text counts.
    if (shown != mShown.end() && shown->second.shown == text)
        return shown->second.whole;
    return text;
}

std::string AttributeViewPanel::SelectedRowText(long listID) const {
    const auto* list = Get<LTextColumn>(listID);
    STableCell cell;
    if (list == nullptr || !list->GetFirstSelectedCell(cell))
        return {};
    return list->GetRowText(cell.row);
}

LTextColumn* AttributeViewPanel::RefillColumn(long listID, const std::vector<std::string>& texts,
                                              const std::string& keep) {
    auto* list = Get<LTextColumn>(listID);
    if (list == nullptr)
        return nullptr;
    list->RemoveAllRows(false);
    // Rows count from 1, so 0 can mean that no row matched.
    UInt32 reselect = 0;
    for (const std::string& text : texts) {
        // The current row count is the position to insert after, which appends. One byte is added
        // for the terminator, so an empty text still stores a byte.
        list->InsertRows(1, list->CountRows(), text.c_str(), UInt32(text.size() + 1), false);
        if (reselect == 0 && !keep.empty() && text == keep)
            reselect = list->CountRows();
    }
    if (reselect != 0)
        list->SelectCell(STableCell(reselect, 1));
    list->Refresh();
    return list;
}

void AttributeViewPanel::HearList(long listID, std::initializer_list<long> controls) {
    // Without the list the controls are not heard either, since they act on its selection.
    if (GetPane(listID) == nullptr)
        return;
    ListenTo(listID);
    for (const long id : controls)
        ListenTo(id);
}

void AttributeViewPanel::ReportChange(unsigned long flags) const {
    if (mHypertext != nullptr)
        mHypertext->Changed(nullptr, flags);
}
