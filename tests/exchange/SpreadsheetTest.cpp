/*
 * Checks how tab-separated text is read as a table and turned into notes. Some tests build a
 * Spreadsheet from a string alone and ask for its cells, its column types and verdicts on single
 * cells; the others also use a larch and call For on a target note. For takes attribute names from
 * the header row and each column's type from the cells below it, then makes one child per further
 * row, with values prepared by their column's type. An invalid table makes no children and no
 * attributes.
 */
#include "exchange/Spreadsheet.h"

#include "foundation/STime.h"
#include "support/PrototypeFixture.h"

#include <algorithm>
#include <sstream>
#include <tuple>

// Rows may differ from the widest by one cell: 3 cells against 4 pass, while 2 against 4 make the
// whole text no table. rows() counts the header, and an invalid table reports 0 for both sizes.
TEST(Spreadsheet, ValidTablesHaveTwoRowsAndTwoColumnsOfMatchingWidth) {
    struct Case {
        const char* what;
        std::string text;
        int rows, cols; // 0, 0 for no table
    };
    const Case cases[] = {
        {"a single line", "a\tb\tc", 0, 0},
        {"header and one row", "a\tb\n1\t2", 2, 2},
        {"carriage returns end rows", "a\tb\r1\t2\r3\t4\r", 3, 2},
        {"one cell fewer than the widest row", "a\tb\tc\td\n1\t2\t3\n", 2, 4},
        {"two cells fewer", "a\tb\tc\td\n1\t2\n", 0, 0},
        {"one column", "a\nb\nc\n", 0, 0},
        {"the first empty row ends the table", "a\tb\n1\t2\n\nx\n", 2, 2},
        {"a quoted cell keeps its line break", "a\tb\n1\t\"two\nlines\"\n3\t4\n", 3, 2},
        {"nothing", "", 0, 0},
    };
    for (const Case& c : cases) {
        const Spreadsheet table(c.text);
        EXPECT_EQ(table.IsValid(), c.rows > 0) << c.what;
        EXPECT_EQ(table.rows(), c.rows) << c.what;
        EXPECT_EQ(table.cols(), c.cols) << c.what;
    }
    EXPECT_EQ(Spreadsheet("a\tb\n1\t\"two\nlines\"\n").at(1, 1), "two\nlines");
}

TEST(Spreadsheet, CellsOutsideTheTableAreEmpty) {
    const Spreadsheet table("a\tb\tc\n1\t2\n");
    EXPECT_EQ(table.at(1, 1), "2");
    // {1, 2} lies within the three columns, but its row has only two cells. The others are outside
    // the table altogether, the last far enough for a product of its indexes to overflow an int.
    for (const auto& [row, col] :
         {std::pair{-1, 0}, {0, -1}, {2, 0}, {1, 2}, {0, 3}, {1 << 30, 1 << 30}})
        EXPECT_EQ(table.at(row, col), "") << row << "," << col;
    EXPECT_EQ(table.AttributeType(-1), 0);
    EXPECT_EQ(table.AttributeType(3), 0);
    EXPECT_EQ(SpreadsheetLine("x\ty").at(2), "");
    EXPECT_EQ(SpreadsheetLine("x\ty").at(-1), "");
    EXPECT_EQ(SpreadsheetLine("").size(), 0);
    EXPECT_EQ(SpreadsheetLine("x\t").size(), 2);
}

TEST(Spreadsheet, ReadLineTakesQuotedTextWhole) {
    // Inside quotes, a backslash and t stand for a tab, and a backslash and quote for a quote, so
    // a tab in the returned line may belong to a cell. A carriage return ends the first line, and
    // a quote left open runs to the end of the text.
    std::istringstream in("a\t\"b\\tc \\\"d\\\"\"\tx\r\"open");
    Spreadsheet table("");
    EXPECT_EQ(table.ReadLine(in), "a\tb\tc \"d\"\tx");
    EXPECT_EQ(table.ReadLine(in), "open");
    EXPECT_EQ(table.ReadLine(in), "");
}

