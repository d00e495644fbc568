/*
 * Keeps one movie for each text offset, so that repeated paints go on with the same player. Paint
 * gets its movie from At, which builds or replaces the entry, and notes the frame; Playing reports
 * those noted frames.
 */
#include "text/MovieShelf.h"

#include "text/MovieMedia.h"
#include "toolbox/media/MoviePlayer.h"
#include "toolbox/text/EmbeddedObject.h"
#include "toolbox/text/Layout.h"

struct MovieShelf::Shelved {
    // The bytes as given, for At to compare; Load changes the movie's bounds and flags, so
    // encoding it again would not match.
    std::string record;
    MovieMedia movie;
    LongRect frame;
    explicit Shelved(const std::string& bytes) : record(bytes), movie(bytes) {}
    // Closes the player, so dropping a map entry is enough to end its movie.
    ~Shelved() { movie.Dispose(); }
    Shelved(const Shelved&) = delete;
    Shelved& operator=(const Shelved&) = delete;
};

MovieShelf::MovieShelf(LPane* view, std::function<std::string()> folder)
    : mView(view), mFolder(std::move(folder)) {}

// Defined here, where Shelved is complete, as unique_ptr needs to delete it.
MovieShelf::~MovieShelf() = default;

MovieMedia* MovieShelf::At(SInt32 offset, const toolbox::text::EmbeddedObject& object) {
    if (object.type != MovieMedia::kKind)
        return nullptr;
    // Makes an empty slot for a new offset. An invalid record keeps its slot too and is not
    // decoded again on each call.
    auto& slot = mMovies[offset];
    // Another record at the place (the text changed under it) is another movie.
    if (!slot || slot->record != object.data) {
        slot = std::make_unique<Shelved>(object.data);
        if (slot->movie.IsValid()) {
            slot->movie.SetView(mView);
            // Must precede Load, which looks for the file in this folder.
            slot->movie.SetFolder(mFolder ? mFolder() : std::string());
            slot->movie.Load();
        }
    }
    return slot->movie.IsValid() ? &slot->movie : nullptr;
}

bool MovieShelf::Paint(cairo_t* cr, SInt32 offset, const toolbox::text::EmbeddedObject& object,
                       const LongRect& frame) {
    MovieMedia* movie = At(offset, object);
    if (!movie || !movie->IsLoaded())
        return false;
    // The slot cannot be empty here, since At has just filled it.
    mMovies[offset]->frame = frame;
    const Rect bounds{SInt16(frame.top), SInt16(frame.left), SInt16(frame.bottom),
                      SInt16(frame.right)};
    return movie->DrawIn(cr, bounds);
}

std::vector<LongRect> MovieShelf::Playing() const {
    std::vector<LongRect> frames;
    for (const auto& [offset, shelved] : mMovies)
        if (shelved->movie.Player() && shelved->movie.Player()->IsPlaying())
            frames.push_back(shelved->frame);
    return frames;
}

void MovieShelf::Clear() { mMovies.clear(); }
