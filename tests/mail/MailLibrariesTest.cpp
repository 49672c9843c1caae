// The libraries mail opens only when it sends: found and typed on this
// machine, and a clear error when one is missing or too old.

#include "ErrorOf.h"

#include "app/mail/CurlLibrary.h"
#include "platform/RLSharedLibrary.h"

#include <gtest/gtest.h>

#include <zlib.h>

using namespace Qt::Literals::StringLiterals;

namespace rl::test {
namespace {

using platform::SharedLibrary;

// decltype(&zlibVersion) gives the pointer that bind() fills the exact type declared in zlib.h, so
// calling it must return the same string as the linked zlibVersion.
TEST(SharedLibrary, AFunctionIsBoundWithTheTypeOfItsHeader)
{
    const SharedLibrary zlib("libz.so.1", u"compression"_s, "zlib1g");
    decltype(&zlibVersion) version = nullptr;
    zlib.bind(version, "zlibVersion");
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(version(), zlibVersion());
}

TEST(SharedLibrary, AMissingLibraryOrFunctionIsAnErrorNamingItAndWhatNeedsIt)
{
    // The part before the first colon names the library and what needs it.
    EXPECT_EQ(errorOf([] { SharedLibrary("libnot-there.so.7", u"mail through a server"_s, "not-there7"); })
                  .section(u": "_s, 0, 0),
              u"libnot-there.so.7, which mail through a server needs, cannot be loaded"_s);
    // The message ends with the package to install.
    EXPECT_TRUE(errorOf([] { SharedLibrary("libnot-there.so.7", u"printing"_s, "not-there7"); })
                    .endsWith(u"(package not-there7)"_s));

    const SharedLibrary zlib("libz.so.1", u"compression"_s, "zlib1g");
    void (*absent)() = nullptr;
    // A missing function is reported with the library and what needs it, and the pointer is left
    // null.
    EXPECT_TRUE(errorOf([&] { zlib.bind(absent, "zlibVersionThatNeverWas"); })
                    .startsWith(u"libz.so.1, which compression needs, has no function zlibVersionThatNeverWas: "_s));
    EXPECT_EQ(absent, nullptr);
}

TEST(SharedLibrary, LibcurlOpensWithEveryFunctionMailCalls)
{
    // libcurl() gives the library's functions; initialised holds the result of its global setup,
    // and the calls below check that the error-string and list functions work.
    const app::mail::CurlFunctions& curl = app::mail::libcurl();
    EXPECT_EQ(curl.initialised, CURLE_OK);
    EXPECT_STREQ(curl.easyStrerror(CURLE_COULDNT_CONNECT), "Couldn't connect to server");
    curl_slist* list = curl.slistAppend(nullptr, "To: a@example.com");
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->data, "To: a@example.com");
    curl.slistFreeAll(list);
}

}  // namespace
}  // namespace rl::test
