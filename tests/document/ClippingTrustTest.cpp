// Notes copied from a document and pasted into another carry their code only with the user's
// word when the source is not trusted: the clipping's seal, the question, and what a refusal
// leaves out; and what a paste does to the target's stamps, colours and link types.

#include "document/ClippingTrust.h"
#include "document/Colors.h"
#include "document/DocumentTrust.h"
#include "document/HypertextDoc.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "document/LinkTypes.h"
#include "document/RuleManager.h"
#include "document/Stamp.h"
#include "foundation/SFile.h"
#include "hypertext/Larch.h"
#include "hypertext/LarchAttributeTable.h"
#include "hypertext/SelectionPolicy.h"
#include "language/Agent.h"
#include "model/Adornment.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkRecord.h"
#include "model/LinkStyle.h"
#include "model/Node.h"
#include "model/NodeVector.h"
#include "platform/Clipboard.h"
#include "platform/PColor.h"
#include "support/DocumentFromElsewhere.h"
#include "support/Resources.h"
#include "support/TempFolder.h"
#include "toolbox/display/HeadlessDisplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::Exists;
using toolbox::DialogAnswer;
using toolbox::HeadlessDisplay;

// A document with its model and a rule manager, as the application's documents have one.
struct Side {
    struct Doc : HypertextDoc {
        std::unique_ptr<RuleManager> rules = std::make_unique<RuleManager>(this);
        Doc() : HypertextDoc(nullptr) {}
        RuleManager* Rules() const override { return rules.get(); }
    } doc;
    Larch larch{&doc};
    Node* root = larch.Root();
};

struct ClippingTrustTest : ::testing::Test {
    testsupport::StFakeHome home;
    std::string marker = home.Root() / "ran";
    std::string command = "runCommand(\"touch '" + marker + "'\")";
    std::unique_ptr<Side> from;
    std::unique_ptr<Side> into;
    // Every attribute of the table whose value would be run.
    std::vector<std::string> code;

    void SetUp() override {
        LoadApplicationResourcesForTests();
        HeadlessDisplay::Get().Reset();
        const Larch table(nullptr);
        for (std::size_t i = 0; i < LarchAttributeTable::kRowCount; ++i) {
            const char* name = LarchAttributeTable::kRows[i].name;
            const Attribute* attribute = table.GetAttribute(name);
            if (attribute != nullptr && attribute->HoldsCode() && attribute->IsEditable())
                code.push_back(name);
        }
        ASSERT_GE(code.size(), 6u);
        Fresh();
    }
    void TearDown() override { HeadlessDisplay::Get().Reset(); }

    // Two new documents, the source holding a note with every kind of code, an agent and a
    // smart adornment with theirs, and a link between two of them, all selected. A source from
    // elsewhere has refused its own code already, so that only a paste asks.
    void Fresh(bool trustedSource = true) {
        into.reset();
        from.reset();
        HeadlessDisplay::Get().Reset();
        std::filesystem::remove(marker);
        from = std::make_unique<Side>();
        into = std::make_unique<Side>();
        Side& source = *from;
        if (!trustedSource) {
            ASSERT_TRUE(testsupport::FromElsewhere(source.doc, home.Root() / "elsewhere.qfn"));
        }
        Node* note = CNode::Create("coded", source.root, nullptr, 0, 0, true);
        note->SetText("its text");
        note->Set("Badge", std::string("star"));
        note->Set("Color", std::string("red"));
        for (const std::string& name : code)
            note->Set(name, Value(name));
        // A plain value that holds a command line is code too.
        note->Set("Email", command);
        Node* agent = Agent::Create("watcher", source.root, note, 0, 0, true);
        agent->Set("AgentQuery", "`touch '" + marker + "'`");
        agent->Set("AgentAction", "$Badge=" + command);
        Node* smart = Adornment::Create(source.root, agent, 4, 4, true);
        smart->SetName("smart");
        smart->Set("AgentQuery", "$Badge==" + command);
        LinkRecord link;
        link.mSource = note;
        link.mDest = agent;
        link.mName = "watched by";
        source.larch.CreateLink(link);
        for (Node* n : {note, agent, smart})
            source.larch.Selection()->SetSelection(n, true);
        // Whatever ran in a trusted source while it was made.
        std::filesystem::remove(marker);
    }

