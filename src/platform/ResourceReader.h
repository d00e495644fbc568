#pragma once
// Reads the application's window, dialog, menu and string-list resources from XML files
// into the resource store, from which the framework builds windows and menus.
//
// The files live in the folder "interface" of the application's resources (in the source
// tree, resources/Resources/interface), each with the root element "resources":
//
//   <resources>
//     <window id="1000" class="plcd" title="" left="" top="" width="" height=""
//             modal="0" floating="0" visible="0">        (dialog: the same, modal="1" when
//       <pane class="stxt" id="1001" left="" top=""       left out)
//             width="" height="" text="" value="" min="" max="" message="" menu=""
//             maxchars="" default="0" visible="1" enabled="1">
//         <pane .../>                                     (the panes of a view)
//       </pane>
//     </window>
//     <view id="500" left="" top="" width="" height="">   (a view resource: its panes, in
//       <pane .../>                                     a frame relative to its super view)
//     </view>
//     <menu id="133" title="Window">
//       <item text="Minimize" command="1227" key="M" modifiers="0" enabled="1"/>
//       <separator/>
//     </menu>
//     <strings id="128"><string>text</string></strings>
//   </resources>
//
// Window bounds are global; pane frames are relative to their view. Classes are the
// framework's four-character class ids ("pane" when left out). A pane's other attributes
// are kept as its class-specific settings. Texts are UTF-8 in the file and Mac Roman in the
// store. A file with a malformed resource adds nothing.

#include "foundation/XMLReader.h"

#include <string>

class ResourceReader : public XMLReader {
public:
    bool Finish() override;
};

// Reads one resource file; false when it cannot be read or holds a malformed resource.
bool LoadResourceFile(const std::string& path);
// Reads every ".xml" file of the folder, in name order; false when one failed.
bool LoadResources(const std::string& folder);
// Reads the interface resources of the application's bundle, as the program does at start.
bool LoadApplicationResources();
