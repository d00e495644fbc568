#include "document/LarchReaderNames.h"

#include "hypertext/Larch.h"
#include "model/Attribute.h"
#include "model/CNode.h"
#include "model/Props.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Whatever the order and repetition of names from note to note, and whatever definitions
// come and go between them, each answer is the note's own look-up of the name.
TEST(LarchReaderNames, AnswersAsTheNotesOwnLookUp) {
    Larch larch(nullptr);
    Props* props = larch.Attributes();
    props->CreateBasicAttribute("Owner", "User", true, Attribute::kStringType);
    Node* note = CNode::Create("n", larch.Root(), nullptr, 0, 0, false);
    LarchReaderNames names;
    const auto check = [&](const std::vector<std::string>& given) {
        for (std::size_t place = 0; place < given.size(); ++place)
            EXPECT_EQ(names.Get(note, given[place], place), note->GetAttribute(given[place]))
                << given[place] << " at " << place;
    };
    check({"Name", "Owner", "Xpos"});
    check({"Name", "Owner", "Xpos"});
    // Other names, fewer, more, repeated, signed, unknown.
    check({"Owner", "Name"});
    check({"Name", "Owner", "Xpos", "Ypos", "Ypos", "$Owner", "Nothing"});
    // A definition made, then gone: the names it answers to change.
    check({"Later", "Owner"});
    Attribute* later = props->CreateBasicAttribute("Later", "User", true, Attribute::kStringType);
    ASSERT_TRUE(later && later->IsValid());
    check({"Later", "Owner"});
    props->RemoveAttribute(later);
    check({"Later", "Owner"});
    // Another document's definitions.
    Larch other(nullptr);
    other.Attributes()->CreateBasicAttribute("Later", "User", true, Attribute::kStringType);
    Node* there = CNode::Create("m", other.Root(), nullptr, 0, 0, false);
    EXPECT_EQ(names.Get(there, "Later", 0), there->GetAttribute("Later"));
    EXPECT_TRUE(names.Get(there, "Later", 0)->IsValid());
    EXPECT_FALSE(names.Get(note, "Later", 0)->IsValid());
}
