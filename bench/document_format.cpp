// Opening, saving, querying and building a generated document (a 10-way tree of notes, each
// with a name, 60 to 100 words of text, three values of user attributes and two links), each
// beside a bare counterpart measured in the same run:
//   open (the document's own reading of its file, then the built-in prototypes, as a
//     document opens) against a bare expat parse of the same bytes in memory, and against
//     the plainest (a start-element and a character handler, no encoding given); the peak
//     resident memory the open adds against the file's size; the heap each note holds after
//     the open, counted at the allocator;
//   the safe save to a file against one plain write of the same bytes with fsync, and the
//     processor time of the writer alone, its bytes dropped;
//   the query `$Status=="open" & Text(river)` over every note against a bare regular
//     expression loop over the same texts;
//   building the notes in one change batch against filling plain structs.
// Each runs at 10,000 and 100,000 notes and reports its growth between the two, which must
// stay near linear (at most 11 times). QF_BENCH_NOTES sets the larger size.

#include "generated_document.h"
#include "growth.h"
#include "interface_resources.h"

#include "document/LarchDoc.h"
#include "document/LarchReader.h"
#include "document/LarchWriter.h"
#include "foundation/Change.h"
#include "foundation/SFile.h"
#include "hypertext/BuiltInPrototypes.h"
#include "hypertext/Larch.h"
#include "language/AAValue.h"
#include "language/AgentActionExpressionParser.h"
#include "language/LogicalResult.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/LinkRecord.h"
#include "model/Props.h"

#include <benchmark/benchmark.h>
#include <boost/regex.hpp>
#include <expat.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using bench::Build;
using bench::Link;
using bench::MakeModel;
using bench::Plan;

const long kLarge =
    std::getenv("QF_BENCH_NOTES") ? std::atol(std::getenv("QF_BENCH_NOTES")) : 100000;

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Bytes of the heap in use, as the allocator counts them.
std::size_t HeapBytes() { return mallinfo2().uordblks; }

// A figure of the process's status in bytes: "VmRSS:" the resident set now, "VmHWM:" its
// peak since the last reset.
std::size_t StatusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0)
            return std::size_t(std::atol(line.c_str() + key.size())) * 1024;
    return 0;
}
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

// The times per pass of the work and of its bare counterpart, their ratio, and the growth of
// the work's time with the size.
void Report(benchmark::State& state, const std::string& work, const std::string& bare,
            double workSeconds, double bareSeconds) {
    const double runs = double(state.iterations());
    state.counters[work + "_ms"] = 1000 * workSeconds / runs;
    state.counters[bare + "_ms"] = 1000 * bareSeconds / runs;
    state.counters[work + "_to_" + bare] = workSeconds / bareSeconds;
    bench::ReportGrowth(state, work, state.range(0), workSeconds / runs);
}

std::string Written(const Hypertext& model) {
    std::ostringstream out;
    LarchWriter(&model).Write(out);
    return out.str();
}

// The document's text at one size; one size is kept at a time.
const std::string& Document(long count) {
    static long made = 0;
    static std::string text;
    if (made != count) {
        text.clear();
        auto model = MakeModel();
        {
            StIgnoreChanges ignore(model.get());
            Link(model.get(), Build(model.get(), Plan(count)));
        }
        text = Written(*model);
        made = count;
    }
    return text;
}

// Opened as a document opens: read, then the built-in prototypes added.
std::unique_ptr<Larch> Open(const std::string& text) {
    auto model = MakeModel();
    LarchReader reader(model->Root(), nullptr, true);
    if (!reader.Parse(text))
        std::abort();
    BuiltInPrototypes(model.get()).ForWisp();
    return model;
}

// Opened from its file as the document opens it: read a piece at a time, then the
// built-in prototypes added.
std::unique_ptr<Larch> OpenFile(const std::string& path) {
    auto model = MakeModel();
    SFile file(FSSpec::FromPath(path));
    if (!LarchReader::ReadDocument(model->Root(), file))
        std::abort();
    BuiltInPrototypes(model.get()).ForWisp();
    return model;
}

