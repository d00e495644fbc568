/*
 * Checks how a Hypertext ties itself to a file, and which notes it reports as templates or
 * prototypes. Setting a specifier or building the model from a file names the root after that
 * file, while moving an existing model by reference leaves the root's name alone. The fixture
 * supplies the model, its root and Make; files opened for reading or by reference are first
 * written into a temporary folder.
 */
#include "foundation/SFile.h"
#include "model/NodeVector.h"
#include "model/Value.h"
#include "support/ModelFixture.h"
#include "support/TempFolder.h"

namespace {

struct Identity : ModelTest {};

TEST_F(Identity, TheRootIsNamedAfterTheFileWithoutItsLastExtension) {
    const struct {
        const char* file;
        const char* root;
    } cases[] = {
        {"Notes.qf", "Notes"},
        {"Trip.2024.qf", "Trip.2024"},
        {"Plain", "Plain"},
        {".hidden", "kept"}, // cuts to nothing: the old name stays
    };
    testsupport::TempFolder folder;
    for (const auto& c : cases) {
        // Reset on each pass, so that no case can succeed on the name left by the one before.
        root->SetName("kept");
        model->SetSpecifier(FSSpec::FromPath(folder / c.file));
        EXPECT_EQ(root->Name(), c.root) << c.file;
        FSSpec spec;
        model->GetSpecifier(spec);
        EXPECT_EQ(spec.name, c.file);
        EXPECT_EQ(model->GetFile().Name(), c.file);
    }
}

TEST_F(Identity, AModelReadFromAFileKeepsACopyAndTakesItsName) {
    testsupport::TempFolder folder;
    testsupport::WriteFile(folder / "Journal.qf", "");
    SFile file(FSSpec::FromPath(folder / "Journal.qf"));
    Hypertext read(file, nullptr);
    EXPECT_EQ(read.Root()->Name(), "Journal");
    EXPECT_TRUE(read.GetFile() == file);

    // The reference moves the file, but not the root's name.
    testsupport::WriteFile(folder / "Other.qf", "");
    SFile other(FSSpec::FromPath(folder / "Other.qf"));
    read.SetFSRef(other.GetFSRef());
    EXPECT_EQ(read.GetFile().Name(), "Other.qf");
    FSSpec spec;
    read.GetSpecifier(spec);
    EXPECT_EQ(spec.name, "Other.qf");
    EXPECT_EQ(read.Root()->Name(), "Journal");

    // The model takes this object over, so the test never deletes it. Third.qf is never written:
    // holding a file and giving its name needs nothing on disk.
    auto* replacement = new SFile(FSSpec::FromPath(folder / "Third.qf"));
    read.SetFile(replacement);
    read.SetFile(replacement); // the one already held: kept, not deleted
    EXPECT_EQ(read.GetFile().Name(), "Third.qf");
}

TEST_F(Identity, ListsTemplatesAndNoticesPrototypes) {
    Props* props = model->Attributes();
    for (const char* name : {"IsTemplate", "IsPrototype"})
        props->CreateBasicAttribute(name, "System", true, Value::kBoolean);
    Node* plain = Make("plain", root);
    Node* form = Make("form", root);
    Node* hiddenForm = Make("hidden form", root);
    Node* child = Make("child form", form);
    for (Node* n : {form, hiddenForm, child})
        n->SetBoolean("IsTemplate", true);
    EXPECT_FALSE(model->UsingPrototypes());
    child->SetBoolean("IsPrototype", true);
    hiddenForm->Hide(true);

    // The child is marked as a template too but is not listed; unlike form it lies under another
    // template and is also a prototype.
    EXPECT_EQ(model->GetTemplateNodes(), NodeVector({form}));
    EXPECT_TRUE(model->UsingPrototypes());
    (void)plain;
    // Hiding took this note out of the tree, so deleting the root would not reach it.
    delete hiddenForm;
}

} // namespace
