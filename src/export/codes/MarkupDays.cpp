/*
 * Compares an age in days, fractions included: 2.5 days passes for 3 but not for 2.
 */
#include "export/codes/MarkupDays.h"

#include "export/codes/LeadingInteger.h"
#include "foundation/DateTranslator.h"
#include "foundation/STime.h"

bool MarkupDays::Eval(const Node* node, const ExportTemplate* tmpl) {
    if (mChildren.size() < 2)
        return false;
    const STime date = DateTranslator::For(TrimQuotes(mChildren[0]->ExportValue(node, tmpl)));
    const double days = STime().DaysSince(date);
    // An unreadable n counts as 0, which only a future date passes.
    const int n = LeadingInteger(mChildren[1]->ExportValue(node, tmpl)).value_or(0);
    return days < n;
}
