// Exploding a note's text: the walk over a recorded text display, then the whole explosion
// through hidden note text windows on a real document, its dialog, the names of the pieces
// and the user's clipboard.

#include "TextSpaceFixture.h"

#include "model/Content.h"
#include "support/NullTextDisplay.h"
#include "text/Chunker.h"
#include "text/Exploder.h"
#include "toolbox/display/Pasteboard.h"
#include "views/CommandPolicy.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using testsupport::TextSpaceTest;

// A shown ASCII text whose selection the walk moves; words end at white space, as the
// engine's word boundaries do for such text. It records every selection it was given.
struct RecordingDisplay : testsupport::NullTextDisplay {
    std::string text;
    long start = 0, end = 0;
    std::vector<std::pair<long, long>> selections;
    mutable int textReads = 0;

    explicit RecordingDisplay(std::string t) : text(std::move(t)) {}
    std::string Text() const override {
        ++textReads;
        return text;
    }
    long GetTextLength() const override { return long(text.size()); }
    TextSpan GetSelection() const override { return TextSpan(start, (unsigned long)(end - start)); }
    void Select(const TextSpan& span) override {
        start = std::min<long>(span.Start(), long(text.size()));
        end = std::min<long>(span.End(), long(text.size()));
        selections.emplace_back(start, end);
    }
    // Option-Shift-Right: past any white space, then to the end of the word.
    void ExpandSelectionToWordBoundary() override {
        const auto space = [&](long i) { return std::isspace((unsigned char)text[i]) != 0; };
        while (end < long(text.size()) && space(end))
            ++end;
        while (end < long(text.size()) && !space(end))
            ++end;
    }
    long DoFind(const char* what, long from) const override {
        const std::size_t at = text.find(what, std::size_t(from));
        return at == std::string::npos ? -1 : long(at);
    }
    std::string Selected() const {
        return text.substr(std::size_t(start), std::size_t(end - start));
    }
};

// The pieces a walk selects, as the explosion takes them.
std::vector<std::string> Walk(RecordingDisplay& display, const std::string& target, bool skip,
                              long size) {
    Exploder::Chunker chunker(&display);
    chunker.TargetString(target);
    chunker.SkipDelimiter(skip);
    chunker.ChunkSize(size);
    std::vector<std::string> pieces;
    while (chunker.Start() < chunker.Last()) {
        chunker.Next();
        if (chunker.End() == chunker.Start()) {
            chunker.Bump();
            continue;
        }
        if (!chunker.IsWhiteSpace())
            pieces.push_back(display.Selected());
        chunker.Advance();
    }
    return pieces;
}

using Pieces = std::vector<std::string>;

TEST(ExplodeWalk, CutsAtDelimitersOrIntoWholeWordsOfAboutTheSize) {
    const struct {
        const char* text;
        const char* target;
        bool skip;
        long size;
        Pieces pieces;
    } cases[] = {
        {"One. Two. Three.", ".", true, 0, {"One", " Two", " Three"}},
        {"One. Two. Three.", ".", false, 0, {"One.", " Two.", " Three."}},
        // A delimiter that does not occur leaves the rest as one piece.
        {"a,b;c", ",", true, 0, {"a", "b;c"}},
        // Trailing white space makes no piece; white space in the middle does.
        {"a, ,b,   ", ",", true, 0, {"a", " ", "b"}},
        // Two delimiters together leave an empty piece, which is passed over.
        {"a,,b", ",", true, 0, {"a", "b"}},
        // Fixed pieces of about ten characters end on a word; the space after is in none.
        {"alpha beta gamma delta epsilon", "", false, 10, {"alpha beta", "gamma delta", "epsilon"}},
        // A size below 2 is 500.
        {"short text", "", false, 1, {"short text"}},
    };
    for (const auto& c : cases) {
        RecordingDisplay display(c.text);
        EXPECT_EQ(Walk(display, c.target, c.skip, c.size), c.pieces) << c.text;
    }
    // The whole text is read once, not again for each piece.
    RecordingDisplay display("a b c d e f g h i j k l m n o p");
    Walk(display, " ", true, 0);
    EXPECT_EQ(display.textReads, 1);
    Exploder::Chunker fixed(&display);
    fixed.ChunkSize(0);
    fixed.GetFixedChunk();
    EXPECT_EQ(fixed.ChunkSize(), 500);
}

