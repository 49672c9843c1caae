#pragma once

#include <curl/curl.h>

namespace rl::app::mail {

// The libcurl functions mail sending calls. libcurl, with its TLS, Kerberos,
// LDAP and SSH libraries, is opened only when a note is mailed, so that
// every other run of the programs starts without them.
struct CurlFunctions {
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_mime_init) mimeInit;
    decltype(&curl_mime_free) mimeFree;
    decltype(&curl_mime_addpart) mimeAddpart;
    decltype(&curl_mime_data) mimeData;
    decltype(&curl_mime_type) mimeType;
    decltype(&curl_mime_encoder) mimeEncoder;
    decltype(&curl_mime_headers) mimeHeaders;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    CURLcode initialised;  // what curl_global_init answered
};

// libcurl opened and initialised once; raises RLError when the library is
// missing or lacks a function.
const CurlFunctions& libcurl();

}  // namespace rl::app::mail
