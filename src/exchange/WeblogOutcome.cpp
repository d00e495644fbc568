/*
 * Joins the failures into one text, with a carriage return between lines and none at the end.
 */
#include "exchange/WeblogOutcome.h"

std::string WeblogOutcome::Message() const {
    std::string text;
    for (const Failure& failure : mFailures) {
        if (!text.empty())
            text += "\r";
        if (failure.fetch)
            text += "The recent posts could not be read: " + failure.reason + ".";
        else
            text += "\"" + failure.name + "\" was not posted: " + failure.reason + ".";
    }
    return text;
}
