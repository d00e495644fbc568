#pragma once
// Prints the styled text of one text engine instance: asks for the print settings, lays the
// text out on pages with fixed margins (72 points at top and bottom, 54 at the sides) and
// prints the chosen range of pages. The print job stands between this and the printing
// system; every job a print operation opens is closed again whatever happens.

#include "toolbox/framework/MacTypes.h"
#include "toolbox/text/WEReference.h"

#include <memory>
#include <string>

class CGContext;

class TextPrinting {
public:
    // One print job: the objects of the printing system it makes, its dialog and its pages.
    // Each call answers 0 on success; the first failure ends the operation.
    class Job {
    public:
        virtual ~Job() = default;
        // Makes the session, the page format and the print settings, with their defaults.
        virtual OSErr Open() = 0;
        // Releases what Open made, as far as it got.
        virtual void Close() = 0;
        virtual OSErr PrintDialog(bool& accepted) = 0;
        // The paper in points: top, left, bottom, right.
        virtual OSErr PaperRect(double paper[4]) const = 0;
        // The chosen range, from 1.
        virtual OSErr FirstPage(UInt32& page) const = 0;
        virtual OSErr LastPage(UInt32& page) const = 0;
        virtual OSErr BeginDocument() = 0;
        // The page rectangle: top, left, bottom, right.
        virtual OSErr BeginPage(const double page[4]) = 0;
        virtual CGContext* PageContext() = 0;
        virtual OSErr EndPage() = 0;
        virtual OSErr EndDocument() = 0;
    };

    static constexpr SInt16 kVerticalMargin = 72;
    static constexpr SInt16 kHorizontalMargin = 54;

    virtual ~TextPrinting() = default;
    // The whole operation, on a job that goes to the printing system.
    virtual void Print(WEReference text, const std::string& document);
    virtual void Print(WEReference text, Job& job);
    // Prints into an opened job whose dialog was accepted.
    virtual OSErr PrintText(Job& job, WEReference text);

    // The paper inset by the margins, its edges truncated to whole points first.
    static Rect PageRectFor(const double paper[4]);
    // The job that prints through the toolbox's print session.
    static std::unique_ptr<Job> SessionJob(const std::string& document);
};