TEST(Spreadsheet, CellTests) {
    struct Case {
        std::string cell;
        bool numeric, boolean;
    };
    // "", "0" and "1" pass more than one test, so a column of them could have several types. The
    // words for truth values are matched exactly: "yes" passes and "Yes" doesn't.
    const Case cases[] = {
        {"", true, true},
        {"12", true, false},
        {"0", true, true},
        {"1", true, true},
        {"-3.5", true, false},
        {"$1,200.50", true, false},
        {"\xC2\xA3 3", true, false},     // pound sign
        {"4 \xE2\x82\xAC", true, false}, // euro sign
        {"1.2.3", false, false},
        {"3-", false, false},
        {"1e5", false, false},
        {"\xC3\xA3", false, false}, // shares its last byte with the pound sign
        {"TRUE", false, true},
        {"true", false, true},
        {"FALSE", false, true},
        {"false", false, true},
        {"yes", false, true},
        {"no", false, true},
        {"Yes", false, false},
        {"y", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Spreadsheet::CouldBeNumeric(c.cell), c.numeric) << c.cell;
        EXPECT_EQ(Spreadsheet::CouldBeBoolean(c.cell), c.boolean) << c.cell;
    }
    EXPECT_TRUE(Spreadsheet::CouldBeDate(""));
    EXPECT_TRUE(Spreadsheet::CouldBeDate("2008-03-05"));
    EXPECT_FALSE(Spreadsheet::CouldBeDate("hello"));

    EXPECT_EQ(Spreadsheet::PrepareNumeric("$1,200.50"), "1200.50");
    EXPECT_EQ(Spreadsheet::PrepareNumeric("\xE2\x82\xAC 4"), "4");
    EXPECT_EQ(Spreadsheet::PrepareNumeric(" "), "0");
    EXPECT_EQ(Spreadsheet::PrepareNumeric(""), "0");
    for (const char* yes : {"TRUE", "true", "1", "yes"})
        EXPECT_EQ(Spreadsheet::PrepareBoolean(yes), "1");
    for (const char* no : {"FALSE", "false", "0", "no", "", "Yes"})
        EXPECT_EQ(Spreadsheet::PrepareBoolean(no), "");
}

TEST(Spreadsheet, AttributeNamesKeepOnlyLettersAndDigits) {
    EXPECT_EQ(Spreadsheet::MakeAttributeName("Due date"), "Due_date");
    EXPECT_EQ(Spreadsheet::MakeAttributeName("a-b.c2"), "a_b_c2");
    // The e is added separately because a hex escape takes every hex digit that follows it, and
    // "\x9Fe" would be one escape. The two letters before it take two bytes each but give one
    // underscore each.
    EXPECT_EQ(Spreadsheet::MakeAttributeName("Gr\xC3\xB6\xC3\x9F" + std::string("e")), "Gr__e");
    EXPECT_EQ(Spreadsheet::MakeAttributeName("x\ry"), "x_y");
    EXPECT_EQ(Spreadsheet::MakeAttributeName(""), "");
}

// The cases show the codes: 2 for numbers, 4 for truth values, 5 for dates and 0 for text. An
// empty column passes every test and comes out as 4, as do zeros and ones, so truth values win
// over numbers. One cell such as "hello" makes the whole column text.
TEST(Spreadsheet, ColumnTypesComeFromEveryCellBelowTheHeader) {
    struct Case {
        const char* what;
        std::string text;
        int type;
    };
    const Case cases[] = {
        {"numbers", "n\tv\nA\t1\nB\t2.5\n", 2},
        {"a header that reads as text is not tested", "n\tyes\nA\t1\nB\t2.5\n", 2},
        {"zeros and ones are truth values", "n\tv\nA\t0\nB\t1\n", 4},
        {"yes and no", "n\tv\nA\tyes\nB\tno\n", 4},
        {"an empty column", "n\tv\nA\t\nB\t\n", 4},
        {"dates", "n\tv\nA\t2008-03-05\nB\t2009-01-01\n", 5},
        {"one word spoils the column", "n\tv\nA\thello\nB\t1\n", 0},
    };
    for (const Case& c : cases) {
        const Spreadsheet table(c.text);
        EXPECT_EQ(table.AttributeType(1), c.type) << c.what;
        EXPECT_EQ(table.AttributeType(0), 0) << c.what;
    }
}

