#pragma once
// A note's styled text as HTML. Construction records every piece of markup as a tag at a
// text position (UTF-16 units of the note's text); ToString then walks the text once, writing
// the plain text between positions, filtered, and the tags at each position.
//
// The class also holds the plain-text operations that make text safe for HTML and a scanner
// that follows one kind of element through text.

#include "toolbox/text/ScrpSTElement.h"

#include <deque>
#include <iosfwd>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class ExportTemplate;
class LinkCluster;
class Node;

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

    // Markup to write at a text position; an opening tag may replace (skip) some characters.
    class Tag {
    public:
        Tag(std::string text, long position, bool open)
            : mText(std::move(text)), mPosition(position), mOpen(open) {}
        virtual ~Tag() = default;
        Tag(const Tag&) = default;
        Tag& operator=(const Tag&) = default;

        virtual const std::string& AsString() const { return mText; }
        virtual long GetPosition() const { return mPosition; }
        virtual void SetPosition(long position) { mPosition = position; }
        virtual bool IsOpenTag() const { return mOpen; }
        virtual int Skip() const { return mSkip; }
        virtual void Skip(int count) { mSkip = count; }

    private:
        std::string mText;
        long mPosition;
        bool mOpen;
        int mSkip = 0;
    };

    // One paragraph of the text, and for a list head the list it heads.
    class Paragraph {
    public:
        enum Kind { kOrdinary = 0, kPreformatted = 1 };

        Paragraph(long start, long end, std::u16string text, int kind)
            : mStart(start), mEnd(end), mText(std::move(text)), mKind(kind) {}
        virtual ~Paragraph() = default;
        Paragraph(const Paragraph&) = default;
        Paragraph& operator=(const Paragraph&) = default;

        virtual bool IsListCharacter(long c) const { return c == '*' || c == '#' || c == 0x2022; }
        virtual char GetListCharacter() const { return '*'; }
        virtual char GetOrderedListCharacter() const { return '#'; }

        bool HasText() const;
        bool IsHTMLMarkup() const;
        bool IsMacro() const;
        bool IsMarkup() const;
        // The number of list characters that begin the text; 0 when lists are off.
        int ListLevel(const HTMLMarkup* markup);
        // Puts a later list paragraph into the list this paragraph heads.
        void AddList(Paragraph& p, HTMLMarkup* markup);
        long EndOfList() const;
        void ListMarkup(HTMLMarkup* markup);
        bool ParagraphMarkup(HTMLMarkup* markup, int index);
        // Records the paragraph's markup; true for a prose paragraph, which takes an index.
        bool Add(HTMLMarkup* markup, int index);

        long Start() const { return mStart; }
        long End() const { return mEnd; }
        int Kind() const { return mKind; }
        const std::u16string& Text() const { return mText; }

    private:
        long mStart;
        long mEnd;
        std::u16string mText;
        char mListCharacter = '*';
        int mKind;
        int mLevel = -1;
        std::vector<Paragraph> mItems;
        std::vector<Paragraph> mNested;
    };

    // Lists nest no deeper than this; deeper list lines join the list at this depth.
    static constexpr int kListDepthLimit = 64;

    // limit 0 converts the whole text. The page note is the note whose page the HTML is for.
    HTMLMarkup(const Node* note, const Node* pageNote, const ExportTemplate* tmpl, long limit);
    HTMLMarkup(const HTMLMarkup&) = delete;
    HTMLMarkup& operator=(const HTMLMarkup&) = delete;
    virtual ~HTMLMarkup();

    virtual std::string ToString();
    virtual const Node* GetNode() const { return mNote; }

    // Recording tags. Add puts an opening tag after, a closing tag before, what is recorded
    // at its position; Insert hugs the text; Enclose wraps everything recorded before.
    virtual void Add(const std::string& text, long position, bool open, bool flag = false);
    virtual void Add(const Tag& tag, bool flag = false);
    virtual void Enclose(const Tag& open, const Tag& close);
    virtual void Insert(const Tag& open, const Tag& close);

    virtual bool ListsAreEnabled() const;
    virtual bool IsProse() const;
    virtual long ConstantTextSize(long start, long end) const;
    virtual bool IsExported(const Node* note) const;
    virtual void AddList(long start, long end, char listCharacter);
    virtual void AddListItem(long start, long end, int level);
    virtual void AddParagraphMarkup(const Paragraph& paragraph, int index);

    virtual std::string LinkTitleAttribute(const std::string& value) const;
    virtual std::string LinkTargetAttribute(const std::string& value) const;
    virtual std::string LinkClassAttribute(const std::string& value) const;
    // « name="value" », the value escaped for a double-quoted attribute; empty for no value.
    virtual std::string LinkAttribute(const std::string& name, const std::string& value) const;

    long Limit() const { return mLimit; }
    const std::u16string& Text() const { return mText; }

    // Plain text safe for HTML: "<" and ">" escaped when quoteAll or inside a code element,
    // "&" escaped unless it begins an entity or keepAmpersands, and every character from 127
    // up as one numeric reference of its code point.
    static std::string EntityFilter(const std::string& text, bool keepAmpersands, bool quoteAll);
    static std::string EncodeQuotes(const std::string& text);
    // A name or value written as text: EntityFilter's encoding with every "<", ">" and "&"
    // encoded too, whatever markup it seems to hold.
    static std::string TextFilter(const std::string& text);
    // Every "&", also one that begins an entity.
    static std::string EncodeAmpersands(const std::string& text);
    // One character: a code point, or a UTF-16 code unit (a lone surrogate as U+FFFD).
    static void AsEntity(std::ostream& out, long c);
    // Whether the "&" at first begins an entity: letters, digits and "#" up to a ";".
    static bool IsEntity(std::string::const_iterator first, std::string::const_iterator last);
    // A value for a double-quoted attribute: "&" that begins no entity, '"', "<" and ">" as
    // references; a byte that begins no character and a control as U+FFFD; everything else
    // as it stands.
    static std::string AttributeValue(const std::string& value);
    // UTF-16 units as UTF-8; a lone surrogate becomes U+FFFD.
    static std::string UTF8(const std::u16string& text, long start, long end);

protected:
    virtual void Init();
    virtual std::vector<Paragraph> FindParagraphs() const;
    virtual std::vector<Paragraph> AssembleParagraphs(const std::vector<Paragraph>& paragraphs);
    virtual void AddParagraphs();
    virtual void AddImages();
    virtual void AddStyleMarkup(const std::string& start, const std::string& end, int bit);
    virtual void AddStyleMarkup(const std::string& start, const std::string& end,
                                const std::vector<class TextSpan>& spans);
    virtual void AddTextLinks();
    virtual void AddWebLinks();
    virtual void ExportImageFile(const std::string&, const Node*, int) {}
    virtual std::u16string::const_iterator EatWhitespace(std::u16string::const_iterator at,
                                                         std::u16string::const_iterator end) const;

private:
    void Record(const Tag& tag, bool front, bool leading);
    void AddAnchor(const std::string& opening, long start, long end, bool touching);

    const Node* mNote;
    const Node* mPageNote;
    const ExportTemplate* mTemplate;
    long mLimit;
    std::u16string mText;
    // The content's style runs, in order.
    std::vector<ScrpSTElement> mRuns;
    std::set<long> mPositions;
    std::map<long, std::deque<Tag>> mLeading;
    std::map<long, std::deque<Tag>> mTrailing;
    std::vector<std::unique_ptr<LinkCluster>> mClusters;
};
