#pragma once
// The document's weblog: posts its notes there and brings the weblog's recent posts back into
// notes. The account is the document's preferences "WeblogServer", "WeblogUser", "WeblogID"
// and "WeblogKind", with the password the credential store keeps for that server and user.
// A note remembers its post in "WeblogPostID".

#include "exchange/WeblogOutcome.h"

#include <memory>
#include <string>

class Blogger;
class Hypertext;
class Node;
class Prefs;
class WeblogPost;

class RemoteWeblog {
public:
    RemoteWeblog();
    RemoteWeblog(const RemoteWeblog&) = delete;
    RemoteWeblog& operator=(const RemoteWeblog&) = delete;
    virtual ~RemoteWeblog();

    // Whether the document names a weblog user. Each operation raises 'asrt' for no
    // document or no note.
    virtual bool CanPost(const Hypertext* hypertext);
    // Posts each selected note, in selection order.
    virtual WeblogOutcome PostToWeblog(Hypertext* hypertext);
    // A note without "WeblogPostID" becomes a new post, whose id it keeps; one with it edits
    // that post. Always published. The reason it was not posted; empty when it was.
    virtual std::string PostToWeblog(Node* note);
    // Brings the weblog's recent posts into their notes; nothing without a "WeblogID". An
    // answer without its array raises 'nilP'.
    virtual WeblogOutcome GetRecentPosts(Hypertext* hypertext);
    // Writes the post into the note holding its id, found anywhere in the document (never an
    // alias or an adornment); without one, into a new note after the last child of the
    // parent of the first note that holds a post (else of the root). Not undoable.
    virtual void UpdateWeblogPost(Hypertext* hypertext, const WeblogPost& post);

protected:
    // The client for the account of these preferences.
    virtual std::unique_ptr<Blogger> MakeClient(const Prefs& prefs) const;

private:
    class PostIndex;
    // The notes by post id and the container of new posts, found in one walk of the notes;
    // kept while one fetch writes its posts.
    std::unique_ptr<PostIndex> mIndex;
    const Hypertext* mIndexed = nullptr;

    void Update(Hypertext* hypertext, PostIndex& index, const WeblogPost& post);
    // Whether the post holds what the note would send now: its description the note's, and
    // its title the note's name or none.
    static bool SendsAsPosted(const Node* note, const WeblogPost& post);
};
