// A whole HTML export of N notes (about 80 words each, three levels, three attributes of the
// user's own) through a template file of ^title^, ^text^, ^get^, ^if^, ^include^,
// ^ancestors^, ^url(parent)^ and ^childlinks^, at N = 1,000 and 10,000, into an empty folder:
// - HTMLExport/N: the export as the command runs it once the folder is chosen;
// - PlainWrites/N: the same bytes to the same paths with plain file writes, folders made and
//   one flush at the end, as the export does: the export should take at most 3 times as long;
// - UnchangedExport/N: the export again over a site that holds every page already.
// - ChildrenInclusion/N: one page holding its N children through ^children^, each child
//   rendered through the template note it names: the template is parsed once, not N times.
// Time per note (items_per_second) should stay within 1.2 times from 1,000 to 10,000 notes.

#include "app/Prefs.h"
#include "export/ExportFileManager.h"
#include "export/ExportTemplate.h"
#include "export/HTMLExporter.h"
#include "foundation/Change.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Props.h"
#include "note_text.h"
#include "toolbox/sys/SafeSave.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Workspace {
    std::string root;
    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "qfbench.XXXXXX").string();
        root = ::mkdtemp(pattern.data()) ? pattern : std::string();
        fs::create_directories(root + "/templates");
        std::ofstream(root + "/templates/page.html")
            << "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
               "<title>^title^</title>\n</head>\n<body>\n<nav>^ancestors^</nav>\n"
               "<p><a href=\"^url(parent)^\">Up</a></p>\n<h1>^title^</h1>\n"
               "<p class=\"status\">^get(Status)^</p>\n"
               "^if(Done)^<p>Done.</p>^else^<p>Open.</p>^endif^\n^text^\n"
               "^childlinks^\n^include(this,part.html)^\n</body>\n</html>\n";
        std::ofstream(root + "/templates/part.html") << "<footer>Score ^get(Score)^</footer>";
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    std::string Site() const { return root + "/site"; }
};

// N notes in three levels: tops of 9 children of 10 grandchildren each.
struct Document {
    Larch larch{nullptr};
    explicit Document(int notes, const Workspace& place) {
        Props* props = larch.Attributes();
        props->CreateBasicAttribute("Status", "User", true, Attribute::kStringType);
        props->CreateBasicAttribute("Score", "User", true, Attribute::kNumberType);
        props->CreateBasicAttribute("Done", "User", true, Attribute::kBooleanType);
        Prefs::Get()->SetExportTemplate(
            SFile(FSSpec::FromPath(place.root + "/templates/page.html")));
        std::mt19937 random(7);
        int made = 0;
        auto make = [&](Node* parent) {
            CNode* n = CNode::Create(("Note " + std::to_string(made)).c_str(), parent,
                                     parent->YoungestSon(), 0, 0, true);
            n->SetText(bench::NoteText(random));
            n->Set("Status", made % 3 ? "draft" : "final");
            n->SetLong("Score", made % 100);
            n->SetBoolean("Done", made % 2 == 0);
            ++made;
            return n;
        };
        while (made < notes) {
            Node* top = make(larch.Root());
            for (int i = 0; i < 9 && made < notes; ++i) {
                Node* child = make(top);
                for (int j = 0; j < 10 && made < notes; ++j)
                    make(child);
            }
        }
    }
    void Export(const std::string& site) {
        HTMLExporter exporter(&larch);
        exporter.SetExportFolder(SFile(FSSpec::FromPath(site)));
        exporter.LoadTemplate();
        exporter.DoExport();
        exporter.Cleanup();
    }
};

void Fresh(const std::string& site) {
    fs::remove_all(site);
    fs::create_directories(site);
}

void HTMLExport(benchmark::State& state) {
    Workspace place;
    Document document(int(state.range(0)), place);
    for (auto _ : state) {
        state.PauseTiming();
        Fresh(place.Site());
        state.ResumeTiming();
        document.Export(place.Site());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void PlainWrites(benchmark::State& state) {
    Workspace place;
    Document document(int(state.range(0)), place);
    Fresh(place.Site());
    document.Export(place.Site());
    // What the export wrote, to write it again by hand.
    std::vector<std::pair<std::string, std::string>> pages;
    for (const auto& entry : fs::recursive_directory_iterator(place.Site()))
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            pages.emplace_back(entry.path().string(),
                               std::string(std::istreambuf_iterator<char>(in), {}));
        }
    for (auto _ : state) {
        state.PauseTiming();
        Fresh(place.Site());
        state.ResumeTiming();
        for (const auto& [path, bytes] : pages) {
            fs::create_directories(fs::path(path).parent_path());
            std::ofstream(path, std::ios::binary)
                .write(bytes.data(), std::streamsize(bytes.size()));
        }
        toolbox::SafeSave::FlushVolume(place.Site());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void UnchangedExport(benchmark::State& state) {
    Workspace place;
    Document document(int(state.range(0)), place);
    Fresh(place.Site());
    document.Export(place.Site());
    for (auto _ : state)
        document.Export(place.Site());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void ChildrenInclusion(benchmark::State& state) {
    Larch larch{nullptr};
    larch.Attributes()->CreateBasicAttribute("Score", "User", true, Attribute::kNumberType);
    Node* parent = CNode::Create("Parent", larch.Root(), nullptr, 0, 0, true);
    Node* item = CNode::Create("item", larch.Root(), parent, 0, 0, true);
    item->SetBoolean("IsTemplate", true);
    item->SetBoolean("HTMLDontExport", true);
    item->SetText("<li>^title^ ^get(Score)^ ^if(^childlinks^)^more^endif^</li>");
    {
        StChanges batch(&larch);
        for (long i = 0; i < state.range(0); ++i) {
            Node* child = CNode::Create(("Child " + std::to_string(i)).c_str(), parent,
                                        parent->YoungestSon(), 0, 0, true);
            child->SetLong("Score", i % 100);
            child->Set("HTMLExportTemplate", "/item");
        }
    }
    HTMLExporter exporter(&larch);
    for (auto _ : state) {
        exporter.IsExporting(parent);
        ExportTemplate page("<ul>^children^</ul>", &exporter, nullptr);
        std::ostringstream out;
        page.Export(out, parent, parent, nullptr);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(HTMLExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainWrites)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(UnchangedExport)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChildrenInclusion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
