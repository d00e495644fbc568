#pragma once
// Plain text made safe for HTML: special characters as entities, while markup typed into a
// note may pass through; and a scanner that follows one kind of element through text.

#include <iosfwd>
#include <string>

class HTMLMarkup {
public:
    // Follows one element (its opening and closing tag starts, such as "<pre" and "</pre")
    // through text one UTF-16 code unit at a time.
    class TagState {
    public:
        using iterator = std::u16string::const_iterator;

        enum State { kOutside, kOpening, kOpened, kInside, kClosing };

        TagState(const std::string& open, const std::string& close);
        virtual ~TagState() = default;

        // Whether the text from `at` begins with s; also when the text ends first.
        virtual bool Match(const std::u16string& s, iterator at, iterator end) const;
        virtual void Scan(iterator at, iterator end);
        // The position after the character at which the element ends, or end.
        virtual iterator EndOfTag(iterator at, iterator end);
        int GetState() const { return mState; }

    private:
        int mState = kOutside;
        std::u16string mOpen;
        std::u16string mClose;
    };

    // The UTF-8 text with "<" and ">" escaped when quoteAll or inside a code element, "&"
    // escaped unless it begins an entity or keepAmpersands, and every code unit from 127 up
    // as a numeric reference.
    static std::string EntityFilter(const std::string& text, bool keepAmpersands, bool quoteAll);
    static std::string EncodeQuotes(const std::string& text);
    // Every "&", also one that begins an entity.
    static std::string EncodeAmpersands(const std::string& text);
    // One UTF-16 code unit.
    static void AsEntity(std::ostream& out, long c);
    // Whether the "&" at first begins an entity: letters, digits and "#" up to a ";".
    static bool IsEntity(std::string::const_iterator first, std::string::const_iterator last);
};
