/*
 * Checks reading a vCard and copying its fields into a note. The parsing tests build a card from
 * text and ask it for one field at a time. The note tests call For, which fills attributes from a
 * valid card and sets the name and text of an untitled, empty note. The last test takes the longer
 * path, where NodePasteAction recognises a card in pasted text and fills the new note from it.
 */
#include "exchange/VCard.h"

#include "actions/NodePasteAction.h"

#include "foundation/Parser.h"
#include "hypertext/BuiltInPrototypes.h"
#include "support/PrototypeFixture.h"
#include "toolbox/sys/Memory.h"

#include <functional>

namespace {

// Several values are chosen to be awkward: the organisation ends in a semicolon that must stay,
// the address has empty parts, and the identifier holds a blank and an escaped colon.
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
    // Fields are kept by their whole key and looked up in sorted order. Capitals sort before small
    // letters, so "type=WORK" precedes "type=pref" and the preference has to be sought explicitly.
    // For mail, HOME sorts before WORK and wins although it is written second. A line splits at
    // its first colon, so "PREF=1:tel:222" gives "tel:222". In the line of 511 characters, "NOTE:"
    // supplies 5 and the x's 506.
    const Field cases[] = {
        {"the preferred telephone wins though it sorts later",
         Card("TEL;type=WORK:111\nTEL;type=pref:222\n"), tel, "222"},
        {"without a preferred one, the first", Card("TEL;type=WORK:111\n"), tel, "111"},
        {"types in any case", Card("TEL;type=VOICE:111\nTEL;type=WORK;type=PREF:222\n"), tel,
         "222"},
        {"types written bare, as older cards do",
         Card("TEL;HOME:111\nTEL;WORK;VOICE;PREF:222\nTEL;CELL:333\n"), tel, "222"},
        {"types in a list", Card("TEL;TYPE=work:111\nTEL;TYPE=\"voice,pref\":222\n"), tel, "222"},
        {"a preference by number", Card("TEL;TYPE=work:111\nTEL;VALUE=uri;PREF=1:tel:222\n"), tel,
         "tel:222"},
        {"a telephone without parameters", Card("TEL:111\n"), tel, "111"},
        {"a home telephone bare", Card("TEL;WORK:111\nTEL;HOME;VOICE:333\n"),
         [](const VCard& c) { return c.HomeTelephone(); }, "333"},
        {"property names in any case, with parameters",
         Card("fn;CHARSET=UTF-8:Ann\nOrg;LANGUAGE=en:O\nitem1.EMAIL;type=INTERNET:a@x.example\n"),
         [](const VCard& c) { return c.FullName() + "|" + c.Org() + "|" + c.EMail(); },
         "Ann|O|a@x.example"},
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
        {"a line of 600 characters is passed over",
         Card("FN:A\nNOTE:" + std::string(600, 'x') + "\nORG:Later\n"), org, "Later"},
        {"the fields before a long line stand",
         Card("FN:A\nNOTE:" + std::string(600, 'x') + "\nORG:Later\n"), fn, "A"},
        {"a line of 511 characters is read",
         Card("NOTE:" + std::string(506, 'x') + "\nORG:Later\n"), org, "Later"},
        {"spaces stay in keys and values", Card("ORG : x\nORG: y \n"), org, " y "},
    };
    for (const Field& c : cases) {
        const VCard card(c.text);
        // A passed-over line or a missing field does not make the card invalid; the begin line
        // decides that.
        EXPECT_TRUE(card.IsValid()) << c.what;
        EXPECT_EQ(c.read(card), c.expected) << c.what;
    }
}