using SpreadsheetNote = PrototypeTest;

TEST_F(SpreadsheetNote, EachRowBecomesAChildWithAValuePerColumn) {
    Node* target = Make("Table");

    // The first column gives the rows their names whatever its header says: "a" is missing from
    // the key attributes, and Name stands in its place.
    Spreadsheet("a\tb\n1\t2\n").For(target);

    ASSERT_EQ(Names(target), (std::vector<std::string>{"1"}));
    Node* row = target->Son();
    Attribute* b = larch.GetAttribute("b");
    ASSERT_TRUE(b->IsValid());
    EXPECT_EQ(b->GetType(), Attribute::kNumberType);
    EXPECT_TRUE(b->IsUserAttribute());
    EXPECT_EQ(row->GetDouble("b"), 2);
    EXPECT_EQ(row->GetString("KeyAttributes"), "Name;b");
}

TEST_F(SpreadsheetNote, ValuesArePreparedByTheirColumnsType) {
    Node* target = Make("Table");
    // Fetched before the table is read, to be compared afterwards: a header that names an existing
    // attribute uses it and makes no second one.
    Attribute* colour = larch.GetAttribute("Color");
    const std::string text = "Name\tDone\tPrice\tDue date\tColor\tText\n"
                             "Tea\tyes\t$1,200.50\t2008-03-05\tred\tnotes\n"
                             "Cake\tno\t3\t2009-01-01\tblue\n";

    Spreadsheet(text).For(target);

    ASSERT_EQ(Names(target), (std::vector<std::string>{"Tea", "Cake"}));
    Node* tea = target->Son();
    Node* cake = tea->Brother();
    EXPECT_EQ(larch.GetAttribute("Done")->GetType(), Attribute::kBooleanType);
    EXPECT_EQ(tea->GetString("Done"), "true");
    EXPECT_FALSE(cake->GetBoolean("Done"));
    EXPECT_DOUBLE_EQ(tea->GetDouble("Price"), 1200.50);
    EXPECT_EQ(larch.GetAttribute("Due_date")->GetType(), Attribute::kDateType);
    EXPECT_NE(tea->GetDate("Due_date"), cake->GetDate("Due_date"));
    EXPECT_EQ(larch.GetAttribute("Color"), colour);
    EXPECT_EQ(tea->GetString("Color"), "red");
    EXPECT_EQ(tea->GetString("Text"), "notes");
    EXPECT_EQ(cake->GetString("Text"), "");
    EXPECT_EQ(tea->GetString("KeyAttributes"), "Name;Done;Price;Due_date;Color");
    // The rows stand in one line, in table order.
    double x1, y1, x2, y2;
    tea->GetPosition(x1, y1);
    cake->GetPosition(x2, y2);
    EXPECT_LT(x1, x2);
}

TEST_F(SpreadsheetNote, ColumnsOfOneNameLeaveTheLastOnesValueAndNewNamesStandInOrder) {
    Node* target = Make("Table");

    Spreadsheet("Name\tzeta\tmood\talpha\tmood\nA\tz\tfirst\ta\tlast\n").For(target);

    EXPECT_EQ(target->Son()->GetString("mood"), "last");
    EXPECT_EQ(target->Son()->GetString("zeta"), "z");
    std::vector<std::string> users;
    for (const Attribute* a = larch.GetAttribute("User")->Son(); a; a = a->Brother())
        users.push_back(a->GetName());
    // The table names them in the order zeta, mood, alpha, so a sorted list can't come from table
    // order. The check for alpha keeps an empty list from passing.
    EXPECT_TRUE(std::is_sorted(users.begin(), users.end()));
    EXPECT_NE(std::find(users.begin(), users.end(), "alpha"), users.end());
}