    std::string Value(const std::string& attribute) const {
        return attribute == "AgentQuery" || attribute.find("Command") != std::string::npos
                   ? "`touch '" + marker + "'`"
                   : "$Badge=" + command;
    }
    static int Questions(const std::string& naming = std::string()) {
        int asked = 0;
        for (const auto& shown : HeadlessDisplay::Get().Shown())
            if (shown.id == DocumentTrust::kQuestion) {
                ++asked;
                if (!naming.empty() && !shown.texts.empty()) {
                    EXPECT_NE(shown.texts[0].find(naming), std::string::npos) << shown.texts[0];
                }
            }
        return asked;
    }
    // The program's own Copy in the source, then its Paste at the top of the target.
    void CopyAndPaste() {
        from->larch.Copy();
        into->larch.DoPaste(into->root, into->root->YoungestSon());
    }
    Node* Pasted(const std::string& name) const { return into->larch.FindNodeNamed(name); }
    // What the target runs on its own: a rule pass, an agent pass, names as the map shows them.
    void RunTarget() {
        into->doc.Rules()->RunAll();
        if (Node* agent = Pasted("watcher")) {
            NodeVector unused;
            static_cast<Agent*>(agent)->Do(unused, true);
        }
        if (Node* note = Pasted("coded"))
            note->DisplayName();
    }
    // Whether the pasted notes hold the code they were copied with.
    void ExpectCode(bool held) const {
        Node* note = Pasted("coded");
        Node* agent = Pasted("watcher");
        Node* smart = Pasted("smart");
        ASSERT_NE(note, nullptr);
        ASSERT_NE(agent, nullptr);
        ASSERT_NE(smart, nullptr);
        for (const std::string& name : code) {
            EXPECT_EQ(note->GetString(name) == Value(name), held)
                << name << ": " << note->GetString(name);
        }
        EXPECT_EQ(note->GetString("Email") == command, held);
        EXPECT_EQ(agent->HasImmediate(agent->GetAttribute("AgentQuery")), held);
        EXPECT_EQ(agent->HasImmediate(agent->GetAttribute("AgentAction")), held);
        EXPECT_EQ(smart->HasImmediate(smart->GetAttribute("AgentQuery")), held);
        // Names, text, links and plain values come along either way.
        EXPECT_EQ(note->GetText(), "its text");
        EXPECT_EQ(note->GetString("Badge"), "star");
        EXPECT_EQ(note->GetString("Color"), "red");
        ASSERT_EQ(note->OutboundLinks().size(), 1u);
        EXPECT_EQ(note->OutboundLinks()[0]->Dest(), agent);
    }
    // How many values a refused paste leaves out: each code value, the plain value with a
    // command line, and the agent's and the adornment's.
    int CodeValues() const { return int(code.size()) + 4; }
};

} // namespace

TEST_F(ClippingTrustTest, ACopyFromAnUntrustedDocumentAsksOnceBeforeItsCodeComesIn) {
    const struct {
        const char* what;
        std::optional<DialogAnswer> answer;
        bool trusted;
    } cases[] = {
        {"Don't Run", DialogAnswer::PressCancel(), false},
        {"no answer", std::nullopt, false},
        {"Trust", DialogAnswer::PressOK(), true},
    };
    for (const auto& c : cases) {
        Fresh(false);
        if (c.answer)
            HeadlessDisplay::Get().QueueAnswer(*c.answer);
        CopyAndPaste();
        EXPECT_EQ(Questions("elsewhere.qfn"), 1) << c.what;
        ExpectCode(c.trusted);
        RunTarget();
        EXPECT_EQ(Exists(marker), c.trusted) << c.what;
        EXPECT_EQ(Questions(), 1) << c.what << ": the target is trusted";
    }
}

TEST_F(ClippingTrustTest, ATrustedSourceOrAnUntrustedTargetPastesAsBefore) {
    // From a trusted document: no question, and the code runs in the target.
    CopyAndPaste();
    EXPECT_EQ(Questions(), 0);
    ExpectCode(true);
    RunTarget();
    EXPECT_TRUE(Exists(marker));

    // Into a document from elsewhere: its own question covers what it runs (refused here).
    Fresh(false);
    ASSERT_TRUE(testsupport::FromElsewhere(into->doc, home.Root() / "target.qfn"));
    CopyAndPaste();
    ExpectCode(true);
    RunTarget();
    EXPECT_EQ(Questions(), 0);
    EXPECT_FALSE(Exists(marker));
}

