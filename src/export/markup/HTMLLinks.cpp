// The converter's links and images: text links gathered into clusters that become one anchor
// each, web links, pictures and movies.

#include "export/ExportFileManager.h"
#include "export/ExportTemplate.h"
#include "export/markup/HTMLMarkup.h"
#include "export/markup/LinkCluster.h"
#include "hypertext/Hypertext.h"
#include "model/Content.h"
#include "model/Link.h"
#include "model/LinkBundle.h"
#include "model/LinkManager.h"
#include "model/Node.h"

#include <algorithm>

namespace {

// Callers rely on the order by start: clustering compares a link with the latest cluster alone,
// and touching anchors are found by comparing with the previous end. The stable sort leaves links
// with equal starts in their listed order.
LinkBundle SortedTextLinksFrom(const Node* note) {
    const Hypertext* document = note->GetHypertext();
    if (document == nullptr || document->Links() == nullptr)
        return LinkBundle();
    LinkBundle links = document->Links()->ListTextLinksFrom(note, false);
    std::stable_sort(links.begin(), links.end(), LinkStartComparator());
    return links;
}

} // namespace

// An empty value drops the attribute altogether. The spaces on both sides let results be joined
// directly: " title=\"Home\" ".
std::string HTMLMarkup::LinkAttribute(const std::string& name, const std::string& value) const {
    if (value.empty())
        return std::string();
    return " " + name + "=\"" + AttributeValue(value) + "\" ";
}

std::string HTMLMarkup::LinkTitleAttribute(const std::string& value) const {
    return LinkAttribute("title", value);
}

std::string HTMLMarkup::LinkTargetAttribute(const std::string& value) const {
    return LinkAttribute("target", value);
}

std::string HTMLMarkup::LinkClassAttribute(const std::string& value) const {
    return LinkAttribute("class", value);
}

// A note counts as exported when it can be exported itself and each ancestor below the root lets
// its children be exported. For root, A, B it asks B, then A, and stops with true at the root,
// which is not asked.
bool HTMLMarkup::IsExported(const Node* note) const {
    if (note == nullptr)
        return false;
    bool ok = note->CanBeExported();
    while (ok) {
        note = note->Father();
        if (note == nullptr || note->IsRoot())
            return true;
        ok = note->CanExportChildren();
    }
    return false;
}

// Records one link's anchor, cut at mLimit. The usual case goes through Enclose, which puts the
// opening tag among the leading tags of its position.
void HTMLMarkup::AddAnchor(const std::string& opening, long start, long end, bool touching) {
    if (!touching) {
        Enclose(Tag(opening, start, true), Tag("</a>", end, false));
        return;
    }
    // An anchor that starts where the one before it ends opens after that one closes.
    if (start > mLimit)
        return;
    // Leading tags are written before trailing ones, so a leading "<a>" would precede the earlier
    // link's "</a>". With links 0 to 5 and 5 to 9, both tags at 5 go to the trailing list, in the
    // order recorded.
    Record(Tag(opening, start, true), false, false);
    Record(Tag("</a>", std::min(end, mLimit), false), false, false);
}

