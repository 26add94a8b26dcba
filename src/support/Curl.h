#pragma once

#include "support/SystemLibrary.h"

#include <curl/curl.h>

namespace oskelund {

// The functions of libcurl that the app uses. It and the twenty libraries that it brings along are loaded
// only when the app first sends a mail or talks to the cloud. Throws Error if it is missing.
struct Curl {
    static const Curl& get();

    SystemLibrary library{"libcurl.so.4"};
    decltype(&curl_global_init) globalInit = library.function<decltype(curl_global_init)>("curl_global_init");
    decltype(&curl_easy_init) easyInit = library.function<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_setopt) easySetopt = library.function<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo =
        library.function<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_perform) easyPerform =
        library.function<decltype(curl_easy_perform)>("curl_easy_perform");
    decltype(&curl_easy_cleanup) easyCleanup =
        library.function<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    decltype(&curl_easy_strerror) easyStrerror =
        library.function<decltype(curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_slist_append) slistAppend =
        library.function<decltype(curl_slist_append)>("curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll =
        library.function<decltype(curl_slist_free_all)>("curl_slist_free_all");
    decltype(&curl_mime_init) mimeInit = library.function<decltype(curl_mime_init)>("curl_mime_init");
    decltype(&curl_mime_addpart) mimeAddpart =
        library.function<decltype(curl_mime_addpart)>("curl_mime_addpart");
    decltype(&curl_mime_data) mimeData = library.function<decltype(curl_mime_data)>("curl_mime_data");
    decltype(&curl_mime_type) mimeType = library.function<decltype(curl_mime_type)>("curl_mime_type");
    decltype(&curl_mime_encoder) mimeEncoder =
        library.function<decltype(curl_mime_encoder)>("curl_mime_encoder");
    decltype(&curl_mime_filedata) mimeFiledata =
        library.function<decltype(curl_mime_filedata)>("curl_mime_filedata");
    decltype(&curl_mime_free) mimeFree = library.function<decltype(curl_mime_free)>("curl_mime_free");
    decltype(&curl_multi_init) multiInit = library.function<decltype(curl_multi_init)>("curl_multi_init");
    decltype(&curl_multi_add_handle) multiAddHandle =
        library.function<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemoveHandle =
        library.function<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform =
        library.function<decltype(curl_multi_perform)>("curl_multi_perform");
    decltype(&curl_multi_poll) multiPoll = library.function<decltype(curl_multi_poll)>("curl_multi_poll");
    decltype(&curl_multi_info_read) multiInfoRead =
        library.function<decltype(curl_multi_info_read)>("curl_multi_info_read");
    decltype(&curl_multi_wakeup) multiWakeup =
        library.function<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
    decltype(&curl_multi_cleanup) multiCleanup =
        library.function<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
};

} // namespace oskelund
