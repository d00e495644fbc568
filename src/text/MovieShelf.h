#pragma once
// The movies a text pane shows, each loaded once for its place in the text and kept while
// its record stays there, so that it plays on between updates and takes the pane's clicks.

#include "toolbox/framework/MacTypes.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class LPane;
class MovieMedia;
struct LongRect;
typedef struct _cairo cairo_t;

namespace toolbox::text {
struct EmbeddedObject;
}

class MovieShelf {
public:
    // Movies show in the view; `folder` tells, when a movie loads, the folder its file's
    // name is looked up in.
    MovieShelf(LPane* view, std::function<std::string()> folder);
    ~MovieShelf();
    MovieShelf(const MovieShelf&) = delete;
    MovieShelf& operator=(const MovieShelf&) = delete;

    // The movie of the object at that offset, loaded on first use; null for another kind of
    // object or an invalid record.
    MovieMedia* At(SInt32 offset, const toolbox::text::EmbeddedObject& object);
    // Draws the object's movie in the frame; false when it is no movie that loaded, which
    // then draws as the text's placeholder.
    bool Paint(cairo_t* cr, SInt32 offset, const toolbox::text::EmbeddedObject& object,
               const LongRect& frame);
    // The frames of the movies playing now.
    std::vector<LongRect> Playing() const;
    // Closes every movie, for another text.
    void Clear();

private:
    struct Shelved;
    LPane* mView; // not owned
    std::function<std::string()> mFolder;
    std::map<SInt32, std::unique_ptr<Shelved>> mMovies;
};
