#pragma once
// The screen's own choosers for what the program asks of the user outside its dialogs: a
// file, a colour, whether and where to print, an item of a pop-up menu. Each runs modally
// over the window given (none for the desktop) and answers as the user left it.

#include "toolbox/display/Display.h"

#include <optional>
#include <string>

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkPrintSettings GtkPrintSettings;
typedef struct _GtkPrinter GtkPrinter;
typedef struct _GtkPageSetup GtkPageSetup;

namespace toolbox::gtk {

class GtkChoosers {
public:
    GtkChoosers() = default;
    ~GtkChoosers();
    GtkChoosers(const GtkChoosers&) = delete;
    GtkChoosers& operator=(const GtkChoosers&) = delete;

    // The chosen item's native path; nullopt when cancelled.
    static std::optional<std::string> AskFile(const FileRequest& request, GtkWindow* over);
    // False when cancelled, `chosen` then left alone.
    static bool PickColor(const std::string& prompt, const RGBColor& initial, RGBColor& chosen,
                          GtkWindow* over);
    // The printer and settings chosen are kept for the next print dialog; false when cancelled.
    bool AskPrint(const Display::PrintRequest& request, GtkWindow* over);
    // The printer or file the last print dialog chose; null before one was confirmed.
    GtkPrintSettings* LastPrintSettings() const { return mPrintSettings; }
    // Sends PDF pages to the printer the last print dialog chose, with its settings; false
    // when none was chosen or the printer failed.
    bool PrintPDF(const std::string& title, const std::string& pdf);
    // The printable part of the paper the last confirmed print dialog chose, in points.
    bool ChosenPage(Rect& page) const;
    // The chosen item; 0 when the menu was dismissed.
    static SInt16 PopUpMenu(const Display::PopUpRequest& request);

private:
    // Lets go of the last print dialog's choice.
    void Forget();

    GtkPrintSettings* mPrintSettings = nullptr;
    GtkPrinter* mPrinter = nullptr;
    GtkPageSetup* mPageSetup = nullptr;
};

} // namespace toolbox::gtk
