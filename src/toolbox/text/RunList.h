#pragma once
// Values over ranges of the text (style runs, paragraph formats): runs sorted by start, the
// first at 0, each reaching to the next one's start. Edits of the text move the starts.

#include "toolbox/framework/MacTypes.h"

#include <algorithm>
#include <vector>

namespace toolbox::text {

template <class T> struct Run {
    SInt32 start = 0;
    T value{};
};

template <class T> class RunList {
public:
    RunList() : mRuns{Run<T>{0, T{}}} {}

    std::size_t Count() const { return mRuns.size(); }
    const Run<T>& operator[](std::size_t i) const { return mRuns[i]; }
    const std::vector<Run<T>>& Runs() const { return mRuns; }

    // The run that holds the offset: the last that starts at or before it.
    std::size_t IndexAt(SInt32 offset) const {
        auto it = std::upper_bound(mRuns.begin(), mRuns.end(), offset,
                                   [](SInt32 o, const Run<T>& r) { return o < r.start; });
        return it == mRuns.begin() ? 0 : std::size_t(it - mRuns.begin() - 1);
    }
    const T& At(SInt32 offset) const { return mRuns[IndexAt(offset)].value; }

    // Makes a run start at the offset; answers its index.
    std::size_t Split(SInt32 offset) {
        const std::size_t i = IndexAt(offset);
        if (mRuns[i].start == offset)
            return i;
        mRuns.insert(mRuns.begin() + std::ptrdiff_t(i + 1), Run<T>{offset, mRuns[i].value});
        return i + 1;
    }

    // Calls f on the value of every run over [start, end), splitting runs at both ends.
    template <class F> void Modify(SInt32 start, SInt32 end, F f) {
        if (end <= start)
            return;
        std::size_t i = Split(start);
        const std::size_t last = Split(end);
        for (; i < last; ++i)
            f(mRuns[i].value);
    }

    // Units inserted at p, taking `inserted` (starts relative to p) when given; with none
    // the inserted units join the run that holds p.
    void Inserted(SInt32 p, SInt32 n, const std::vector<Run<T>>& inserted) {
        if (n <= 0)
            return;
        if (inserted.empty()) {
            for (auto& r : mRuns)
                if (r.start > p)
                    r.start += n;
            return;
        }
        const std::size_t at = Split(p);
        for (std::size_t i = at; i < mRuns.size(); ++i)
            mRuns[i].start += n;
        std::vector<Run<T>> add;
        for (const auto& r : inserted)
            if (r.start >= 0 && r.start < n && (add.empty() || p + r.start > add.back().start))
                add.push_back(Run<T>{p + r.start, r.value});
        if (add.empty() || add.front().start != p)
            add.insert(add.begin(), Run<T>{p, inserted.front().value});
        mRuns.insert(mRuns.begin() + std::ptrdiff_t(at), add.begin(), add.end());
    }

    // Units [p, p + n) deleted: of the runs that start there, the last survives at p.
    void Deleted(SInt32 p, SInt32 n) {
        if (n <= 0)
            return;
        std::vector<Run<T>> kept;
        kept.reserve(mRuns.size());
        for (std::size_t i = 0; i < mRuns.size(); ++i) {
            Run<T> r = mRuns[i];
            if (r.start >= p && r.start <= p + n) {
                const bool lastInside = i + 1 == mRuns.size() || mRuns[i + 1].start > p + n;
                if (!lastInside)
                    continue;
                r.start = p;
            } else if (r.start > p + n) {
                r.start -= n;
            }
            kept.push_back(r);
        }
        mRuns.swap(kept);
    }

    // Drops runs that the keep test refuses (the first always stays) and joins neighbours
    // of equal value.
    template <class Keep> void Normalize(Keep keep) {
        std::vector<Run<T>> out;
        out.reserve(mRuns.size());
        for (std::size_t i = 0; i < mRuns.size(); ++i) {
            const Run<T>& r = mRuns[i];
            if (i > 0 && !keep(r.start))
                continue;
            if (!out.empty() && out.back().value == r.value)
                continue;
            if (!out.empty() && out.back().start == r.start) {
                out.back() = r;
                continue;
            }
            out.push_back(r);
        }
        if (out.empty() || out.front().start != 0) {
            out.insert(out.begin(), Run<T>{0, mRuns.front().value});
        }
        mRuns.swap(out);
    }

    // The runs over [start, end), relative to start.
    std::vector<Run<T>> Slice(SInt32 start, SInt32 end) const {
        std::vector<Run<T>> out;
        for (std::size_t i = IndexAt(start); i < mRuns.size() && mRuns[i].start < end; ++i)
            out.push_back(Run<T>{std::max(mRuns[i].start, start) - start, mRuns[i].value});
        if (out.empty())
            out.push_back(Run<T>{0, At(start)});
        return out;
    }

    void Reset(const T& value) { mRuns.assign(1, Run<T>{0, value}); }

    // Puts `runs` (absolute starts, in order, inside [from, to)) over [from, to) in one pass;
    // what held at `to` carries on from there.
    void Overwrite(SInt32 from, SInt32 to, const std::vector<Run<T>>& runs) {
        if (runs.empty() || to <= from)
            return;
        const T after = At(to);
        std::vector<Run<T>> out;
        out.reserve(mRuns.size() + runs.size() + 1);
        for (const auto& r : mRuns)
            if (r.start < from)
                out.push_back(r);
        for (const auto& r : runs)
            if (r.start >= from && r.start < to && (out.empty() || r.start > out.back().start))
                out.push_back(r);
        if (out.empty() || out.back().start < from)
            out.push_back(Run<T>{from, runs.front().value});
        out.push_back(Run<T>{to, after});
        for (const auto& r : mRuns)
            if (r.start > to)
                out.push_back(r);
        mRuns.swap(out);
    }

private:
    std::vector<Run<T>> mRuns;
};

} // namespace toolbox::text