TEST_F(ClippingTrustTest, TheClipboardCarriesTheSealOnlyForATrustedSourceInThisRun) {
    Clipboard clipboard;
    from->larch.Copy();
    const std::string sealed = clipboard.GetString(from->larch.ScrapFlavor());
    const std::string seal =
        std::string(ClippingTrust::kSealKey) + "=\"" + ClippingTrust::Seal() + "\"";
    EXPECT_NE(sealed.find(seal), std::string::npos);
    Fresh(false);
    from->larch.Copy();
    const std::string unsealed = clipboard.GetString(from->larch.ScrapFlavor());
    EXPECT_EQ(unsealed.find(std::string(ClippingTrust::kSealKey) + "="), std::string::npos);
    EXPECT_NE(unsealed.find(std::string(ClippingTrust::kSourceKey) + "=\"elsewhere.qfn\""),
              std::string::npos);

    // What the reader makes of each: only this run's seal counts; a clipping without one, from
    // another program or an earlier build, comes from elsewhere.
    std::string forged = sealed;
    forged.replace(forged.find(ClippingTrust::Seal()), 64, std::string(64, '0'));
    std::string older = sealed;
    older.erase(older.find(" " + seal), seal.size() + 1);
    const struct {
        const char* what;
        std::string clipping;
        bool trusted;
    } cases[] = {
        {"sealed", sealed, true},
        {"from elsewhere", unsealed, false},
        {"a forged seal", forged, false},
        {"an earlier build's", older, false},
    };
    for (const auto& c : cases) {
        Fresh();
        LarchReader reader(into->root, nullptr, false);
        ASSERT_TRUE(reader.Parse(c.clipping)) << c.what;
        EXPECT_EQ(reader.SourceTrusted(), c.trusted) << c.what;
        EXPECT_EQ(Questions(), c.trusted ? 0 : 1) << c.what;
        // Unanswered: left out, and counted.
        EXPECT_EQ(reader.LeftOut(), c.trusted ? 0 : CodeValues()) << c.what;
        ExpectCode(c.trusted);
    }
}

TEST_F(ClippingTrustTest, AClippingFromElsewhereSetsNoDefaultStampMacroOrPreferenceUnasked) {
    into->larch.GetAttribute("Rule")->SetDefault("$Badge=\"own\"");
    into->larch.SetMacro("mine", "$Color=\"blue\"");
    std::string quoted = command;
    for (std::size_t at; (at = quoted.find('"')) != std::string::npos;)
        quoted.replace(at, 1, "&quot;");
    const std::string clipping =
        "<quillfern version=\"2\" revision=\"8\">"
        "<attrib Name=\"Rule\" default=\"$Badge=" +
        quoted +
        "\"/>"
        "<attrib Name=\"Mine\" type=\"7\" default=\"$Color=&quot;red&quot;\"/>"
        "<attrib Name=\"Plain\" type=\"0\" default=\"kept\"/>"
        "<menu kind=\"stamps\"><stamp name=\"s\">$Badge=" +
        command +
        "</stamp></menu>"
        "<item><attribute name=\"Name\">plain</attribute></item>"
        "<macros><macro name=\"mine\">$Color=\"red\"</macro></macros>"
        "<preferences><pref name=\"HTMLExportCommand\">x</pref></preferences>"
        "</quillfern>";
    LarchReader reader(into->root, nullptr, false);
    ASSERT_TRUE(reader.Parse(clipping));
    EXPECT_EQ(Questions(ClippingTrust::kElsewhere), 1);
    EXPECT_EQ(reader.LeftOut(), 5);
    EXPECT_EQ(into->larch.GetAttribute("Rule")->GetDefaultValueAsString(), "$Badge=\"own\"");
    EXPECT_EQ(into->larch.GetAttribute("Plain")->GetDefaultValueAsString(), "kept");
    EXPECT_EQ(into->larch.GetMacro("mine"), "$Color=\"blue\"");
    EXPECT_NE(into->larch.FindNodeNamed("plain"), nullptr);
}

