#pragma once
// A small site for the codes that point at other pages, rendered with a real HTML exporter
// (no file is written):
//   A              children A1, A2; its prototype gives the list markup <ol><li class="p">
//     A1           links: nextStep to A2 (title, target, class), untitled to B, a web link
//                  to B, a text link to A, a prototype link to Quotes
//     A2           links: next and back to A1
//   B              link: next to A1
//     Kept         kept out of the export
//       Inner
//   Quotes
//     Q1
//   A              an alias of A
//   item           template note "[^title^]"
//   List Proto     prototype, kept out of the export

#include "export/ExportTemplate.h"
#include "export/HTMLExporter.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "support/ConcreteFixture.h"
#include "support/TempFolder.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <string>

struct NavigationTest : ConcreteTest {
    CNode* a = Make("A");
    CNode* a1 = Make("A1", a);
    CNode* a2 = Make("A2", a);
    CNode* b = Make("B");
    CNode* kept = Make("Kept", b);
    CNode* inner = Make("Inner", kept);
    CNode* quotes = Make("Quotes");
    CNode* q1 = Make("Q1", quotes);
    AliasNode* alias = AliasNode::CreateFor(a, root, quotes, 0, 0, true);
    CNode* item = Make("item");
    CNode* proto = Make("List Proto");
    Link* onward = nullptr;
    Link* web = nullptr;

    NavigationTest() {
        kept->SetBoolean("HTMLDontExport", true);
        for (CNode* hidden : {item, proto})
            hidden->SetBoolean("HTMLDontExport", true);
        item->SetBoolean("IsTemplate", true);
        item->SetText("[^title^]");
        proto->SetBoolean("IsPrototype", true);
        proto->Set("HTMLListStart", "<ol>");
        proto->Set("HTMLListItemStart", "<li class=\"p\">");
        proto->Set("HTMLListItemEnd", "</li>");
        proto->Set("HTMLListEnd", "</ol>");
        a->SetPrototype(proto, false);
        a->SetBoolean("HTMLDontExport", false);
        a1->SetText("See A here.");

        LinkRecord r = Record(a1, a2, "nextStep");
        r.mCSSClass = "nav";
        onward = larch.CreateLink(r);
        onward->SetTitle("Onward");
        onward->SetTarget("_top");
        larch.CreateLink(Record(a1, b, ""));
        r = Record(a1, b, "");
        r.mURL = "http://example.com/?a=1&b=2";
        web = larch.CreateLink(r);
        r = Record(a1, a, "mention");
        r.mSourceStart = 4;
        r.mSourceLength = 1;
        larch.CreateLink(r);
        larch.CreateLink(Record(a1, quotes, "prototype"));
        larch.CreateLink(Record(a2, a1, "next"));
        larch.CreateLink(Record(a2, a1, "back"));
        larch.CreateLink(Record(b, a1, "next"));
    }

    static LinkRecord Record(Node* from, Node* to, const char* type) {
        LinkRecord r;
        r.mSource = from;
        r.mDest = to;
        r.mName = type;
        return r;
    }

    // The template text rendered as the page of the note.
    std::string Page(const std::string& text, const Node* note) {
        exporter.IsExporting(note);
        ExportTemplate tmpl(text, &exporter, nullptr);
        std::ostringstream out;
        tmpl.Export(out, note, note, nullptr);
        exporter.IsExporting(nullptr);
        return out.str();
    }

    // Whether tidy finds no error in the page.
    static bool PassesTidy(const std::string& page) {
        testsupport::TempFolder place;
        const std::string file = place / "page.html";
        testsupport::WriteFile(file, page);
        const std::string command = "tidy -errors -quiet '" + file + "' 2>/dev/null";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) && WEXITSTATUS(status) < 2;
    }

    HTMLExporter exporter{&larch};
};
