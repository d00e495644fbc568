/*
 * Tests two ways to the pasteboard: Clipboard, which finds data by four-character codes, and
 * SScrap, which finds it by item number and type string. Both work on the headless display's
 * pasteboard, which is reset around each test so that no content or unreachable state carries
 * over. They report an unreachable pasteboard differently: Clipboard throws, SScrap keeps a status
 * and gives empty answers.
 */
#include "platform/Clipboard.h"
#include "platform/SScrap.h"
#include "toolbox/display/HeadlessDisplay.h"
#include "toolbox/framework/LException.h"
#include "toolbox/sys/Memory.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned long kText = FourCC("TEXT");
// A code is exactly four characters, hence the space at the end.
constexpr unsigned long kXML = FourCC("XML ");

class ClipboardFixture : public ::testing::Test {
protected:
    void SetUp() override { toolbox::HeadlessDisplay::Get().Reset(); }
    void TearDown() override { toolbox::HeadlessDisplay::Get().Reset(); }
};

// The caller owns the new string and must release it, which the tests do through Released.
CFStringRef Type(const char* text) {
    return CFStringCreateWithBytes(reinterpret_cast<const UInt8*>(text), CFIndex(strlen(text)),
                                   kCFStringEncodingUTF8);
}

// Releases a pasteboard object at the end of a scope.
struct Released {
    // An owned reference that must not be null, as the destructor releases it unconditionally.
    CFTypeRef object;
    ~Released() { CFRelease(object); }
};

} // namespace

using ClipboardTest = ClipboardFixture;
using SScrapTest = ClipboardFixture;

TEST_F(ClipboardTest, AddKeepsOtherFlavorsAndClearStartsAfresh) {
    Clipboard clipboard;
    clipboard.Add(kText, "plain");
    clipboard.Add(kXML, "<x/>");
    EXPECT_EQ(clipboard.GetString(kText), "plain");
    EXPECT_EQ(clipboard.GetString(kXML), "<x/>");

    clipboard.Clear();
    clipboard.Add(kXML, "<y/>");
    EXPECT_FALSE(clipboard.HasFlavor(kText));
    EXPECT_EQ(clipboard.GetString(kText), "");
    EXPECT_EQ(clipboard.GetString(kXML), "<y/>");
}

// An empty flavor cannot be told from a missing one: HasFlavor denies it and GetString gives "" in
// both cases.
TEST_F(ClipboardTest, EmptyFlavorReadsAsAbsentAndZeroBytesSurvive) {
    Clipboard clipboard;
    clipboard.Add(kText, std::string());
    EXPECT_FALSE(clipboard.HasFlavor(kText));
    EXPECT_EQ(clipboard.GetString(kText), "");

    // The explicit length matters: built from the literal alone, the string would end at the first
    // zero byte and hold just "a".
    const std::string bytes("a\0b\0", 4);
    clipboard.Add(kXML, bytes);
    EXPECT_TRUE(clipboard.HasFlavor(kXML));
    EXPECT_EQ(clipboard.GetString(kXML), bytes);
}

TEST_F(ClipboardTest, HandleFormsCopyAndResize) {
    Clipboard clipboard;
    StHandleBlock put(NewHandleFrom(std::string("\x01\x02\x03", 3)));
    clipboard.Add(kXML, put.Get());
    EXPECT_NE(*put.Get(), nullptr); // the caller keeps it

    // Starts at size 0, so GetHandle has to grow it to the 3 bytes that it then returns as the
    // count. For an absent flavor the count is zero or negative.
    StHandleBlock got(NewHandle(0));
    EXPECT_EQ(clipboard.GetHandle(kXML, got.Get()), 3);
    EXPECT_EQ(HandleToString(got.Get()), std::string("\x01\x02\x03", 3));
    EXPECT_LE(clipboard.GetHandle(kText, got.Get()), 0);
}

TEST_F(ClipboardTest, UnreachableClipboardThrowsTheSystemCode) {
    Clipboard clipboard;
    // Switched off after construction, so the exceptions come from Add and GetString themselves.
    toolbox::HeadlessDisplay::Get().SetPasteboardReachable(false);
    try {
        clipboard.Add(kText, "x");
        FAIL() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), noScrapErr);
    }
    EXPECT_THROW(clipboard.GetString(kText), LException);
}

TEST_F(SScrapTest, ItemsByIndexAndIdentifier) {
    SScrap scrap;
    EXPECT_EQ(scrap.Count(), 0);
    EXPECT_EQ(scrap.Identifier(1), nullptr);

    Released text{Type("public.utf8-plain-text")};
    Released url{Type("public.url")};
    // Items count from 1. The first flavor added under a number makes the item and further ones
    // join it, so these three calls give two items.
    scrap.AddFlavor(1, static_cast<CFStringRef>(text.object), std::string("caf\xC3\xA9"));
    scrap.AddFlavor(1, static_cast<CFStringRef>(url.object), std::string("http://x/"));
    scrap.AddFlavor(2, static_cast<CFStringRef>(text.object), std::string("two"));
    EXPECT_EQ(scrap.Count(), 2);

    SScrapItem first = scrap.Item(1);
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(first.GetFlavorDataAsString(static_cast<CFStringRef>(text.object)), "caf\xC3\xA9");
    EXPECT_TRUE(first.HasFlavor(static_cast<CFStringRef>(url.object)));
    // The array belongs to the caller, so it is released like the type strings.
    Released flavors{first.GetFlavors()};
    EXPECT_EQ(CFArrayGetCount(static_cast<CFArrayRef>(flavors.object)), 2);
    EXPECT_EQ(scrap.Item(2).GetFlavorDataAsString(static_cast<CFStringRef>(text.object)), "two");

    scrap.Clear();
    EXPECT_EQ(scrap.Count(), 0);
}

// Types that differ only in case are different types. Asking for a missing one gives null data or
// an empty string, not an error.
TEST_F(SScrapTest, FlavorTypesCompareExactly) {
    SScrap scrap;
    Released lower{Type("public.url")};
    Released upper{Type("public.URL")};
    scrap.AddFlavor(1, static_cast<CFStringRef>(lower.object), std::string("u"));
    SScrapItem item = scrap.Item(1);
    EXPECT_TRUE(item.HasFlavor(static_cast<CFStringRef>(lower.object)));
    EXPECT_FALSE(item.HasFlavor(static_cast<CFStringRef>(upper.object)));
    EXPECT_EQ(item.GetFlavorData(static_cast<CFStringRef>(upper.object)), nullptr);
    EXPECT_EQ(item.GetFlavorDataAsString(static_cast<CFStringRef>(upper.object)), "");
}

TEST_F(SScrapTest, WithoutAPasteboardEverythingAnswersNothing) {
    // Must precede the constructor, because Status is asked before any other call is made on the
    // scrap.
    toolbox::HeadlessDisplay::Get().SetPasteboardReachable(false);
    SScrap scrap;
    EXPECT_NE(scrap.Status(), noErr);
    Released type{Type("public.url")};
    // Has no effect and does not throw; the count below stays 0.
    scrap.AddFlavor(1, static_cast<CFStringRef>(type.object), std::string("u"));
    EXPECT_EQ(scrap.Count(), 0);
    SScrapItem item = scrap.Item(1);
    EXPECT_FALSE(item.IsValid());
    EXPECT_EQ(item.GetFlavors(), nullptr);
    EXPECT_FALSE(item.HasFlavor(static_cast<CFStringRef>(type.object)));
}