TEST(VCard, CardsAsOtherProgramsWriteThemGiveEveryField) {
    // A card with its photo on one line of 3,000 characters, before the telephone.
    const VCard photo("BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann Lee\r\nPHOTO;ENCODING=b;TYPE=JPEG:" +
                      std::string(3000, 'A') +
                      "\r\nTEL;TYPE=WORK,VOICE:555 0100\r\nEMAIL:ann@lee.example\r\n"
                      "END:VCARD\r\n");
    EXPECT_EQ(photo.FullName(), "Ann Lee");
    // The telephone and mail lines follow the photo, so they are found only if the reader skips to
    // the end of the long line and carries on.
    EXPECT_EQ(photo.Telephone(), "555 0100");
    EXPECT_EQ(photo.EMail(), "ann@lee.example");

    // Version 2.1, quoted-printable in UTF-8 and in Latin-1, with soft line breaks.
    const VCard old("BEGIN:VCARD\r\n"
                    "VERSION:2.1\r\n"
                    "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:M=C3=BCller;J=C3=BCrgen\r\n"
                    "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BC=\r\n"
                    "ller\r\n"
                    "ORG;CHARSET=ISO-8859-1;QUOTED-PRINTABLE:K=E5gedal=20AB\r\n"
                    "TEL;HOME:+49 30 5678\r\n"
                    "TEL;WORK;VOICE;PREF:+49 30 1234\r\n"
                    "ADR;WORK;ENCODING=QUOTED-PRINTABLE:;;Hauptstra=C3=9Fe 1=0D=0A=\r\n"
                    "Mitte;Berlin;;10115;\r\n"
                    "EMAIL;INTERNET:j@example.org\r\n"
                    "END:VCARD\r\n");
    // The equals sign that ends the line is a soft break: it vanishes together with the line end,
    // joining "Mü" and "ller" before the value is stored.
    EXPECT_EQ(old.FullName(), "J\xC3\xBCrgen M\xC3\xBCller");
    // The charset is applied after the quoted bytes are decoded: E5 in Latin-1 becomes C3 A5, and
    // =20 becomes a space. The encoding is written bare here, without "ENCODING=", and must still
    // be recognised.
    EXPECT_EQ(old.Org(), "K\xC3\xA5gedal AB");
    EXPECT_EQ(old.Telephone(), "+49 30 1234");
    EXPECT_EQ(old.HomeTelephone(), "+49 30 5678");
    // The encoded =0D=0A is part of the value and stays as a real line break, while the soft break
    // right after it disappears. With no charset given, C3 9F is taken as UTF-8.
    EXPECT_EQ(old.Address(), ";;Hauptstra\xC3\x9F"
                             "e 1\r\nMitte;Berlin;;10115;");
    EXPECT_EQ(old.EMail(), "j@example.org");
}

TEST(VCard, TextWithoutABeginLineOfVCardIsNoCard) {
    // One entry of the list is valid: "BEGIN:VCARD" with no line end, which the comparison with
    // the text singles out. A trailing blank or small letters spoil the match, and an END line
    // before the BEGIN line stops the reading.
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
    // The visible text has returns for line ends, while RawData below keeps the card exactly as
    // given, line feeds included.
    EXPECT_EQ(note->GetText(), Parser::CRLF(kCard));
    EXPECT_EQ(note->GetText().find('\n'), std::string::npos);
    EXPECT_EQ(note->GetString("RawData"), kCard);
    EXPECT_EQ(note->GetString("FullName"), "Ann Lee");
    EXPECT_EQ(note->GetString("Email"), "ann@lee.example");
    EXPECT_EQ(note->GetString("Organization"), "Lee & Sons;");
    EXPECT_EQ(note->GetString("Telephone"), "555 0100");
    EXPECT_EQ(note->GetString("AIM"), "annlee");
    // The address is built from the card's identifier after its blank and backslash are removed.
    EXPECT_EQ(note->GetString("URL"), "addressbook://ABC123:ABPerson");
    // AIM is filled in above but is not among the key attributes.
    EXPECT_EQ(note->GetString("KeyAttributes"),
              "FullName;Organization;Address;Telephone;Email;URL;");
    // No person prototype has been created in this test, so the note gets none and carries its own
    // key attributes.
    EXPECT_EQ(note->GetPrototype(), nullptr);
}

