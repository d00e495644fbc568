/*
 * Feeds small markup texts to LarchReaderScan and checks its element count, its link counts and
 * whether attributes come first. Each row of one table is scanned whole, byte by byte and in
 * threes, so a tag or quoted value split between two Take calls must give the same answers as an
 * unbroken one. Where a row expects the scan to be unsure, its other answers are not compared.
 */
#include "document/LarchReaderScan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// When sure is false, the fields after it take no part in the test.
struct Case {
    const char* what;
    std::string text;
    bool sure;
    long elements;
    bool attributesFirst;
    // One count per links element in document order, of its direct link children. In the quoted
    // row the z inside a link adds nothing and the second links is empty, hence {2, 0}.
    std::vector<long> links;
};

// Stops at the first Take that returns false and leaves the verdict to Sure. The last piece is cut
// to what remains, so "</q>" in threes goes in as "</q" and ">". An empty text makes no Take call.
LarchReaderScan ScanInPieces(const std::string& text, std::size_t piece) {
    LarchReaderScan scan;
    for (std::size_t at = 0; at < text.size(); at += piece)
        if (!scan.Take(text.data() + at, std::min(piece, text.size() - at)))
            break;
    return scan;
}

} // namespace

TEST(LarchReaderScan, CountsAndOrderAsTheMarkupStandsWhereverThePiecesEnd) {
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";
    const Case cases[] = {
        {"plain",
         head + "<q v=\"2\"><item ID=\"1\"><attribute name=\"N\">a</attribute>"
                "<text>x &amp; y</text><item ID=\"2\"/></item></q>",
         true,
         5,
         true,
         {}},
        {"quoted markup characters",
         "<q a='>' b=\"/>\" c=\"'\"><item x=\"a>b\" /><links><link/><link s=\">\">"
         "<z/></link></links><links/></q>",
         true,
         7,
         true,
         {2, 0}},
        {"a value after the text",
         "<q><item><text>t</text><attribute name=\"N\">late</attribute></item></q>",
         true,
         4,
         false,
         {}},
        {"prefixed names",
         "<p:q xmlns:p=\"u\"><p:item><p:attribute/><p:text/><p:attribute/></p:item></p:q>",
         true,
         5,
         false,
         {}},
        {"comments, character data and instructions hold no elements",
         "<q><!-- <item> - > --><![CDATA[<item>]]]><?pi <item>?><item/></q>",
         true,
         2,
         true,
         {}},
        {"white space in tags", "<q\n  a = \"1\"\t><item\r\n/></q  >", true, 2, true, {}},
        {"a document type can make elements",
         "<!DOCTYPE q [<!ENTITY e \"<item/>\">]><q>&e;</q>",
         false,
         0,
         true,
         {}},
        {"unclosed", "<q><item>", false, 2, true, {}},
        {"a second root", "<q/><q/>", false, 1, true, {}},
        {"an end with no start", "</q>", false, 0, true, {}},
        {"sixteen-bit text", std::string("<\0q\0/\0>\0", 8), false, 0, true, {}},
        {"nothing", "", false, 0, true, {}},
    };
    for (const Case& c : cases) {
        // A piece one longer than the text hands it over in a single call.
        for (std::size_t piece : {c.text.size() + 1, std::size_t(1), std::size_t(3)}) {
            if (piece == 0)
                continue;
            const LarchReaderScan scan = ScanInPieces(c.text, piece);
            EXPECT_EQ(scan.Sure(), c.sure) << c.what << " in pieces of " << piece;
            if (!c.sure)
                continue;
            EXPECT_EQ(scan.Elements(), c.elements) << c.what;
            EXPECT_EQ(scan.AttributesFirst(), c.attributesFirst) << c.what;
            EXPECT_EQ(scan.LinkCounts(), c.links) << c.what;
        }
    }
}