TEST_F(SpreadsheetNote, ColumnsWithoutAnAttributeStoreNothing) {
    Node* target = Make("Table");

    Spreadsheet("n\t\tUser\tsize\n"
                "A\tlost\tx\t5\n"
                "B\tlost\ty\n")
        .For(target);

    Node* a = target->Son();
    ASSERT_NE(a, nullptr);
    Node* b = a->Brother();
    ASSERT_NE(b, nullptr);
    // An empty header and a category's name give their columns no attribute.
    for (Node* row : {a, b}) {
        EXPECT_FALSE(row->HasImmediate("User")) << row->Name();
        EXPECT_EQ(row->GetString("KeyAttributes"), "Name;size");
    }
    EXPECT_EQ(a->GetDouble("size"), 5);
    // A short row's missing number is 0.
    EXPECT_TRUE(b->HasImmediate("size"));
    EXPECT_EQ(b->GetDouble("size"), 0);
}

TEST_F(SpreadsheetNote, ProposedNamesStayAlignedWithTheColumns) {
    Node* target = Make("Table");
    Spreadsheet table("n\t\tUser\n1\t2\t3\t4\n");
    ASSERT_TRUE(table.IsValid());

    table.ProposeNewAttributes(target);

    // A column without an attribute keeps its place as "" with type 0, even though its cells are
    // numbers. Dropping it would put the values of later columns under the wrong names.
    EXPECT_EQ(table.Names(), (std::vector<std::string>{"Name", "", "", ""}));
    EXPECT_EQ(table.Types(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SpreadsheetNote, TableThatIsNotValidMakesNothing) {
    Node* target = Make("Table");
    Spreadsheet("a\tb\tc\n1\n").For(target);
    // This table is valid, so the null target alone must stop it.
    Spreadsheet("a\tb\n1\t2\n").For(nullptr);
    EXPECT_FALSE(target->HasChildren());
    EXPECT_FALSE(larch.GetAttribute("b")->IsValid());
}

TEST_F(SpreadsheetNote, ColumnsNamingCodeGetNoAttribute) {
    Node* target = Make("Table");

    // The five headers before size name attributes that hold code, so cells from a table are not
    // stored in them. The size column behind them shows that skipped columns don't shift the rest.
    Spreadsheet("n\tRule\tOnAdd\tAgentQuery\tAutoFetchCommand\tTableExpression\tsize\n"
                "A\t$Name=1\t$Color=red\t$Name\tls\t$Name\t5\n")
        .For(target);

    Node* a = target->Son();
    ASSERT_NE(a, nullptr);
    for (const char* code : {"Rule", "OnAdd", "AgentQuery", "AutoFetchCommand", "TableExpression"})
        EXPECT_FALSE(a->HasImmediate(code)) << code;
    EXPECT_EQ(a->GetDouble("size"), 5);
    EXPECT_EQ(a->GetString("KeyAttributes"), "Name;size");
}

// Shape and range both count: 2/30/2021 is no day, 2/29 passes in 2024 but not in 2023, and 13:15
// pm is refused as an hour of a twelve-hour clock. The year may be left out, as in 1/2, or have
// two digits, but not five. Other text after the date, such as "later" or "x", refuses the cell,
// while surrounding spaces and an offset such as +01:00 don't.
TEST(Spreadsheet, OnlyCellsWhosePartsAreNumbersInRangeAreDates) {
    const struct {
        const char* cell;
        bool date;
    } cases[] = {
        {"Europe/Andorra", false},
        {"a/b", false},
        {"America/Argentina/Buenos_Aires", false},
        {"1/2", true},
        {"12/31/2020", true},
        {"13/45/2020", false},
        {"2/30/2021", false},
        {"2/29/2024", true},
        {"2/29/2023", false},
        {"1/2/03", true},
        {"1/2/2020 3:15 pm", true},
        {"1/2/2020 13:15 pm", false},
        {"1/2/2020 later", false},
        {"1/2/", false},
        {"1/2/20201", false},
        {"2020-03-05", true},
        {" 2020-03-05 ", true},
        {"2020-03-05T09:30", true},
        {"2020-03-05 09:30:15", true},
        {"2020-13-05", false},
        {"2020-02-31", false},
        {"2020-03-05x", false},
        {"2020-3", false},
        {"2026-12-28T09:19:25+01:00", true}, // the saved form
        {"hello", false},
        {"today", false},
        {"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Spreadsheet::CouldBeDate(c.cell), c.date) << c.cell;
}

TEST(Spreadsheet, QuotedCellsFollowTheUsualRule) {
    // A quote opens a quoted cell only at the cell's start, so the one in 12" ruler is kept as
    // text; taken as an opening quote, it would run on into the next line. A doubled quote inside
    // a quoted cell gives one quote, and a pair alone an empty cell.
    const Spreadsheet table("name\tnote\tn\n"
                            "a\t\"has \"\"quotes\"\" inside\"\t1\n"
                            "b\t\"a quoted\ttab\"\t2\n"
                            "c\t12\" ruler\t3\n"
                            "\"d\"\t\"\"\t4\n");
    ASSERT_TRUE(table.IsValid());
    ASSERT_EQ(table.rows(), 5);
    EXPECT_EQ(table.cols(), 3);
    EXPECT_EQ(table.at(1, 1), "has \"quotes\" inside");
    EXPECT_EQ(table.at(2, 1), "a quoted\ttab");
    EXPECT_EQ(table.at(2, 2), "2");
    EXPECT_EQ(table.at(3, 1), "12\" ruler");
    EXPECT_EQ(table.at(4, 0), "d");
    EXPECT_EQ(table.at(4, 1), "");
    EXPECT_EQ(table.at(4, 2), "4");
}

TEST_F(SpreadsheetNote, PastedTablesKeepTextColumnsAndDatesAtMidnight) {
    Node* target = Make("Zones");
    // As a zone table reads: codes, places, and zone names with slashes.
    Spreadsheet("code\tzone\tratio\tdue\n"
                "AD\tEurope/Andorra\ta/b\t2020-03-05\n"
                "AR\tAmerica/Argentina/Buenos_Aires\t1/2\t12/31/2021\n")
        .For(target);

    Node* andorra = target->Son();
    ASSERT_NE(andorra, nullptr);
    Node* argentina = andorra->Brother();
    ASSERT_NE(argentina, nullptr);
    EXPECT_EQ(larch.GetAttribute("zone")->GetType(), Attribute::kStringType);
    // 1/2 alone could be a date, but a/b in the same column couldn't, so the whole column stays
    // text and 1/2 is kept as typed.
    EXPECT_EQ(larch.GetAttribute("ratio")->GetType(), Attribute::kStringType);
    EXPECT_EQ(andorra->GetString("zone"), "Europe/Andorra");
    EXPECT_EQ(argentina->GetString("zone"), "America/Argentina/Buenos_Aires");
    EXPECT_EQ(andorra->GetString("ratio"), "a/b");
    EXPECT_EQ(argentina->GetString("ratio"), "1/2");
    ASSERT_EQ(larch.GetAttribute("due")->GetType(), Attribute::kDateType);
    const DateTimeRec march = STime(andorra->GetDate("due")).GetDateTimeRec();
    // A cell with no time of day becomes midnight, with nothing carried over from the clock. The
    // two cells write their dates in different forms, yet the column is still one of dates.
    EXPECT_EQ(
        std::tuple(march.year, march.month, march.day, march.hour, march.minute, march.second),
        std::tuple(2020, 3, 5, 0, 0, 0));
    const DateTimeRec december = STime(argentina->GetDate("due")).GetDateTimeRec();
    EXPECT_EQ(std::tuple(december.year, december.month, december.day, december.hour),
              std::tuple(2021, 12, 31, 0));
}
