/*
 * Loads libcurl at run time and binds the easy-handle, MIME and string-list functions that mail
 * needs into one CurlFunctions table, built once per process on first use.
 */
#include "app/mail/CurlLibrary.h"

#include "platform/RLSharedLibrary.h"

using namespace Qt::Literals::StringLiterals;

namespace rl::app::mail {

namespace {

CurlFunctions opened()
{
    const platform::SharedLibrary library("libcurl.so.4", u"mail through a server"_s, "libcurl4");
    CurlFunctions f{};
    library.bind(f.easyInit, "curl_easy_init");
    library.bind(f.easyCleanup, "curl_easy_cleanup");
    library.bind(f.easySetopt, "curl_easy_setopt");
    library.bind(f.easyPerform, "curl_easy_perform");
    library.bind(f.easyStrerror, "curl_easy_strerror");
    library.bind(f.mimeInit, "curl_mime_init");
    library.bind(f.mimeFree, "curl_mime_free");
    library.bind(f.mimeAddpart, "curl_mime_addpart");
    library.bind(f.mimeData, "curl_mime_data");
    library.bind(f.mimeType, "curl_mime_type");
    library.bind(f.mimeEncoder, "curl_mime_encoder");
    library.bind(f.mimeHeaders, "curl_mime_headers");
    library.bind(f.slistAppend, "curl_slist_append");
    library.bind(f.slistFreeAll, "curl_slist_free_all");
    // Bound to a local only, because global initialisation runs once, here; its result is kept in
    // initialised.
    decltype(&curl_global_init) globalInit = nullptr;
    library.bind(globalInit, "curl_global_init");
    f.initialised = globalInit(CURL_GLOBAL_DEFAULT);
    return f;
}

}  // namespace

// Every caller shares the one table, and the first call pays for loading and binding.
const CurlFunctions& libcurl()
{
    // A load that raised is tried again on the next mail.
    static const CurlFunctions functions = opened();
    return functions;
}

}  // namespace rl::app::mail
