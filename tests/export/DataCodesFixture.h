#pragma once
// The template fixture with values for the codes that encode, date, compare and total:
//   Book (Done true, Price 7, created 5 March 2008)
//     Intro (Price 1.5, Due 5 March 2008, Done true, Status "open")
//     Body  (Price 2, Due never, Done true, Status "open")
//     Coda  (Price 0, Due 9 March 2008, Done false, Status "Open")
//   T (a template note)
//   Pair
//     Left (Price 1.5, Done true)
//     Right (Price 2, Done false)
// rendered in UTC under the en_US locale with the clock stopped at 10 March 2008, noon.

#include "TemplateFixture.h"
#include "foundation/STime.h"
#include "model/Value.h"
#include "support/TimeEnvironment.h"

struct DataCodesTest : TemplateTest {
    TimeEnvironment time{"UTC", "en_US"};
    Attribute* price =
        larch.Attributes()->CreateBasicAttribute("Price", "User", true, Attribute::kNumberType);
    Attribute* due =
        larch.Attributes()->CreateBasicAttribute("Due", "User", true, Attribute::kDateType);
    Attribute* status =
        larch.Attributes()->CreateBasicAttribute("Status", "User", true, Attribute::kStringType);
    CNode* coda = Make("Coda", book);
    CNode* pair = Make("Pair");
    CNode* left = Make("Left", pair);
    CNode* right = Make("Right", pair);

    static long long Date(int year, int month, int day) {
        return STime(DateTimeRec{year, month, day, 0, 0, 0, 0}).GetNew();
    }

    DataCodesTest() {
        TimeEnvironment::FreezeAt(2008, 3, 10, 12, 0, 0);
        book->Set("Created", Value::ForDate(Date(2008, 3, 5)));
        book->SetDouble("Price", 7);
        const struct {
            CNode* note;
            double price;
            long long due;
            bool done;
            const char* status;
        } values[] = {
            {intro, 1.5, Date(2008, 3, 5), true, "open"},
            {body, 2, 0, true, "open"},
            {coda, 0, Date(2008, 3, 9), false, "Open"},
            {left, 1.5, 0, true, ""},
            {right, 2, 0, false, ""},
        };
        for (const auto& v : values) {
            v.note->SetDouble("Price", v.price);
            v.note->Set("Due", Value::ForDate(v.due));
            v.note->SetBoolean("Done", v.done);
            v.note->Set("Status", std::string(v.status));
        }
    }
};
