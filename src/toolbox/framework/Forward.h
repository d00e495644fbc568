#pragma once
// The framework's classes, declared.

class LBroadcaster;
class LCheckBox;
class LCommander;
class LDocument;
class LControl;
class LEditText;
class LException;
class LHandleStream;
class LListener;
class LMenu;
class LMenuBar;
class LPane;
class LPeriodical;
class LPushButton;
class LStaticText;
class LStream;
class LView;
class LWindow;
class StDialogHandler;
struct EventRecord;