double BareParse(const std::string& text) {
    const auto start = Clock::now();
    XML_Parser parser = XML_ParserCreate("UTF-8");
    XML_SetElementHandler(
        parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
    XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
    benchmark::DoNotOptimize(XML_Parse(parser, text.data(), int(text.size()), 1));
    XML_ParserFree(parser);
    return Since(start);
}

// The plainest parse of the bytes: a start-element and a character handler, nothing kept, no
// encoding given. The one above also hands the parser the ends of elements, with UTF-8 named.
double PlainParse(const std::string& text) {
    const auto start = Clock::now();
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetStartElementHandler(parser, [](void*, const char*, const char**) {});
    XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
    benchmark::DoNotOptimize(XML_Parse(parser, text.data(), int(text.size()), 1));
    XML_ParserFree(parser);
    return Since(start);
}

// The document's bytes in a file of a folder of their own, both gone with it.
class DocumentFile {
public:
    explicit DocumentFile(const std::string& text) {
        char folder[] = "/tmp/qf-bench-open-XXXXXX";
        if (!mkdtemp(folder))
            std::abort();
        mFolder = folder;
        mPath = mFolder + "/document.qfn";
        std::ofstream(mPath, std::ios::binary) << text;
    }
    ~DocumentFile() { std::filesystem::remove_all(mFolder); }
    DocumentFile(const DocumentFile&) = delete;
    DocumentFile& operator=(const DocumentFile&) = delete;
    const std::string& Path() const { return mPath; }

private:
    std::string mFolder, mPath;
};

void BM_OpenBesideBareParse(benchmark::State& state) {
    const long count = state.range(0);
    const std::string& text = Document(count);
    const DocumentFile saved(text);
    const std::string& path = saved.Path();
    double open = 0, bare = 0, plain = 0, heapPerNote = 0, peakToFile = 0;
    for (auto _ : state) {
        bare += BareParse(text);
        plain += PlainParse(text);
        // What earlier work freed goes back, so that the open's own pages count.
        malloc_trim(0);
        const std::size_t heapBefore = HeapBytes();
        const std::size_t residentBefore = StatusBytes("VmRSS:");
        ResetPeakResident();
        const auto start = Clock::now();
        std::unique_ptr<Larch> model = OpenFile(path);
        open += Since(start);
        heapPerNote = double(HeapBytes() - heapBefore) / double(count);
        // What the open took beyond the process before it: the reader holds a piece of the
        // file at a time, never the whole of it.
        peakToFile = double(StatusBytes("VmHWM:") - residentBefore) / double(text.size());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    Report(state, "open", "bare_expat", open, bare);
    state.counters["plain_expat_ms"] = 1000 * plain / double(state.iterations());
    state.counters["open_to_plain_expat"] = open / plain;
    state.counters["peak_resident_to_file"] = peakToFile;
    state.counters["heap_bytes_per_note"] = heapPerNote;
    state.counters["file_mb"] = double(text.size()) / 1e6;
}

// The document object opening the file as the program opens a document, against the plain
// parse of its bytes; the peak resident memory the open adds against the file's size.
void BM_DocumentOpenBesidePlainParse(benchmark::State& state) {
    const long count = state.range(0);
    const std::string& text = Document(count);
    bench::LoadInterface();
    const DocumentFile saved(text);
    const std::string& path = saved.Path();
    double opened = 0, plain = 0, peakToFile = 0;
    for (auto _ : state) {
        plain += PlainParse(text);
        malloc_trim(0);
        const std::size_t residentBefore = StatusBytes("VmRSS:");
        ResetPeakResident();
        SFile file(FSSpec::FromPath(path));
        const auto start = Clock::now();
        LarchDoc* doc = LarchDoc::Create(nullptr, file, true);
        opened += Since(start);
        if (!doc)
            std::abort();
        peakToFile = double(StatusBytes("VmHWM:") - residentBefore) / double(text.size());
        state.PauseTiming();
        doc->Close();
        state.ResumeTiming();
    }
    Report(state, "document_open", "plain_expat", opened, plain);
    state.counters["peak_resident_to_file"] = peakToFile;
}

// The program, in the bundle laid out beside the benchmarks (QF_BENCH_PROGRAM names another).
std::string ProgramPath() {
    if (const char* given = std::getenv("QF_BENCH_PROGRAM"))
        return given;
    std::error_code ignored;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ignored);
    return (exe.parent_path().parent_path() / "Quillfern.app/Contents/MacOS/quillfern").string();
}

struct ProgramRun {
    double seconds = 0;
    double peakBytes = 0;
};

// The environment of this process, but with a home of its own: the program keeps its
// preferences there, and would reopen what an earlier run left open.
std::vector<std::string> FreshHome(const std::string& home) {
    std::vector<std::string> environment{"HOME=" + home};
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable = *entry;
        if (variable.rfind("HOME=", 0) != 0 && variable.rfind("XDG_", 0) != 0)
            environment.emplace_back(variable);
    }
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& string : strings)
        pointers.push_back(string.data());
    pointers.push_back(nullptr);
    return pointers;
}

