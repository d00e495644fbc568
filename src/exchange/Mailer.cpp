/*
 * Starts the mail check for a document and files what it brings. Fetch makes a MailThread and lets
 * it run; for each message the thread calls Fetched, which finds or makes a note in the mailbox
 * named by a directive in the mail, or else in /Mail, and at the end it calls Finished. Mailbox
 * leaves the directive's action in mAction, so it must run before ApplyAction within the same
 * Fetched. The action is text from outside: it is parsed, checked by Refusal, and applied only
 * when no reason against it was found.
 */
#include "exchange/Mailer.h"

#include "app/Prefs.h"
#include "document/DocumentTrust.h"
#include "exchange/MailThread.h"
#include "foundation/Parser.h"
#include "hypertext/Hypertext.h"
#include "hypertext/SelectionPolicy.h"
#include "language/AAToken.h"
#include "language/Action.h"
#include "language/ExpressionReach.h"
#include "model/Attribute.h"
#include "model/HTPath.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "toolbox/framework/LException.h"
#include "toolbox/net/LPOP3Connection.h"

#include <boost/regex.hpp>
#include <vector>

namespace {

const boost::regex& Directive() {
    static const boost::regex pattern(Mailer::DirectivePattern());
    return pattern;
}

// Turns a preference off for its scope, and gives it back its value however the scope ends.
class StPreferenceOff {
public:
    explicit StPreferenceOff(unsigned char* field) : mField(field) {
        if (mField != nullptr) {
            mSaved = *mField;
            *mField = 0;
        }
    }
    ~StPreferenceOff() {
        if (mField != nullptr)
            *mField = mSaved;
    }
    StPreferenceOff(const StPreferenceOff&) = delete;
    StPreferenceOff& operator=(const StPreferenceOff&) = delete;

private:
    unsigned char* mField;
    unsigned char mSaved = 0;
};

} // namespace

Mailer::Mailer(Hypertext* document)
    : mDocument(document), mTimeout(LPOP3Connection::kDefaultTimeout),
      mCommandLimit(LPOP3Connection::kCommandLimit) {
    StartIdling();
}

Mailer::~Mailer() = default;

const std::string& Mailer::DirectivePattern() {
    // Group 1 is the path, group 2 the action with its brackets: "Quillfern: /Work [$Done=1]"
    // gives /Work and [$Done=1].
    static const std::string pattern = "Quillfern: *(/.+?\\b) *(\\[.+\\])?.*?(\\r|\\n|$)";
    return pattern;
}

void Mailer::Fetch() {
    if (mDocument == nullptr)
        return;
    if (LThread* thread = mThread) {
        mThread = nullptr;
        thread->DeleteThread();
    }
    mState = kIdle;
    mLastFailure.clear();
    const Prefs* prefs = mDocument->GetPreferences();
    if (prefs == nullptr)
        return;
    auto* thread = new MailThread(prefs->mMailHost, prefs->mMailUser, prefs->mMailPassword,
                                  mDocument->Root(), this);
    // Both limits must be set before Resume, as Run reads them when it builds its connection.
    thread->SetTimeout(mTimeout);
    thread->SetCommandLimit(mCommandLimit);
    Started(thread);
    Broadcast();
    thread->Resume();
    // The new thread may run and even end within this call, so it is not touched afterwards.
    LThread::Yield();
}

void Mailer::Finished(LThread* thread) {
    if (const auto* mail = dynamic_cast<const MailThread*>(thread))
        mLastFailure = mail->Failure();
    mState = kDone;
    // A thread that a later Fetch has replaced must not clear the pointer to its successor.
    if (thread == mThread)
        mThread = nullptr;
    Broadcast();
}

Node* Mailer::CreateMailbox(const std::string& path, Node* root) {
    if (root == nullptr)
        return nullptr;
    return HTPath(path, false).Create(root);
}

Node* Mailer::Mailbox(const std::string& subject, const std::string& body, Node* root) {
    // Each message gives its own action, or none.
    mAction.clear();
    // A line of its own: an action never reaches into the lines after its directive.
    const auto flags = boost::match_default | boost::match_not_dot_newline;
    // The match holds iterators into the searched text, so subject and body must outlive it; as
    // the caller's strings they do.
    boost::smatch match;
    bool found = false;
    try {
        found = boost::regex_search(subject, match, Directive(), flags) ||
                boost::regex_search(body, match, Directive(), flags);
    } catch (const std::runtime_error&) {
        found = false; // a text too complex to search holds no directive
    }
    if (!found)
        return CreateMailbox("/Mail", root);
    if (match[2].matched && match[2].length() > 2) {
        const std::string action = match[2].str();
        mAction = action.substr(1, action.size() - 2);
    }
    return CreateMailbox(match[1].str(), root);
}

