// Keeping "/Simplenote" in step when one of its 1,000 or 10,000 notes changed here: the
// service (an account held in memory, counting requests) is asked for a login, the index and
// one upload, and the local work grows with the notes: "growth_from_1000" at most 11 for
// 10,000 notes.

#include "app/Prefs.h"
#include "exchange/SimpleNote.h"
#include "exchange/SimplenoteImporter.h"
#include "growth.h"
#include "hypertext/Larch.h"
#include "model/CNode.h"
#include "model/Value.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// The account's notes, answered without a network; each request counted.
class MemoryAccount : public SimpleNote {
public:
    // Keeps the three pointers without owning them; what they point to must outlive the account.
    // The counts therefore remain readable after the account is gone.
    MemoryAccount(const std::string* index, long* requests, long* uploads)
        : SimpleNote("https://notes.invalid", "me@example.org", "secret"), mIndex(index),
          mRequests(requests), mUploads(uploads) {}
    std::string GetToken() override {
        ++*mRequests;
        return "token";
    }
    int GetIndex() override {
        ++*mRequests;
        // The index is parsed again on each call, so that work, which grows with the notes, is
        // part of the timed sync.
        ParseIndex(*mIndex);
        return GetCount();
    }
    UnicodeString GetNote(const std::string&) override {
        // A sync of one local change should need no download; if one happens, the count rises and
        // the check in SyncOneChange fails.
        ++*mRequests;
        return UnicodeString(std::string("remote"), true);
    }
    std::string CreateNote(const std::string&) override {
        ++*mRequests;
        return "created";
    }
    bool Upload(int, const std::string&) override {
        // An upload adds to both counts, so `uploads` is a part of `requests`, not an addition to
        // it.
        ++*mRequests;
        ++*mUploads;
        return true;
    }
    bool Delete(const std::string&) override {
        ++*mRequests;
        return true;
    }

private:
    const std::string* mIndex;
    long* mRequests;
    long* mUploads;
};

// A document whose Simplenote importer talks to a MemoryAccount. It holds the index and the counts
// itself, so they last from one sync to the next.
class MemoryLarch : public Larch {
public:
    MemoryLarch() : Larch(nullptr) {}
    std::string index;
    long requests = 0;
    long uploads = 0;

protected:
    std::unique_ptr<SimplenoteImporter> MakeSimplenoteImporter(const std::string&,
                                                               const std::string&) override {
        // The two string arguments are ignored. The importer takes ownership of the account, which
        // points back into this document.
        return std::make_unique<SimplenoteImporter>(
            this, std::make_unique<MemoryAccount>(&index, &requests, &uploads));
    }
};

// Each note's time, GMT as the service sends it: one second apart.
std::string Sent(long i) {
    // For i = 3725 the hour is 1 + 1, the minute 62 % 60 and the second 5, giving 02:02:05. The
    // hour stays below 24 up to i = 82799, far above the 9999 needed here.
    char text[96];
    std::snprintf(text, sizeof text, "2024-03-15 %02ld:%02ld:%02ld.000000", 1 + i / 3600,
                  i / 60 % 60, i % 60);
    return text;
}

void SyncOneChange(benchmark::State& state) {
    const long notes = state.range(0);
    MemoryLarch larch;
    larch.GetPreferences()->mCheckSimplenote = 1;
    Node* box = CNode::Create("Simplenote", larch.Root(), nullptr, 0, 0, true);
    larch.index = "[";
    for (long i = 0; i < notes; ++i)
        larch.index += std::string(i ? ", " : "") + "{\"modify\": \"" + Sent(i) +
                       "\", \"key\": \"k" + std::to_string(i) + "\", \"deleted\": false}";
    larch.index += "]";
    // Used just to parse: its dates come from the same text and the same parser as the sync's, so
    // the stored dates can match the index exactly.
    SimpleNote reader("", "", "");
    reader.ParseIndex(larch.index);
    Node* note = nullptr;
    Node* changed = nullptr;
    for (long i = 0; i < notes; ++i) {
        note = CNode::Create(("Note " + std::to_string(i)).c_str(), box, note, 0, 0, true);
        note->SetText("The text of a note kept in step.");
        note->Set("SimplenoteKey", "k" + std::to_string(i));
        // With both dates equal to the one in the index, no note looks changed on either side
        // before the timed loop.
        const long long when = reader.Modified(int(i)).GetNew();
        note->Set("SimplenoteModified", Value::ForDate(when));
        note->Set("Modified", Value::ForDate(when));
        // The middle note, such as "Note 500" of 1,000, is the one changed in each round.
        if (i == notes / 2)
            changed = note;
    }
    double seconds = 0;
    // The new date is counted from the last exchange, not from the previous Modified, so the note
    // is ahead again in each round even after a sync has moved SimplenoteModified.
    for (auto _ : state) {
        // Changed here since its last exchange.
        changed->Set("Modified", Value::ForDate(changed->GetDate("SimplenoteModified") + 1000));
        // Reset each round, so the check below judges one sync, and the counters reported at the
        // end are those of the last.
        larch.requests = 0;
        larch.uploads = 0;
        const auto start = std::chrono::steady_clock::now();
        larch.SyncSimplenote();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds += took.count();
        // Three requests are the login, the index and one upload. A sync that skipped the changed
        // note fails here as well as one that sent too much.
        if (larch.requests != 3 || larch.uploads != 1)
            state.SkipWithError("the sync sent more than the changed note");
    }
    state.counters["requests"] = double(larch.requests);
    state.counters["uploads"] = double(larch.uploads);
    state.SetItemsProcessed(state.iterations() * notes);
    // Passes the mean seconds of one sync, with the setting of the changed date left out.
    bench::ReportGrowth(state, "sync", notes, seconds / double(state.iterations()));
}
BENCHMARK(SyncOneChange)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
