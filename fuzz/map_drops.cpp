// Whatever another program drops on a map must end cleanly: arbitrary bytes dropped as text,
// a web address, a contact card, a file of one of the kinds a map takes, or a folder of text
// files, on a small document's map. Input: one byte for the kind (and, for a file, its
// extension; for text and addresses, whether a UTF-8 flavour comes too), two for where the
// drop lands, then the bytes.

#include "app/Prefs.h"
#include "hypertext/Larch.h"
#include "map/pane/CMapPane.h"
#include "model/CNode.h"
#include "toolbox/display/DragReference.h"
#include "toolbox/display/HFSFlavor.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Files.h"
#include "views/DragFlavors.h"
#include "views/HypertextView.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

struct Viewer : HypertextView {
    MapPane* pane = nullptr;
    Viewer() : HypertextView(1, "map", Rect{40, 40, 340, 440}) {}
    MapPane* GetMapPane() const override { return pane; }
};

// A folder of the run's own for dropped files.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "qfdrop.XXXXXX").string();
        return std::string(::mkdtemp(pattern.data()) ? pattern.c_str() : "/tmp");
    }();
    return folder;
}

void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string FileRecord(const std::string& path) {
    HFSFlavor info;
    info.fileSpec = FSSpec::FromPath(path);
    return info.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data + 3), size - 3);
    Larch larch(nullptr);
    Prefs prefs(nullptr);
    prefs.mMapEnacted = 0;
    Node* root = larch.Root();
    CNode* a = CNode::Create("a", root, nullptr, 0, 0, true);
    CNode::Create("b", a, nullptr, 0, 0, true);
    CNode::Create("c", root, a, 4, 0, true);
    auto viewer = std::make_unique<Viewer>();
    viewer->SetPreferences(&prefs);
    viewer->ForHypertext(&larch);
    viewer->SetParent(root);
    auto* pane = static_cast<CMapPane*>(
        viewer->AddSubPane(std::make_unique<CMapPane>(7, Rect{0, 0, 300, 400})));
    viewer->pane = pane;
    pane->SetViewer(viewer.get());
    pane->FinishCreateSelf();
    pane->Layout(false);

    toolbox::DragReference drag;
    const ItemReference item = drag.AddItem().reference;
    static const char* const kExtensions[] = {"txt", "png", "gif", "jpg", "opml",
                                              "mm",  "qfc", "fgv", "dat"};
    const int kind = data[0] % 5;
    switch (kind) {
    case 0:
        drag.AddFlavor(item, kTextFlavor, bytes);
        if (data[0] / 5 % 2) // as the desktop's text arrives, in UTF-8 too
            drag.AddFlavor(item, kUTF8Flavor, bytes);
        break;
    case 1: {
        const std::size_t cut = bytes.find('\n');
        drag.AddFlavor(item, kURLFlavor, bytes.substr(0, cut));
        if (cut != std::string::npos) {
            drag.AddFlavor(item, kURLNameFlavor, bytes.substr(cut + 1));
            if (data[0] / 5 % 2)
                drag.AddFlavor(item, kUTF8URLNameFlavor, bytes.substr(cut + 1));
        }
        break;
    }
    case 2:
        drag.AddFlavor(item, kVCardFlavor, bytes);
        break;
    case 3: {
        const std::string path =
            Folder() + "/dropped." + kExtensions[(data[0] / 5) % std::size(kExtensions)];
        Write(path, bytes);
        drag.AddFlavor(item, kFileFlavor, FileRecord(path));
        break;
    }
    default: {
        const std::string folder = Folder() + "/folder";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        std::size_t at = 0;
        for (int i = 0; at <= bytes.size() && i < 4; ++i) {
            const std::size_t cut = std::min(bytes.find('\0', at), bytes.size());
            Write(folder + "/n" + std::to_string(i) + ".txt", bytes.substr(at, cut - at));
            at = cut + 1;
        }
        drag.AddFlavor(item, kFileFlavor, FileRecord(folder));
        break;
    }
    }
    drag.SetFromThisProcess(false);
    drag.SetMouseLocation(Point{SInt16(40 + data[1] % 200), SInt16(40 + data[2] % 250)});
    try {
        auto& display = toolbox::HeadlessDisplay::Get();
        display.DropOn(*pane, drag);
        display.Reset();
    } catch (const LException&) {
        // A refused drop may raise the framework's exception; the document stays as it was.
    }
    return 0;
}
