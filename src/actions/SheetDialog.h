#pragma once
// The modal dialog of a property sheet: it opens where the last sheet was left and records
// its place when it goes, however it ended; it shows the model's UTF-8 texts in fields that
// hold Mac Roman and reads them back without losing what Mac Roman lacks; and it runs until
// an OK is accepted or the user cancels.

#include "platform/PDialog.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class ColorMenus;
class Hypertext;

class SheetDialog : public PDialog {
public:
    // The text of a sort pop-up's first item, which stands for no sort.
    static constexpr const char* kDontSort = "don't sort";

    SheetDialog(short dialogID, Hypertext* hypertext);
    ~SheetDialog() override;

    Hypertext* GetHypertext() const { return mHypertext; }

    // Shows a text of the model in a field: converted, the field takes its UTF-8 whole;
    // otherwise the text is the platform's Mac Roman.
    void ShowText(long pane, const std::string& text, bool convert = true);
    // The field's text for the model. A field the user left as it was shown gives back the
    // text it was shown, so text past the field's length survives; a changed field is read
    // in the form it was shown in.
    std::string ReadText(long pane) const;
    // Shows the text in a field of a sheet dialog as ShowText does, keeping the field's
    // conversion; in another dialog, puts it there as UTF-8.
    static void ShowIn(PDialog& dialog, long pane, const std::string& text);

    // Shows the dialog and runs it until the user cancels (false) or presses OK and `accept`
    // agrees (true); every other message goes to `hear`. A rejected OK leaves the dialog open.
    bool Run(const std::function<bool()>& accept, const std::function<void(MessageT)>& hear);
    // Selects the field's text and makes it the target: how a rejected text is pointed out.
    void Reject(long pane);

    // A pop-up of the document's attributes after "don't sort", showing the attribute.
    void FillSortMenu(long pane, const std::string& attribute);
    // The attribute chosen; "don't sort" and an absent pop-up give the empty text.
    std::string SortChoice(long pane) const;

    // Binds a new colour control set to the panes in the slot (0 or 1), replacing the one
    // bound there before.
    ColorMenus& BindColors(int slot, long colourPane, long modifierPane, long swatchPane);
    ColorMenus* Colors(int slot) const;

    // The place of the sheet dialogs in the document's preferences.
    static void RestorePosition(PDialog& dialog, Hypertext* hypertext);
    static void RecordPosition(const PDialog& dialog, Hypertext* hypertext);

private:
    std::string Field(long pane, bool utf8) const;

    struct Shown {
        std::string field; // what the field held after it was shown
        std::string text;  // the model's text
        bool convert = true;
    };

    Hypertext* mHypertext; // not owned
    std::map<long, Shown> mShown;
    std::unique_ptr<ColorMenus> mColors[2];
};