TEST(ExplodeWalk, SpecialCharactersOfTheDelimiterField) {
    const Exploder exploder;
    const struct {
        const char* typed;
        const char* delimiter;
    } cases[] = {{", ", ","},  {"\\t", "\t"},  {"\\n", "\r"},  {"\\r", "\r"}, {" a b ", "ab"},
                 {"\\x", "x"}, {"a\\", "a\\"}, {"\\\\", "\\"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(exploder.ProcessSpecialExplodeChars(c.typed), c.delimiter) << c.typed;
    const std::string dots = "Wait... more";
    EXPECT_EQ(exploder.HandleEllipsis(dots, 4), 6u);
    EXPECT_EQ(exploder.HandleEllipsis(dots, 0), 0u);
    EXPECT_EQ(exploder.HandleEllipsis(dots, std::string::npos), std::string::npos);
}

struct ExplodeTest : TextSpaceTest {
    std::vector<Node*> Children(const Node* note) {
        std::vector<Node*> out;
        for (Node* child = note->Son(); child; child = child->Brother())
            out.push_back(child);
        return out;
    }
    std::vector<std::string> Texts(const Node* note) {
        std::vector<std::string> out;
        for (Node* child : Children(note))
            out.push_back(child->GetText());
        return out;
    }
    std::vector<std::string> Names(const Node* note) {
        std::vector<std::string> out;
        for (Node* child : Children(note))
            out.push_back(child->Name());
        return out;
    }
    toolbox::Pasteboard& Clipboard() { return *toolbox::HeadlessDisplay::Get().GetPasteboard(); }
};

TEST_F(ExplodeTest, ThePiecesBecomeChildrenOfACopyInsideTheNote) {
    Node* note = Note("Story", "One. Two. Three.");
    note->Set("OnAdd", std::string("Color=\"red\""));
    TextSpace* shown = Open(note);
    Clipboard().Clear();
    Clipboard().PutItemFlavor(1, toolbox::Pasteboard::kUTF8TextType, "the user's own");
    Exploder exploder(shown);
    exploder.Do(note, 0, ".", true, 0, false);

    const std::vector<Node*> made = Children(note);
    ASSERT_EQ(made.size(), 1u);
    Node* container = made[0];
    EXPECT_EQ(container->Name(), "Exploded Text");
    EXPECT_EQ(container->GetText(), "");
    EXPECT_EQ(container->GetString("OnAdd"), "");
    EXPECT_EQ(note->GetText(), "One. Two. Three.");
    EXPECT_EQ(Texts(container), (std::vector<std::string>{"One", " Two", " Three"}));
    // Named by the first sentence: without an end, the whole piece, trimmed.
    EXPECT_EQ(Names(container), (std::vector<std::string>{"One", "Two", "Three"}));
    // The clipboard is the user's again.
    toolbox::Pasteboard::ItemID item = 0;
    ASSERT_EQ(Clipboard().ItemIdentifier(1, item), noErr);
    std::string held;
    ASSERT_EQ(Clipboard().ItemFlavorData(item, toolbox::Pasteboard::kUTF8TextType, held), noErr);
    EXPECT_EQ(held, "the user's own");
    // The hidden windows are gone; the shown one stays.
    int windows = 0;
    for (LWindow* w : LWindow::GetWindowList())
        windows += dynamic_cast<TextSpace*>(w) != nullptr;
    EXPECT_EQ(windows, 1);
}

TEST_F(ExplodeTest, NamesComeFromTheFirstSentenceTwoSentencesOrParagraph) {
    const struct {
        long mode;
        bool cut;
        const char* name;
        const char* text;
    } cases[] = {
        {0, false, "Wait...", "Wait... more text. End"},
        {0, true, "Wait...", "more text. End"},
        // Each dot ends a sentence here.
        {2, false, "Wait..", "Wait... more text. End"},
        {2, true, "Wait..", ". more text. End"},
        // No paragraph end: the whole text names it, and nothing is cut.
        {3, true, "Wait... more text. End", "Wait... more text. End"},
        {4, false, "untitled", "Wait... more text. End"},
    };
    Node* keep = Note("Shown");
    Open(keep);
    for (const auto& c : cases) {
        Node* note = Note("Named", "Wait... more text. End");
        Exploder exploder;
        exploder.Do(note, 0, "|", true, c.mode, c.cut);
        Node* piece = Children(Children(note).at(0)).at(0);
        EXPECT_EQ(piece->Name(), c.name) << c.mode << c.cut;
        EXPECT_EQ(piece->GetText(), c.text) << c.mode << c.cut;
    }
}

TEST_F(ExplodeTest, PiecesOfASizeLoseNothingButTheBlankBetweenThem) {
    const std::string texts[] = {
        "It rains. The sun shines, then it rains again; does it? Yes!",
        "Es regnet überall. 日本語の文。Κήπος, שלום! 🌧️ rains.",
    };
    Node* keep = Note("Shown");
    Open(keep);
    for (const std::string& text : texts) {
        for (const long size : {2L, 5L, 9L}) {
            SCOPED_TRACE(text + " in pieces of " + std::to_string(size));
            Node* note = Note("Story", text);
            Exploder exploder;
            exploder.Do(note, size, "", false, 0, false);
            const std::vector<std::string> pieces = Texts(Children(note).at(0));
            ASSERT_GT(pieces.size(), 1u);
            // Each piece begins where the one before it ended, or one blank after.
            std::size_t at = 0;
            for (const std::string& piece : pieces) {
                if (text.compare(at, piece.size(), piece) != 0 && at < text.size() &&
                    text[at] == ' ')
                    ++at;
                ASSERT_EQ(text.substr(at, piece.size()), piece) << "at " << at;
                at += piece.size();
            }
            EXPECT_EQ(at, text.size());
        }
    }
}

TEST_F(ExplodeTest, TheDialogChoosesHowTheTextIsCut) {
    auto& display = toolbox::HeadlessDisplay::Get();
    const Exploder exploder;
    long size = 500, mode = 0;
    std::string delimiter;
    bool skip = false, cut = false;
    // A typed delimiter, its white space dropped, with the skip box and naming by paragraph.
    display.QueueAnswer(toolbox::DialogAnswer()
                            .Click(Exploder::kTypedDelimiter)
                            .Type(Exploder::kDelimiterField, ", ")
                            .Check(Exploder::kSkipDelimiter, true)
                            .SetValue(Exploder::kNaming, 3)
                            .Check(Exploder::kCut, true)
                            .Press(msg_OK));
    ASSERT_TRUE(exploder.AskToExplode(size, delimiter, skip, mode, cut));
    EXPECT_EQ(delimiter, ",");
    EXPECT_TRUE(skip);
    EXPECT_EQ(size, 0);
    EXPECT_EQ(mode, 3);
    EXPECT_TRUE(cut);
    // Paragraphs and tabs skip their delimiter.
    display.QueueAnswer(toolbox::DialogAnswer().Click(Exploder::kParagraphs).Press(msg_OK));
    ASSERT_TRUE(exploder.AskToExplode(size, delimiter, skip, mode, cut));
    EXPECT_EQ(delimiter, "\r");
    display.QueueAnswer(toolbox::DialogAnswer().Click(Exploder::kTabs).Press(msg_OK));
    ASSERT_TRUE(exploder.AskToExplode(size, delimiter, skip, mode, cut));
    EXPECT_EQ(delimiter, "\t");
    EXPECT_TRUE(skip);
    // Fixed size: a number is read, anything else keeps the size.
    size = 500;
    display.QueueAnswer(toolbox::DialogAnswer()
                            .Click(Exploder::kFixedSize)
                            .Type(Exploder::kSizeField, "120")
                            .Press(msg_OK));
    ASSERT_TRUE(exploder.AskToExplode(size, delimiter, skip, mode, cut));
    EXPECT_EQ(size, 120);
    EXPECT_EQ(delimiter, "");
    display.QueueAnswer(toolbox::DialogAnswer()
                            .Click(Exploder::kFixedSize)
                            .Type(Exploder::kSizeField, "lots")
                            .Press(msg_OK));
    ASSERT_TRUE(exploder.AskToExplode(size, delimiter, skip, mode, cut));
    EXPECT_EQ(size, 120);
    display.QueueAnswer(toolbox::DialogAnswer::PressCancel());
    EXPECT_FALSE(exploder.AskToExplode(size, delimiter, skip, mode, cut));
}

TEST_F(ExplodeTest, TheCommandExplodesThroughTheRegisteredExploderButNeverTheRoot) {
    Node* note = Note("Commanded", "a b c d e f");
    TextSpace* shown = Open(note);
    auto& display = toolbox::HeadlessDisplay::Get();
    display.QueueAnswer(toolbox::DialogAnswer()
                            .Click(Exploder::kTypedDelimiter)
                            .Type(Exploder::kDelimiterField, "\\s")
                            .Press(msg_Cancel));
    shown->GetCommands()->Explode(note);
    EXPECT_EQ(note->Son(), nullptr);
    display.QueueAnswer(toolbox::DialogAnswer()
                            .Click(Exploder::kTypedDelimiter)
                            .Type(Exploder::kDelimiterField, "c")
                            .Check(Exploder::kSkipDelimiter, true)
                            .Press(msg_OK));
    shown->GetCommands()->Explode(note);
    ASSERT_NE(note->Son(), nullptr);
    EXPECT_EQ(Texts(note->Son()), (std::vector<std::string>{"a b ", " d e f"}));
    const std::size_t shownDialogs = display.Shown().size();
    shown->GetCommands()->Explode(document.Root());
    EXPECT_EQ(display.Shown().size(), shownDialogs);
}

} // namespace
