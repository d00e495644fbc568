/*
 * Wraps GTK's font chooser in a utility window and translates both ways between a Pango font
 * description and the toolbox's family number, style bits and size. A selection from the program
 * goes into the chooser with mTelling raised, so the notice it causes is not sent back as an
 * event. A change by the user runs from the notify signal through Choice, which reads the chooser
 * afresh, to Send. The chooser has no colour, so mColor only remembers the last one given and
 * repeats it in each choice.
 */
#include "toolbox/display/gtk/GtkFontPanel.h"

#include "toolbox/gfx/FontCatalog.h"

#include <pango/pango.h>

#include <algorithm>
#include <string>

namespace toolbox::gtk {

namespace {

// Face bits of the classic style word.
constexpr SInt16 kBold = 1;
constexpr SInt16 kItalic = 2;

} // namespace

GtkFontPanel::GtkFontPanel() {
    mWindow = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // GTK owns a new toplevel itself; this adds the panel's own reference, which keeps mWindow
    // valid until the destructor's unref.
    g_object_ref_sink(mWindow);
    gtk_window_set_title(GTK_WINDOW(mWindow), "Fonts");
    gtk_window_set_type_hint(GTK_WINDOW(mWindow), GDK_WINDOW_TYPE_HINT_UTILITY);
    gtk_window_set_default_size(GTK_WINDOW(mWindow), 380, 420);
    mChooser = gtk_font_chooser_widget_new();
    gtk_container_add(GTK_CONTAINER(mWindow), mChooser);
    g_signal_connect(mChooser, "notify::font-desc", G_CALLBACK(FontChanged), this);
    g_signal_connect(mWindow, "delete-event", G_CALLBACK(DeleteRequested), this);
}

GtkFontPanel::~GtkFontPanel() {
    // Both handlers carry a bare pointer to the panel, so they go before the window is torn down.
    g_signal_handlers_disconnect_by_data(mChooser, this);
    g_signal_handlers_disconnect_by_data(mWindow, this);
    gtk_widget_destroy(mWindow);
    g_object_unref(mWindow);
}

void GtkFontPanel::Show(bool visible) {
    if (visible) {
        gtk_widget_show_all(mWindow);
        gtk_window_present(GTK_WINDOW(mWindow));
    } else {
        gtk_widget_hide(mWindow);
    }
}

bool GtkFontPanel::IsVisible() const { return gtk_widget_get_visible(mWindow); }

OSStatus GtkFontPanel::SetSelection(const FontPanelSelection& selection) {
    const std::string family = FontCatalog::Get().FamilyName(selection.family);
    // A family number without a name is refused before anything changes, the remembered colour
    // included.
    if (family.empty())
        return paramErr;
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_weight(desc, (selection.face & kBold) ? PANGO_WEIGHT_BOLD
                                                                     : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, (selection.face & kItalic) ? PANGO_STYLE_ITALIC
                                                                      : PANGO_STYLE_NORMAL);
    // Pango sizes are in 1/1024 point: 12 becomes 12288, and a size of zero or less counts as 1.
    pango_font_description_set_size(desc, std::max<int>(selection.size, 1) * PANGO_SCALE);
    if (selection.hasColor)
        mColor = selection.color;
    mTelling = true;
    gtk_font_chooser_set_font_desc(Chooser(), desc);
    mTelling = false;
    pango_font_description_free(desc);
    return noErr;
}

FontPanelEvent GtkFontPanel::Choice() const {
    FontPanelEvent event(FontPanelEvent::Kind::Selection);
    PangoFontDescription* desc = gtk_font_chooser_get_font_desc(Chooser());
    if (desc == nullptr)
        return event;
    if (const char* family = pango_font_description_get_family(desc); family && *family)
        event.Set(FontPanelEvent::kFamily, FontCatalog::Get().NumberFor(family));
    SInt16 style = 0;
    // Semibold (600) and heavier count as bold; medium (500) does not. Oblique counts as italic
    // below.
    if (pango_font_description_get_weight(desc) >= PANGO_WEIGHT_SEMIBOLD)
        style |= kBold;
    if (pango_font_description_get_style(desc) != PANGO_STYLE_NORMAL)
        style |= kItalic;
    event.Set(FontPanelEvent::kStyle, style);
    // Rounds to the nearest whole point: 10.5 is 10752, plus 512 makes 11264, which divides to 11.
    if (const int size = pango_font_description_get_size(desc); size > 0)
        event.Set(FontPanelEvent::kSize, SInt16((size + PANGO_SCALE / 2) / PANGO_SCALE));
    event.Set(FontPanelEvent::kColor, mColor);
    if (PangoFontFace* face = gtk_font_chooser_get_font_face(Chooser())) {
        const char* faceName = pango_font_face_get_face_name(face);
        const char* family = pango_font_description_get_family(desc);
        if (family != nullptr && faceName != nullptr)
            if (const UInt32 id =
                    FontCatalog::Get().FaceIdByFullName(std::string(family) + " " + faceName))
                event.Set(FontPanelEvent::kFaceID, id);
    }
    pango_font_description_free(desc);
    return event;
}

void GtkFontPanel::FontChanged(GObject*, GParamSpec*, gpointer self) {
    auto* panel = static_cast<GtkFontPanel*>(self);
    if (!panel->mTelling)
        panel->Send(panel->Choice());
}

gboolean GtkFontPanel::DeleteRequested(GtkWidget*, GdkEvent*, gpointer self) {
    auto* panel = static_cast<GtkFontPanel*>(self);
    gtk_widget_hide(panel->mWindow);
    panel->Send(FontPanelEvent(FontPanelEvent::Kind::Closed));
    // TRUE stops GTK's default answer, which would destroy the window; hidden, it can be shown
    // again.
    return TRUE;
}

} // namespace toolbox::gtk
