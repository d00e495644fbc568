#pragma once
// The general clipboard of the desktop as the program's pasteboard. What the program puts
// on it is offered to other programs by MIME type and handed over only when one asks; what
// another program put there is read, when the program reads, from the types it offers. The
// program's private flavours stay inside this process.

#include "toolbox/display/Pasteboard.h"

#include <string>
#include <utility>
#include <vector>

typedef struct _GtkClipboard GtkClipboard;
typedef struct _GObject GObject;

namespace toolbox::gtk {

class GtkPasteboard : public Pasteboard {
public:
    GtkPasteboard();
    ~GtkPasteboard() override;
    GtkPasteboard(const GtkPasteboard&) = delete;
    GtkPasteboard& operator=(const GtkPasteboard&) = delete;

    void KeepAfterQuit() override;

protected:
    void Fetch() const override;
    void Changed() override;

private:
    // Takes the clipboard with the MIME types of what is held now.
    void Offer();
    // The bytes of the offered type at that index, as its MIME type carries them.
    std::string Supply(std::size_t index) const;
    void ReadFromOwner();

    GtkClipboard* mClipboard;
    GObject* mOwner; // the clipboard's owner while the program's contents are on it
    struct Offered {
        OSType flavor;
        std::string mime;
    };
    std::vector<Offered> mOffered;
    bool mHeld = false; // what is held here is the clipboard's contents
    bool mBusy = false; // the contents are being read or offered
};

} // namespace toolbox::gtk
