#include "exchange/VCard.h"

#include "foundation/Parser.h"
#include "hypertext/BuiltInPrototypes.h"
#include "support/PrototypeFixture.h"

#include <functional>

namespace {

const std::string kCard = "BEGIN:VCARD\n"
                          "VERSION:3.0\n"
                          "FN:Ann Lee\n"
                          "ORG:Lee & Sons;\n"
                          "EMAIL;type=INTERNET;type=WORK:ann@lee.example\n"
                          "TEL;type=WORK:555 0100\n"
                          "ADR;type=WORK:;;1 Main St;Town;;12345;Land\n"
                          "X-AIM;type=HOME:annlee\n"
                          "X-ABUID:ABC 123\\:ABPerson\n"
                          "END:VCARD\n";

struct Field {
    const char* what;
    std::string text;
    std::function<std::string(const VCard&)> read;
    std::string expected;
};

std::string Card(const std::string& lines) { return "BEGIN:VCARD\n" + lines + "END:VCARD\n"; }

} // namespace

TEST(VCard, ReadsEachFieldByItsKey) {
    const auto tel = [](const VCard& c) { return c.Telephone(); };
    const auto email = [](const VCard& c) { return c.EMail(); };
    const auto fn = [](const VCard& c) { return c.FullName(); };
    const auto org = [](const VCard& c) { return c.Org(); };
    const auto id = [](const VCard& c) { return c.ABUID(); };
    const Field cases[] = {
        {"the preferred telephone wins though it sorts later",
         Card("TEL;type=WORK:111\nTEL;type=pref:222\n"), tel, "222"},
        {"without a preferred one, the first", Card("TEL;type=WORK:111\n"), tel, "111"},
        {"matching is case-sensitive", Card("TEL;type=VOICE:111\nTEL;type=WORK;type=PREF:222\n"),
         tel, "111"},
        {"the home telephone", Card("TEL;type=WORK:111\nTEL;type=HOME:333\n"),
         [](const VCard& c) { return c.HomeTelephone(); }, "333"},
        {"of two mail keys the one sorting first",
         Card("EMAIL;type=WORK:w@x.example\nEMAIL;type=HOME:h@x.example\n"), email, "h@x.example"},
        {"address parts stay as they are", kCard, [](const VCard& c) { return c.Address(); },
         ";;1 Main St;Town;;12345;Land"},
        {"AIM by its key prefix", kCard, [](const VCard& c) { return c.AIM(); }, "annlee"},
        {"identifier without blanks and escapes", kCard, id, "ABC123:ABPerson"},
        {"a backslash at the end stays", Card("X-ABUID:ab\\\n"), id, "ab\\"},
        {"carriage returns end the value", "BEGIN:VCARD\r\nFN:Ann Lee\r\nEND:VCARD\r\n", fn,
         "Ann Lee"},
        {"carriage returns alone end lines, as in a note's text",
         "BEGIN:VCARD\rFN:Ann Lee\rORG:O\rEND:VCARD\r", org, "O"},
        {"a later line replaces an earlier one", Card("FN:A\nFN:B\n"), fn, "B"},
        {"a line end before the colon leaves no key", Card("FN\r:X\n"), fn, ""},
        {"a second card is not read", Card("FN:A\n") + Card("FN:B\nORG:O\n"), org, ""},
        {"a line of 600 characters stops the reading",
         Card("FN:A\nNOTE:" + std::string(600, 'x') + "\nORG:Later\n"), org, ""},
        {"the fields before a long line stand",
         Card("FN:A\nNOTE:" + std::string(600, 'x') + "\nORG:Later\n"), fn, "A"},
        {"a line of 511 characters is read",
         Card("NOTE:" + std::string(506, 'x') + "\nORG:Later\n"), org, "Later"},
        {"spaces stay in keys and values", Card("ORG : x\nORG: y \n"), org, " y "},
    };
    for (const Field& c : cases) {
        const VCard card(c.text);
        EXPECT_TRUE(card.IsValid()) << c.what;
        EXPECT_EQ(c.read(card), c.expected) << c.what;
    }
}

TEST(VCard, TextWithoutABeginLineOfVCardIsNoCard) {
    for (const std::string& text :
         {std::string(), std::string("FN:Ann\nEND:VCARD\n"), std::string("BEGIN:VCARD \n"),
          std::string("BEGIN:vcard\n"), std::string("BEGIN:VCARD"),
          std::string("END:VCARD\nBEGIN:VCARD\n")})
        EXPECT_EQ(VCard(text).IsValid(), text == "BEGIN:VCARD") << text;
}

using VCardNote = PrototypeTest;

TEST_F(VCardNote, FillsAnUntitledNoteWithTheCardsFields) {
    Node* note = Make("");

    VCard(kCard).For(note);

    EXPECT_EQ(note->Name(), "Ann Lee");
    EXPECT_EQ(note->GetText(), Parser::CRLF(kCard));
    EXPECT_EQ(note->GetText().find('\n'), std::string::npos);
    EXPECT_EQ(note->GetString("RawData"), kCard);
    EXPECT_EQ(note->GetString("FullName"), "Ann Lee");
    EXPECT_EQ(note->GetString("Email"), "ann@lee.example");
    EXPECT_EQ(note->GetString("Organization"), "Lee & Sons;");
    EXPECT_EQ(note->GetString("Telephone"), "555 0100");
    EXPECT_EQ(note->GetString("AIM"), "annlee");
    EXPECT_EQ(note->GetString("URL"), "addressbook://ABC123:ABPerson");
    EXPECT_EQ(note->GetString("KeyAttributes"),
              "FullName;Organization;Address;Telephone;Email;URL;");
    EXPECT_EQ(note->GetPrototype(), nullptr);
}

TEST_F(VCardNote, NoteWithTextAndNameKeepsThemAndTakesTheFields) {
    Node* note = Make("Dropped");
    note->SetText("my own words");

    VCard(Card("FN:Ann Lee\n")).For(note);

    EXPECT_EQ(note->Name(), "Dropped");
    EXPECT_EQ(note->GetText(), "my own words");
    EXPECT_EQ(note->GetString("RawData"), Card("FN:Ann Lee\n"));
    EXPECT_EQ(note->GetString("FullName"), "Ann Lee");
    EXPECT_EQ(note->GetString("URL"), "");
}

TEST_F(VCardNote, PersonPrototypeStandsInForTheKeyAttributes) {
    Node* person = BuiltInPrototypes(&larch).ForPerson();
    Node* note = Make("");

    VCard(kCard).For(note);

    EXPECT_EQ(note->GetPrototype(), person);
    EXPECT_FALSE(note->HasImmediate("KeyAttributes"));
    EXPECT_EQ(note->GetString("KeyAttributes"), person->GetString("KeyAttributes"));
}

TEST_F(VCardNote, TextThatIsNoCardLeavesTheNoteAlone) {
    Node* note = Make("");

    VCard("FN:Ann Lee\nEMAIL:ann@lee.example\n").For(note);
    VCard(kCard).For(nullptr);

    EXPECT_EQ(note->Name(), "");
    EXPECT_EQ(note->GetText(), "");
    EXPECT_FALSE(note->HasImmediate("RawData"));
    EXPECT_FALSE(note->HasImmediate("FullName"));
}
