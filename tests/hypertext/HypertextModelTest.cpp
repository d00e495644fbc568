/*
 * Exercises a Hypertext built without a document, from having no root to indexing and replacing
 * one, and then the preferences of a document's model. A loose model answers with the
 * application's Prefs, while a document's model holds a copy that later changes to the
 * application's do not reach.
 */
#include "app/Prefs.h"
#include "document/HypertextDoc.h"
#include "hypertext/Hypertext.h"
#include "model/Node.h"
#include "model/Props.h"
#include "platform/PColor.h"

#include <gtest/gtest.h>

TEST(HypertextModel, OwnsItsRootAndIndexesItsNotes) {
    Hypertext model(nullptr);
    EXPECT_EQ(model.Root(), nullptr);
    EXPECT_EQ(model.FirstNode(), nullptr);
    Node* root = Node::Create(&model);
    model.SetRoot(root);
    Node* first = Node::Create(&model);
    root->AddSon(first);
    EXPECT_EQ(model.FirstNode(), first);
    EXPECT_EQ(model.CellCount(), 2);
    EXPECT_TRUE(model.HasNode(first));
    EXPECT_FALSE(model.HasNode(nullptr));
    EXPECT_EQ(model.FindNode(first->GetFablegroveID(), "system"), first);
    EXPECT_EQ(model.FindNode(first->GetFablegroveID(), "other"), nullptr);

    // The count falls from 2 to 1 because the son goes along with the old root, so first must not
    // be used after this.
    model.SetRoot(Node::Create(&model)); // the old tree goes
    EXPECT_EQ(model.CellCount(), 1);
    EXPECT_NE(model.Attributes(), nullptr);
    EXPECT_TRUE(model.AllowScripts());
    EXPECT_EQ(model.TranslateColor("red"), PColor::Black());
}

TEST(HypertextModel, ADocumentHasPreferencesOfItsOwn) {
    Hypertext loose(nullptr);
    EXPECT_EQ(loose.GetPreferences(), Prefs::Get());
    Prefs::Get()->mCreator = "ann";
    HypertextDoc doc(nullptr);
    Prefs* own = doc.GetHypertext()->GetPreferences();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, Prefs::Get());
    EXPECT_EQ(own->mCreator, "ann"); // a copy of the application's
    EXPECT_EQ(own->GetHypertext(), doc.GetHypertext());
    Prefs::Get()->mCreator = "system";
    EXPECT_EQ(own->mCreator, "ann");
}
