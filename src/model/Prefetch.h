#pragma once
// Asking for memory ahead of a walk over many notes, which waits on memory rather than on
// work: while one note is worked on, the notes a few steps on, and what they point to, are
// fetched meanwhile.

#include "model/Node.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace prefetch {

// Asks for the lines of memory an object of that many bytes at the address spans.
inline void Span(const void* at, std::size_t bytes) {
    constexpr std::uintptr_t kLine = 64;
    const auto first = reinterpret_cast<std::uintptr_t>(at) & ~(kLine - 1);
    const auto end = reinterpret_cast<std::uintptr_t>(at) + bytes;
    for (std::uintptr_t line = first; line < end; line += kLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// Asks for the line holding the address, to be written.
inline void ForWrite(const void* at) { __builtin_prefetch(at, 1); }

// Asks for what hiding or showing the note reads of the note itself.
inline void Note(const Node* note) { Span(note, Node::kBusyBytes); }

// Asks for the note's own table of values (up to its first 64 entries), which a lookup scans.
inline void ValuesOf(const Node& note) {
    const Node::ValueMap& values = note.Properties();
    if (!values.empty())
        Span(&*values.begin(),
             std::min<std::size_t>(values.size(), 64) * sizeof(Node::ValueMap::value_type));
}

} // namespace prefetch
