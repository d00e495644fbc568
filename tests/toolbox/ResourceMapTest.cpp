/*
 * ResourceMap holds a fork's resources as entries that can be listed, counted, looked up, added
 * and removed. Read parses a fork into a map and Lay writes the map out as a fork again, so
 * changes are made in memory and laid out once. UniqueID offers the lowest free ID from 128 up for
 * a type, without reserving it.
 */
#include "toolbox/sys/ResourceMap.h"
#include "support/ResourceForkBuilder.h"

#include <gtest/gtest.h>

using toolbox::ResourceEntry;
using toolbox::ResourceMap;

namespace {

// Makes a named entry in one expression; the name is optional in ResourceEntry, and here it is set
// even if empty.
ResourceEntry Entry(ResType type, ResIDT id, const std::string& name, const std::string& data) {
    ResourceEntry e;
    e.type = type;
    e.id = id;
    e.name = name;
    e.data = data;
    return e;
}

} // namespace

TEST(ResourceMap, AnswersTheResourceManagersQuestionsOfAFork) {
    // The second list gives names to resources of the first by type and ID, so the sound 128 stays
    // nameless.
    const std::string fork = testsupport::BuildResourceFork(
        {{{FourCC("snd "), 128}, "beep"},
         {{FourCC("snd "), 300}, "chime"},
         {{FourCC("STR "), 7}, "hello"}},
        {{{FourCC("snd "), 300}, "1a2b qf"}, {{FourCC("STR "), 7}, "greeting"}});
    const auto map = ResourceMap::Read(fork);
    ASSERT_TRUE(map);
    // "STR " comes first although the sounds were given first: capital S is a smaller byte than
    // small s.
    EXPECT_EQ(map->Types(), (std::vector<ResType>{FourCC("STR "), FourCC("snd ")}));
    EXPECT_EQ(map->Count(FourCC("snd ")), 2u);
    EXPECT_EQ(map->Count(FourCC("moov")), 0u);
    ASSERT_NE(map->Indexed(FourCC("snd "), 2), nullptr);
    EXPECT_EQ(map->Indexed(FourCC("snd "), 2)->id, 300);
    EXPECT_EQ(map->Indexed(FourCC("snd "), 2)->name, "1a2b qf");
    // A resource without a name has no name value at all, which is not the same as an empty name.
    EXPECT_FALSE(map->Indexed(FourCC("snd "), 1)->name);
    EXPECT_EQ(map->Indexed(FourCC("snd "), 0), nullptr);
    EXPECT_EQ(map->Indexed(FourCC("snd "), 3), nullptr);
    ASSERT_NE(map->Named(FourCC("snd "), "1a2b qf"), nullptr);
    EXPECT_EQ(map->Named(FourCC("snd "), "1a2b qf")->data, "chime");
    EXPECT_EQ(map->Named(FourCC("STR "), "1a2b qf"), nullptr); // names are per type
    // 128 and 300 are taken, so the gap at 129 is offered and not 301. A type with no resources
    // starts at 128.
    EXPECT_EQ(map->UniqueID(FourCC("snd ")), 129);
    EXPECT_EQ(map->UniqueID(FourCC("osas")), 128);

    // A fork that does not hold what its map says is no map at all.
    EXPECT_FALSE(ResourceMap::Read(fork.substr(0, fork.size() - 3)));
    // No bytes at all count as a fork without resources, unlike a cut one, which gives no map.
    EXPECT_TRUE(ResourceMap::Read(std::string())->Entries().empty());
}

TEST(ResourceMap, AddsRemovesAndLaysTheForkOutOnce) {
    ResourceMap map;
    map.Add(Entry(FourCC("snd "), 128, "one", "first"));
    map.Add(Entry(FourCC("snd "), 129, "two", "second"));
    map.Add(Entry(FourCC("osas"), 128, "1 qf", "script"));
    map.Add(Entry(FourCC("snd "), 128, "uno", "replaced")); // same type and id
    // Replacing an entry must also drop its old name, or a lookup by name would still find what is
    // gone.
    EXPECT_EQ(map.Named(FourCC("snd "), "one"), nullptr);
    EXPECT_EQ(map.Named(FourCC("snd "), "uno")->data, "replaced");
    EXPECT_TRUE(map.Remove(FourCC("snd "), 129));
    // Remove tells whether there was something to remove, so a second try at the same ID answers
    // false.
    EXPECT_FALSE(map.Remove(FourCC("snd "), 129));
    EXPECT_EQ(map.Named(FourCC("snd "), "two"), nullptr);
    EXPECT_EQ(map.UniqueID(FourCC("snd ")), 129);

    const auto fork = map.Lay();
    ASSERT_TRUE(fork);
    const auto back = ResourceMap::Read(*fork);
    ASSERT_TRUE(back);
    // Four adds, one of them a replacement, and one removal leave two: the script and the sound
    // 128.
    ASSERT_EQ(back->Entries().size(), 2u);
    EXPECT_EQ(back->Find(FourCC("osas"), 128)->name, "1 qf");
    EXPECT_EQ(back->Find(FourCC("snd "), 128)->data, "replaced");
    map.RemoveAll(FourCC("snd "));
    // A type whose last resource is gone is no longer listed.
    EXPECT_EQ(map.Types(), std::vector<ResType>{FourCC("osas")});
}

TEST(ResourceMap, UniqueIDsAreTheLowestFreeAfterAddsAndRemoves) {
    ResourceMap map;
    const ResType snd = FourCC("snd ");
    // Takes 128 to 427 one after the other, adding each ID before asking again; without the Add
    // the same ID would come back.
    for (int i = 0; i < 300; ++i) {
        const ResIDT id = map.UniqueID(snd);
        ASSERT_EQ(id, 128 + i);
        map.Add(Entry(snd, id, "s" + std::to_string(i), "data"));
    }
    EXPECT_EQ(map.UniqueID(FourCC("osas")), 128); // per type
    // Asked and not taken: the same again; taken by someone else: the next.
    EXPECT_EQ(map.UniqueID(snd), 428);
    EXPECT_EQ(map.UniqueID(snd), 428);
    map.Add(Entry(snd, 428, "other", "data"));
    EXPECT_EQ(map.UniqueID(snd), 429);
    // A removed id below is free again, and the lowest comes first.
    EXPECT_TRUE(map.Remove(snd, 200));
    // Removed after 200 but lower, so it must be offered first; the order of removal does not
    // count.
    EXPECT_TRUE(map.Remove(snd, 150));
    EXPECT_EQ(map.UniqueID(snd), 150);
    map.Add(Entry(snd, 150, "back", "data"));
    // With 150 taken again the next gap is 200, still ahead of 429 at the top.
    EXPECT_EQ(map.UniqueID(snd), 200);
    map.RemoveAll(snd);
    EXPECT_EQ(map.UniqueID(snd), 128);
}