// The program started on the headless display with the file (or none), in a new home, as
// from a shell: it opens the file and quits. Its time from the start to its end, and its
// peak resident set as the standard time command reports it (the kernel's own count for a
// process started from this one would begin at this one's size).
ProgramRun RunProgram(const std::string& program, const std::string& file) {
    char folder[] = "/tmp/qf-bench-home-XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    const std::string peakFile = std::string(folder) + "/peak";
    std::vector<std::string> args{"/usr/bin/time", "-f", "%M", "-o", peakFile, program,
                                  "--display=headless"};
    if (!file.empty())
        args.push_back(file);
    std::vector<std::string> environment = FreshHome(folder);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0].c_str(), &quiet, nullptr, Pointers(args).data(),
                    Pointers(environment).data()) != 0)
        std::abort();
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::abort();
    ProgramRun run;
    run.seconds = Since(start);
    posix_spawn_file_actions_destroy(&quiet);
    long kilobytes = 0;
    if (!(std::ifstream(peakFile) >> kilobytes))
        std::abort();
    run.peakBytes = double(kilobytes) * 1024;
    std::filesystem::remove_all(folder);
    return run;
}

// The whole program opening the document and quitting, against the plain parse of its bytes,
// and the program started and quit with no file; peak resident sets against the file's size.
void BM_ProgramOpenBesidePlainParse(benchmark::State& state) {
    const long count = state.range(0);
    const std::string& text = Document(count);
    const DocumentFile saved(text);
    const std::string& path = saved.Path();
    const std::string program = ProgramPath();
    double opened = 0, plain = 0, empty = 0, peak = 0, emptyPeak = 0;
    for (auto _ : state) {
        plain += PlainParse(text);
        const ProgramRun none = RunProgram(program, std::string());
        const ProgramRun run = RunProgram(program, path);
        empty += none.seconds;
        opened += run.seconds;
        emptyPeak = std::max(emptyPeak, none.peakBytes);
        peak = std::max(peak, run.peakBytes);
    }
    Report(state, "program_open", "plain_expat", opened, plain);
    state.counters["no_file_ms"] = 1000 * empty / double(state.iterations());
    state.counters["peak_resident_to_file"] = peak / double(text.size());
    state.counters["peak_mb"] = peak / 1e6;
    state.counters["no_file_peak_mb"] = emptyPeak / 1e6;
}

// One plain write of the bytes and fsync, to a new file.
double PlainWrite(const std::string& path, const std::string& text) {
    const auto start = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        std::abort();
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0)
            std::abort();
        done += std::size_t(n);
    }
    ::fsync(fd);
    ::close(fd);
    return Since(start);
}

// Bytes handed over and dropped, a buffer at a time, as a file would take them.
class DiscardingBuffer : public std::streambuf {
public:
    DiscardingBuffer() { setp(mBytes.data(), mBytes.data() + mBytes.size()); }

protected:
    int_type overflow(int_type c) override {
        setp(mBytes.data(), mBytes.data() + mBytes.size());
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* bytes, std::streamsize count) override {
        if (count > epptr() - pptr())
            setp(mBytes.data(), mBytes.data() + mBytes.size());
        const std::streamsize taken = std::min(count, std::streamsize(epptr() - pptr()));
        std::memcpy(pptr(), bytes, std::size_t(taken));
        pbump(int(taken));
        return count;
    }

private:
    std::vector<char> mBytes = std::vector<char>(std::size_t(1) << 20);
};

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