void Mailer::Fetched(const std::string& subject, const std::string& from, const std::string& body,
                     Node* root) {
    if (root == nullptr || mDocument == nullptr)
        return;
    Prefs* prefs = mDocument->GetPreferences();
    // No text window opens for the notes made here.
    const StPreferenceOff openText(prefs != nullptr ? &prefs->mOpenTextImmediately : nullptr);
    StChanges batch(root);
    SelectionPolicy* selection = mDocument->Selection();
    const NodeVector selected = selection != nullptr ? selection->GetSelectedCells() : NodeVector();

    Node* container = Mailbox(subject, body, root);
    if (container == nullptr) {
        HTPath::MakeChild(root, "Mail");
        container = root->FindChildNamed("Mail");
    }
    // The exception reaches MailThread, which then leaves the message on the server.
    if (container == nullptr)
        Throw_(paramErr);

    Node* note = container->FindChildNamed(subject);
    if (note == nullptr) {
        // Taken before the note is made, since afterwards the youngest could be the new note
        // itself.
        Node* elder = container->YoungestSon();
        note = mDocument->MakeNode(subject, container, elder, 0.0, 0.0);
        if (note == nullptr)
            Throw_(paramErr);
        double x = 0.0;
        double y = 0.0;
        note->FindAPlaceNear(elder, nullptr, x, y);
        note->SetPosition(x, y);
    }
    // Text and sender come before the action, which may read or change them; a refusal line is
    // added to this text.
    note->SetText(body);
    note->Set("Email", from);
    if (!mAction.empty())
        ApplyAction(note);
    if (selection != nullptr)
        selection->SetSelection(selected, false);
}

std::string Mailer::Refusal(const Action& action, Node* note,
                            const std::vector<std::string>& heard) {
    if (!heard.empty())
        return "\"" + heard.front() + "\" reaches beyond this note";
    std::vector<const Action*> pending{&action};
    while (!pending.empty()) {
        // A null branch of an AAIf may come here; the cast of null gives null, so it is passed
        // over like an action that is no list.
        const auto* list = dynamic_cast<const AgentAction*>(pending.back());
        pending.pop_back();
        if (list == nullptr)
            continue;
        for (std::size_t i = 0; i < list->size(); ++i) {
            const AAToken* statement = list->Statement(i);
            if (const auto* assign = dynamic_cast<const AAAssign*>(statement)) {
                const AttributeToken left(assign->LeftSide());
                if (ExpressionReach::NamesAnotherNote(left.Path()))
                    return "\"" + Parser::Trim(assign->LeftSide()) + "\" reaches beyond this note";
                const Attribute* attribute = note->GetAttribute(left.Name());
                // Text put into such an attribute would be code that this check has not read. A
                // null attribute passes this test.
                if (attribute != nullptr && attribute->HoldsCode())
                    return "\"$" + left.Name() + "\" would hold code";
            } else if (const auto* branch = dynamic_cast<const AAIf*>(statement)) {
                // Both branches are checked, since which of them will run is not known until the
                // action is applied.
                pending.push_back(branch->Then());
                pending.push_back(branch->Else());
            } else if (const auto* stamp = dynamic_cast<const AAStamp*>(statement)) {
                // A stamp is the document's own action, free to reach anywhere.
                return "the stamp \"" + stamp->Name() + "\" reaches beyond this note";
            }
        }
    }
    return {};
}

std::string Mailer::RefusalLine(const std::string& directive, const std::string& reason) {
    return "Refused the mail directive [" + directive + "]: " + reason + ".";
}

void Mailer::ApplyAction(Node* note) {
    std::unique_ptr<Action> action;
    std::vector<std::string> heard;
    {
        const ExpressionReach reach;
        action = Action::Create(mDocument, mAction);
        // The listener covers only the creation of the action, so what it heard is taken before
        // its scope ends.
        heard = reach.Heard();
    }
    if (!action)
        return;
    // One reason refuses the whole action: no statement has been applied yet, and none will be.
    if (const std::string reason = Refusal(*action, note, heard); !reason.empty()) {
        std::string text = note->GetText();
        // "Hello" gets a CR first, so that the refusal stands on a line of its own; an empty text
        // gets no blank line before it.
        if (!text.empty() && text.back() != '\r' && text.back() != '\n')
            text += '\r';
        note->SetText(text + RefusalLine(mAction, reason));
        return;
    }
    // Needs a name to last until Apply has returned; an unnamed temporary would end with its own
    // statement.
    const DocumentTrust::StCommandsRefused refused;
    std::vector<std::string> groups;
    action->Apply(note, groups);
}