namespace {

// A clipping that carries the source document's stamps, colours and link types, as the
// document's own text does (the program's Copy writes none of them): the program's clipping
// of the selection with the sections of the source's document text before its notes.
std::string ClippingWithSections(const Larch& source) {
    std::ostringstream whole, clip;
    LarchWriter(&source).Write(whole);
    LarchWriter(&source).ToClip(clip, source.Selection()->GetSelectedCells());
    const std::string text = whole.str();
    std::string sections;
    for (const auto& [open, close] : {std::pair<std::string, std::string>{"<colors", "</colors>"},
                                      {"<menu", "</menu>"},
                                      {"<linkTypes", "</linkTypes>"}}) {
        const std::size_t from = text.find(open);
        const std::size_t to = text.find(close, from);
        if (from != std::string::npos && to != std::string::npos)
            sections += text.substr(from, to + close.size() - from) + "\n";
    }
    std::string result = clip.str();
    const std::size_t notes = result.find("<item");
    if (notes != std::string::npos)
        result.insert(notes, sections);
    return result;
}

} // namespace

// The stamps, colours and link types a clipping carries join the target's: those it lacks by
// name are added, its own stay as they were. A document read in whole takes the file's.
TEST_F(ClippingTrustTest, APasteKeepsTheTargetsStampsColoursAndLinkTypes) {
    using Set = void (*)(Larch&, const std::string& name, const std::string& value);
    using Get = std::optional<std::string> (*)(Larch&, const std::string& name);
    const struct {
        const char* section;
        Set set;
        Get get;
        bool documentKeepsOwn; // whether a whole-document read leaves the model's own
    } sections[] = {
        {"stamps",
         [](Larch& m, const std::string& name, const std::string& value) {
             m.GetStamps()->emplace_back(name, "$Color=\"" + value + "\"");
         },
         [](Larch& m, const std::string& name) -> std::optional<std::string> {
             for (const Stamp& stamp : *m.GetStamps())
                 if (stamp.GetName() == name)
                     return stamp.GetAction().substr(8, 7);
             return std::nullopt;
         },
         false},
        {"colours",
         [](Larch& m, const std::string& name, const std::string& value) {
             m.GetColorTable()->Add(name, PColor(value));
         },
         [](Larch& m, const std::string& name) -> std::optional<std::string> {
             if (!m.GetColorTable()->Has(name))
                 return std::nullopt;
             return PColor::ToString(m.GetColorTable()->Get(name).GetRGBColor());
         },
         true},
        {"link types",
         [](Larch& m, const std::string& name, const std::string& value) {
             m.GetLinkTypes()->Add(name, value, RGBColor{0, 0, 0}, "black", true, true,
                                   LinkStyle());
         },
         [](Larch& m, const std::string& name) -> std::optional<std::string> {
             if (!m.GetLinkTypes()->Has(name))
                 return std::nullopt;
             return m.GetLinkTypes()->GetLabel(name);
         },
         false},
    };
    const std::string mine = "#112233", theirs = "#445566", others = "#778899";
    for (const auto& s : sections) {
        for (const bool sourceHas : {false, true}) {
            SCOPED_TRACE(std::string(s.section) + (sourceHas ? ", the source's own" : ", none"));
            Fresh();
            s.set(into->larch, "mine", mine);
            s.set(into->larch, "both", mine);
            if (sourceHas) {
                s.set(from->larch, "theirs", theirs);
                s.set(from->larch, "both", others);
            }
            const std::string text = ClippingWithSections(from->larch);
            ASSERT_NE(text.find("kind=\"stamps\""), std::string::npos) << text;
            {
                Clipboard clipboard;
                clipboard.Clear();
                clipboard.Add(from->larch.ScrapFlavor(), text);
            }
            into->larch.DoPaste(into->root, into->root->YoungestSon());
            ASSERT_NE(Pasted("coded"), nullptr);
            EXPECT_EQ(Questions(), 0) << "a clipping of a trusted document";
            EXPECT_EQ(s.get(into->larch, "mine"), mine);
            EXPECT_EQ(s.get(into->larch, "both"), mine);
            EXPECT_EQ(s.get(into->larch, "theirs"),
                      sourceHas ? std::optional<std::string>(theirs) : std::nullopt);

            // The same text read as a whole document into a model with entries of its own.
            Side whole;
            s.set(whole.larch, "mine", mine);
            s.set(whole.larch, "both", mine);
            ASSERT_TRUE(LarchReader(whole.root, nullptr, true).Parse(text));
            EXPECT_EQ(s.get(whole.larch, "mine").has_value(), s.documentKeepsOwn);
            EXPECT_EQ(s.get(whole.larch, "theirs"),
                      sourceHas ? std::optional<std::string>(theirs) : std::nullopt);
            if (sourceHas) {
                EXPECT_EQ(s.get(whole.larch, "both"), others);
            }
        }
    }
}
