/*
 * Lets a header name these types in pointers and references without their definitions; code that
 * uses a member or needs a size must include the type's own header.
 */
#pragma once
// The framework's classes, declared.

class LBroadcaster;
class LCheckBox;
class LCommander;
class LControl;
class LEditText;
class LException;
class LFile;
class LGWorld;
class LHandleStream;
class LListener;
class LMenu;
class LMenuBar;
class LMenuController;
class LPane;
class LPeriodical;
class LPopupButton;
class LProgressBar;
class LPushButton;
class LStaticText;
class LStream;
class LView;
class LWindow;
class StDialogHandler;
struct EventRecord;
