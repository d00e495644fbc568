#pragma once
// The desktop's font panel: a window beside the document windows where the user picks a
// family, a style and a size. The program shows and hides it, tells it the font of the
// current selection, and hears from it through events with named parameters: a choice
// ('fmfm' family, 'fmst' style, 'fmsz' size, 'fclr' colour, 'auid' face id) or its closing.

#include "toolbox/framework/MacTypes.h"

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace toolbox {

constexpr OSErr eventParameterNotFoundErr = -9870;

// One event from the panel. Parameters are plain values, each kept with its size.
class FontPanelEvent {
public:
    enum class Kind { Selection, Closed };
    static constexpr OSType kFamily = FourCC("fmfm"); // SInt16
    static constexpr OSType kStyle = FourCC("fmst");  // SInt16, face bits
    static constexpr OSType kSize = FourCC("fmsz");   // SInt16, points
    static constexpr OSType kColor = FourCC("fclr");  // RGBColor
    static constexpr OSType kFaceID = FourCC("auid"); // UInt32

    explicit FontPanelEvent(Kind kind = Kind::Selection) : mKind(kind) {}
    Kind GetKind() const { return mKind; }

    template <class T> void Set(OSType name, const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        std::string bytes(sizeof(T), '\0');
        std::memcpy(bytes.data(), &value, sizeof(T));
        mParameters[name] = std::move(bytes);
    }
    // eventParameterNotFoundErr when the event lacks it; paramErr for one of another size.
    template <class T> OSErr Get(OSType name, T& value) const {
        static_assert(std::is_trivially_copyable_v<T>);
        const auto it = mParameters.find(name);
        if (it == mParameters.end())
            return eventParameterNotFoundErr;
        if (it->second.size() != sizeof(T))
            return paramErr;
        std::memcpy(&value, it->second.data(), sizeof(T));
        return noErr;
    }
    bool Has(OSType name) const { return mParameters.contains(name); }

private:
    Kind mKind;
    std::map<OSType, std::string> mParameters;
};

// The font of the selection, as the panel is told it.
struct FontPanelSelection {
    SInt16 family = 0;
    SInt16 face = 0;
    SInt16 size = 12;
    RGBColor color{0, 0, 0};
    bool hasColor = false;
};

class FontPanel {
public:
    virtual ~FontPanel() = default;

    // The current display's panel.
    static FontPanel& Get();

    virtual void Show(bool visible) = 0;
    virtual bool IsVisible() const = 0;
    // Shows the font of the selection in the panel; noErr, or why it could not.
    virtual OSStatus SetSelection(const FontPanelSelection& selection) = 0;

    // Who hears the panel's events; one at a time.
    using Listener = std::function<void(const FontPanelEvent&)>;
    void SetListener(Listener listener) { mListener = std::move(listener); }
    // What the panel sends: to the listener, if any.
    void Send(const FontPanelEvent& event) const {
        if (mListener)
            mListener(event);
    }

private:
    Listener mListener;
};

// A panel with no screen: it keeps what it was told, and tests send its events.
class HeadlessFontPanel : public FontPanel {
public:
    void Show(bool visible) override { mVisible = visible; }
    bool IsVisible() const override { return mVisible; }
    OSStatus SetSelection(const FontPanelSelection& selection) override {
        mSelection = selection;
        ++mSelections;
        return noErr;
    }
    const FontPanelSelection& LastSelection() const { return mSelection; }
    int SelectionCount() const { return mSelections; }

private:
    bool mVisible = false;
    FontPanelSelection mSelection;
    int mSelections = 0;
};

} // namespace toolbox
