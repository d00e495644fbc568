#pragma once
// The client of a document's weblog: posts notes to it and reads its recent posts back.

class Hypertext;

class RemoteWeblog {
public:
    RemoteWeblog() = default;
    RemoteWeblog(const RemoteWeblog&) = delete;
    RemoteWeblog& operator=(const RemoteWeblog&) = delete;
    virtual ~RemoteWeblog() = default;

    // Whether the document names a weblog account.
    virtual bool CanPost(const Hypertext* hypertext) = 0;
    // Posts each selected note, in selection order.
    virtual void PostToWeblog(Hypertext* hypertext) = 0;
    // Fetches the recent posts and updates the notes that hold them.
    virtual void GetRecentPosts(Hypertext* hypertext) = 0;
};
