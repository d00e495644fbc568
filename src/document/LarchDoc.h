#pragma once
// The document object of every document the application makes: its model is the
// application's, it runs the document's rules, and it reads a file by the file's kind.

#include "document/HypertextDoc.h"
#include "toolbox/framework/LPeriodical.h"

#include <memory>

class LarchDoc : public HypertextDoc, public LPeriodical {
public:
    static constexpr const char* kColorsFileWarning =
        "This is a Quillfern color scheme file; drop it on a Quillfern document.";
    static constexpr const char* kLockedWarning = " is locked. It will be opened as Untitled.";
    // Formats read elsewhere, refused here until they can be read.
    static constexpr const char* kNoReaderWarning = " cannot be opened: this kind of file is not "
                                                    "read yet.";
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

    void SpendTime(const EventRecord& event) override;

protected:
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
    // The model runs its checks and its rules.
    void Settle();
    // Opening is over: the built-in prototypes are there and the preferences bound.
    void Finish();
    void ShowStamps();

    UInt32 mLastKey = 0;
    UInt32 mKeyPause = kKeyPause;
    UInt32 mLastAgentUpdate = 0;
    UInt32 mAgentInterval = kAgentInterval;
    double mAgentUpdateDuration = 0.0;
    std::unique_ptr<RuleManager> mRules;
};