void HTMLMarkup::AddTextLinks() {
    // Links to notes need the template for their URLs; without one, web links alone are written.
    if (mTemplate == nullptr) {
        AddWebLinks();
        return;
    }
    if (!mTemplate->HasTextLinks())
        return;
    const LinkBundle links = SortedTextLinksFrom(mNote->Original());
    if (links.empty())
        return;
    mClusters.push_back(std::make_unique<LinkCluster>());
    LinkCluster* current = mClusters.back().get();
    for (const Link* link : links) {
        // A link back to the note itself gets no anchor, nor does one to a note that is not
        // exported, whose page would be missing.
        if (link->EndsAt(mNote))
            continue;
        if (!link->IsWebLink() && !IsExported(link->DestNode()))
            continue;
        // The first cluster starts empty and can stay so, if it does not take the first link or if
        // the filters above drop them all; the count of 0 is skipped below. Clusters are held by
        // pointer, so current stays valid as the vector grows.
        if (!current->Contains(link)) {
            mClusters.push_back(std::make_unique<LinkCluster>());
            current = mClusters.back().get();
        }
        current->Add(link);
    }
    // No link starts at -1, so the first anchor never counts as touching.
    long previousEnd = -1;
    for (const auto& cluster : mClusters) {
        const std::string attributes = LinkTitleAttribute(cluster->Title()) +
                                       LinkTargetAttribute(cluster->Target()) +
                                       LinkClassAttribute(cluster->GetCSSClass());
        std::string opening;
        // One destination links straight to its note or web address; several lead to a page that
        // lists them, and that anchor carries no title, target or class.
        if (cluster->GetCount() == 0) {
            continue;
        } else if (cluster->GetCount() == 1 && cluster->URL().empty()) {
            opening = "<a href=\"" +
                      AttributeValue(mTemplate->URLFor(cluster->GetDestination(), mPageNote)) +
                      "\"" + attributes + ">";
        } else if (cluster->GetCount() == 1) {
            opening = "<a href=\"" + AttributeValue(cluster->URL()) + "\" " + attributes + " >";
        } else {
            std::string list;
            cluster->ToHTML(list, mTemplate, mNote);
            // The page of destinations is the template's own file, written for this note.
            std::string file = const_cast<ExportTemplate*>(mTemplate)->ExportAuxFile(mNote, list);
            // It lies beside the page: its bare file name is the link.
            const std::size_t separator = file.find_last_of(":/");
            // "out/pages/links.html" becomes "links.html"; a name without a separator is kept
            // whole.
            if (separator != std::string::npos)
                file.erase(0, separator + 1);
            opening = "<a href=\"" + AttributeValue(ExportFileManager::URLEncoded(file)) + "\">";
        }
        AddAnchor(opening, cluster->Start(), cluster->End(), cluster->Start() == previousEnd);
        previousEnd = cluster->End();
    }
}

// The form used without a template: each link gets its own anchor, with no clusters, and links
// without a URL are passed over.
void HTMLMarkup::AddWebLinks() {
    long previousEnd = -1;
    for (const Link* link : SortedTextLinksFrom(mNote)) {
        if (link->URL().empty())
            continue;
        // Compared before previousEnd moves on to this link's own end.
        const bool touching = link->GetSourceStart() == previousEnd;
        previousEnd = link->GetSourceEnd();
        AddAnchor("<a href=\"" + AttributeValue(link->URL()) + "\" " +
                      LinkTitleAttribute(link->Title()) + LinkTargetAttribute(link->Target()) +
                      LinkClassAttribute(link->GetCSSClass()) + " >",
                  link->GetSourceStart(), link->GetSourceEnd(), touching);
    }
}

// Images are recorded as closing tags, which go to the front of the leading list. Init calls this
// first, so a style ending at the same position closes before the image and an anchor starting
// there opens before it.
void HTMLMarkup::AddImages() {
    if (mTemplate == nullptr)
        return;
    const Content* content = mNote->GetContent();
    const int count = content->CountPictures();
    for (int i = 0; i < count; ++i) {
        const long at = content->GetPicturePosition(i);
        // Pictures take up positions in the content but not in the text, so those before this one
        // are subtracted: position 7 with one picture before it is text position 6.
        const long position = at - content->CountPicturesBefore((unsigned long)at);
        Rect frame;
        content->GetPictureFrame(i, frame);
        const std::string size = "width=\"" + std::to_string(frame.right - frame.left) +
                                 "\" height=\"" + std::to_string(frame.bottom - frame.top) + "\" ";
        std::string name = mTemplate->ImageFileName(mNote, i);
        // A still picture is written with the note's own image markup and its file is exported; a
        // movie gets just an embed tag.
        if (!content->IsMovie(i)) {
            Add("\r" + mNote->GetString("HTMLImageStart") + " src=\"" + AttributeValue(name) +
                    "\" " + size + "alt=\"\" " + mNote->GetString("HTMLImageEnd") + "\r",
                position, false);
            ExportImageFile(name, mNote, i);
        } else {
            // The image extension gives way to the movie's: "a.jpg" becomes "a.mov", and a name
            // without a dot gains it.
            const std::size_t dot = name.rfind('.');
            if (dot != std::string::npos)
                name.erase(dot);
            name += ".mov";
            Add("\r<embed src=\"" + AttributeValue(name) + "\" " + size + ">\r", position, false);
        }
    }
}
