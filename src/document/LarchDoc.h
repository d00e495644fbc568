#pragma once
// The document object of every document the application makes: its model is the
// application's, it runs the document's rules, and it reads a file by the file's kind.

#include "document/HypertextDoc.h"
#include "toolbox/framework/LPeriodical.h"

#include <memory>
#include <string>

class Ping;

class LarchDoc : public HypertextDoc, public LPeriodical {
public:
    static constexpr const char* kColorsFileWarning =
        "This is a Quillfern color scheme file; drop it on a Quillfern document.";
    static constexpr const char* kLockedWarning = " is locked. It will be opened as Untitled.";
    // After the name of an outline or mind-map file that parsed but holds no notes to read.
    static constexpr const char* kNoOutlineWarning = " cannot be opened: it holds no outline.";
    // Seconds between idle calls.
    static constexpr double kIdleInterval = 0.1;
    static constexpr UInt32 kKeyPause = 120;
    static constexpr UInt32 kAgentInterval = 180;

    explicit LarchDoc(LCommander* superCommander);
    ~LarchDoc() override;

    // A new untitled document.
    static LarchDoc* Create(LCommander* superCommander);
    // A document read from the file, or none when opening failed.
    static LarchDoc* Create(LCommander* superCommander, SFile& file, bool restore);

    std::string Extension() const override { return ".wisp"; }
    // The root's default "Name" when the root has one, else "untitled".
    std::string DefaultNodeName() const override;
    bool OpenFile(SFile& file) override;
    void OpenDefaultView() override;
    void OpenDefaultView(Node* note) override;
    RuleManager* Rules() const override { return mRules.get(); }
    double AgentUpdateDuration() const override { return mAgentUpdateDuration; }

    // The update notice opens when a newer version than this one has been seen and the
    // notice was last shown more than kNoticeDays days ago.
    void ShowUpdateInfo() override;
    bool UpdateNoticeDue() const;
    static constexpr int kNoticeDays = 6;

    // Every 0.1 s of idle time: a few rules, and the agents once the user has paused.
    void SpendTime(const EventRecord& event) override;
    void DoRules();
    void KeyPressed() override;
    // Agent updates never leave the document modified; one that throws leaves no current
    // agent.
    void UpdateAgents(bool force) override;
    void DoUpdateAgents(bool force) override;
    NodeVector ChangedNotes() const override;
    void RestoreRuleManager() override;
    // Rules in one idle pass on duty, and in the background.
    static constexpr int kRulesOnDuty = 50;
    static constexpr int kRulesBehind = 1;
    // A background document waits this many times as long for its agents.
    static constexpr UInt32 kBackgroundFactor = 30;

    // Weblog update pings, as the document's preferences ask for them; failures are told in
    // one warning.
    void DoPings();
    // The failure text: the server, " :", the fault code, a space and the fault text; empty
    // when the ping went through.
    std::string DoPing(const std::string& server, const std::string& method,
                       const std::string& title, const std::string& url);
    std::string DoPing(const std::string& server, const std::string& method,
                       const std::string& title, const std::string& url, const std::string& feedURL,
                       const std::string& extra);
    // The endpoints built in for the two services that take a ping without being named.
    static constexpr const char* kWeblogsEndpoint = "http://rpc.weblogs.com/RPC2";
    static constexpr const char* kTechnoratiEndpoint = "http://rpc.technorati.com/rpc/ping";
    static constexpr const char* kWeblogsServiceName = "Weblogs";

    // The application's commands: palettes and special windows, agents, pings, and the
    // Color and stamp menus; the rest as every document. Nothing without a model.
    bool ObeyCommand(CommandT command, void* param) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesTick, UInt16& tick,
                           std::string& name) override;
    // The Window menu's similar notes, link neighbourhood or statistics of the note.
    void OpenNoteWindow(CommandT command, Node* note);
    // Agents brought up to date, then the rendered text of the whole document.
    void Export() override;

    // Saving and closing.
    void DoSave() override;
    // Asks about unsaved changes as the last window closes: false when the user cancelled
    // or the save did not succeed.
    bool AskToSave();
    bool RemoveView(HypertextView* view) override;
    // Also tells every window.
    void SetModified(bool on) override;
    // "Unable to save: " and the text for the code; the kept temporary file is named.
    static std::string SaveFailureMessage(ExceptionCode code, const std::string& keptFile);

protected:
    // One ping to a service: the extended form, with the feed and the extra text, when asked.
    virtual std::unique_ptr<Ping> MakePing(const std::string& server, const std::string& method,
                                           const std::string& title, const std::string& url,
                                           const std::string& feedURL, const std::string& extra,
                                           bool withFeed);
    std::unique_ptr<Hypertext> CreateHypertext() override;
    std::unique_ptr<Hypertext> CreateHypertext(SFile& file) override;
    void CleanupRules() override;
    // While the document is on duty the stamp menu shows its model's stamps.
    void PutOnDuty(LCommander* newTarget) override;
    void TakeOffDuty() override;

private:
    // Reads the file of the document format, or imports any other file as text, into a
    // model made for it; false when a document could not be read.
    bool ReadDocumentOrText(SFile& file);
    // Imports an outline or a mind-map file into a new untitled model and shows its outline;
    // false when it could not be read.
    bool ReadOutline(SFile& file);
    // The model runs its checks and its rules.
    void Settle();
    // Opening the file is over: the built-in prototypes are there (but in a document shipped
    // with the program) and the preferences bound.
    void Finish(const SFile& file);
    void ShowStamps();

    UInt32 mLastKey = 0;
    UInt32 mKeyPause = kKeyPause;
    UInt32 mLastAgentUpdate = 0;
    UInt32 mAgentInterval = kAgentInterval;
    double mAgentUpdateDuration = 0.0;
    std::unique_ptr<RuleManager> mRules;
};