void BM_SaveBesidePlainWrite(benchmark::State& state) {
    const long count = state.range(0);
    const std::string& text = Document(count);
    std::unique_ptr<Larch> model = Open(text);
    // Saved, read back and saved again, the bytes are the same.
    const std::string first = Written(*model);
    const std::string second = Written(*Open(first));
    state.counters["resave_identical"] = first == second ? 1 : 0;

    char folder[] = "/tmp/qf-bench-save-XXXXXX";
    if (!mkdtemp(folder))
        std::abort();
    const std::string target = std::string(folder) + "/document.qfn";
    const std::string plain = std::string(folder) + "/plain.qfn";
    double save = 0, bare = 0, writer = 0;
    // The document's file is there already, as when the Save command runs.
    PlainWrite(target, first);
    for (auto _ : state) {
        bare += PlainWrite(plain, first);
        SFile file(FSSpec::FromPath(target));
        const auto start = Clock::now();
        LarchWriter(model.get()).Write(file);
        save += Since(start);
        // The writer alone, without the file: the processor time of making the bytes.
        DiscardingBuffer dropped;
        std::ostream out(&dropped);
        const double cpu = ThreadSeconds();
        LarchWriter(model.get()).Write(out);
        writer += ThreadSeconds() - cpu;
    }
    std::filesystem::remove_all(folder);
    Report(state, "save", "plain_write_fsync", save, bare);
    state.counters["writer_alone_cpu_ms"] = 1000 * writer / double(state.iterations());
}

void BM_QueryBesideBareRegex(benchmark::State& state) {
    const long count = state.range(0);
    std::unique_ptr<Larch> model = Open(Document(count));
    std::vector<Node*> notes;
    std::vector<std::string> texts;
    for (Node* n = model->Root()->Next(); n; n = n->Next()) {
        notes.push_back(n);
        texts.push_back(n->GetText());
    }
    std::unique_ptr<AAValue> query(
        AgentActionExpressionParser::Parse("$Status==\"open\" & Text(river)", false));
    const boost::regex bare("river", boost::regex::perl | boost::regex::icase);
    double queried = 0, looped = 0;
    long found = 0, bareFound = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        found = 0;
        for (Node* n : notes) {
            std::vector<std::string> groups;
            found += LogicalResult(query->Get(n, std::string(), groups)).IsTrue();
        }
        queried += Since(start);
        start = Clock::now();
        bareFound = 0;
        for (const std::string& text : texts) {
            boost::smatch match;
            bareFound += boost::regex_search(text, match, bare);
        }
        looped += Since(start);
    }
    state.counters["found"] = double(found);
    state.counters["bare_found"] = double(bareFound);
    Report(state, "query", "bare_regex", queried, looped);
}

// Both make the names, texts and values from the same generator: the plain way keeps them in
// structs, the document makes notes of them (their word profiles wait until one is read).
void BM_BuildBesidePlainStructs(benchmark::State& state) {
    const long count = state.range(0);
    double built = 0, plain = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(Plan(count).size());
        plain += Since(start);
        state.PauseTiming();
        auto model = MakeModel();
        state.ResumeTiming();
        start = Clock::now();
        benchmark::DoNotOptimize(Build(model.get(), Plan(count)).size());
        built += Since(start);
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    Report(state, "build", "plain_structs", built, plain);
}

#define QF_SIZES ->Arg(10000)->Arg(kLarge)->Unit(benchmark::kMillisecond)->Iterations(2)
BENCHMARK(BM_OpenBesideBareParse) QF_SIZES;
BENCHMARK(BM_SaveBesidePlainWrite) QF_SIZES;
BENCHMARK(BM_QueryBesideBareRegex) QF_SIZES;
BENCHMARK(BM_BuildBesidePlainStructs) QF_SIZES;
BENCHMARK(BM_DocumentOpenBesidePlainParse) QF_SIZES;
BENCHMARK(BM_ProgramOpenBesidePlainParse) QF_SIZES;

} // namespace