TEST_F(VCardNote, NoteWithTextAndNameKeepsThemAndTakesTheFields) {
    Node* note = Make("Dropped");
    note->SetText("my own words");

    // Name and text are filled only where the note has none; the attributes are written either
    // way.
    VCard(Card("FN:Ann Lee\n")).For(note);

    EXPECT_EQ(note->Name(), "Dropped");
    EXPECT_EQ(note->GetText(), "my own words");
    EXPECT_EQ(note->GetString("RawData"), Card("FN:Ann Lee\n"));
    EXPECT_EQ(note->GetString("FullName"), "Ann Lee");
    EXPECT_EQ(note->GetString("URL"), "");
}

TEST_F(VCardNote, PersonPrototypeStandsInForTheKeyAttributes) {
    // The prototype must exist before the card is applied, since For picks it up from the
    // document.
    Node* person = BuiltInPrototypes(&larch).ForPerson();
    Node* note = Make("");

    VCard(kCard).For(note);

    EXPECT_EQ(note->GetPrototype(), person);
    // The note must hold no value of its own, or later changes to the prototype's list would not
    // show through. The next check confirms that the value is inherited.
    EXPECT_FALSE(note->HasImmediate("KeyAttributes"));
    EXPECT_EQ(note->GetString("KeyAttributes"), person->GetString("KeyAttributes"));
}

TEST_F(VCardNote, TextThatIsNoCardLeavesTheNoteAlone) {
    Node* note = Make("");

    VCard("FN:Ann Lee\nEMAIL:ann@lee.example\n").For(note);
    // A null note is accepted and ignored, even with a valid card.
    VCard(kCard).For(nullptr);

    EXPECT_EQ(note->Name(), "");
    EXPECT_EQ(note->GetText(), "");
    // HasImmediate asks about the note's own value, so a default or inherited one cannot hide a
    // write.
    EXPECT_FALSE(note->HasImmediate("RawData"));
    EXPECT_FALSE(note->HasImmediate("FullName"));
}

TEST_F(VCardNote, APastedCardIsNamedAndFilledFromTheCard) {
    // Pasted text reaches the note with its line breaks as returns.
    const std::string card = "BEGIN:VCARD\rVERSION:2.1\r"
                             "FN;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:J=C3=BCrgen M=C3=BCller\r"
                             "ORG:M=C3=BCller GmbH\rTEL;WORK;VOICE:111\rTEL;CELL;PREF:222\r"
                             "PHOTO;ENCODING=BASE64;TYPE=JPEG:" +
                             std::string(3000, 'A') + "\rEMAIL;INTERNET:j@example.org\rEND:VCARD\r";
    StHandleBlock text(NewHandleFrom(card));
    // The constructor does the pasting, so the result can be read at once without a further call.
    const NodePasteAction paste(text.Get(), nullptr, root, nullptr);
    // The card's lines must stay together in a single note instead of becoming one note each.
    ASSERT_EQ(paste.Pasted().size(), 1);
    const Node* note = paste.Pasted()[0];
    EXPECT_EQ(note->Name(), "J\xC3\xBCrgen M\xC3\xBCller");
    EXPECT_EQ(note->GetString("FullName"), "J\xC3\xBCrgen M\xC3\xBCller");
    // The ORG line declares no encoding, so "=C3=BC" is ordinary text and stays undecoded, unlike
    // the same characters in the FN line.
    EXPECT_EQ(note->GetString("Organization"), "M=C3=BCller GmbH") << "not quoted-printable";
    // The preferred cell number wins over the work number that comes before it.
    EXPECT_EQ(note->GetString("Telephone"), "222");
    EXPECT_EQ(note->GetString("Email"), "j@example.org");
    // The card already has returns for line ends, so here the raw data and the text are identical,
    // photo line included.
    EXPECT_EQ(note->GetString("RawData"), card);
    EXPECT_EQ(note->GetText(), card);
}
