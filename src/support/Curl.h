#pragma once

#include "support/SystemLibrary.h"

#include <curl/curl.h>

namespace oskelund {

// Each member is the function of the header's name and type.
#define OSKELUND_CURL(member, name) decltype(&name) member = library.function<decltype(name)>(#name)

// The functions of libcurl that the app uses. It and the twenty libraries that it brings along are loaded
// only when the app first sends a mail or talks to the cloud. Throws Error if it is missing.
struct Curl {
    static const Curl& get();

    SystemLibrary library{"libcurl.so.4"};
    OSKELUND_CURL(globalInit, curl_global_init);
    OSKELUND_CURL(easyInit, curl_easy_init);
    OSKELUND_CURL(easySetopt, curl_easy_setopt);
    OSKELUND_CURL(easyGetinfo, curl_easy_getinfo);
    OSKELUND_CURL(easyPerform, curl_easy_perform);
    OSKELUND_CURL(easyCleanup, curl_easy_cleanup);
    OSKELUND_CURL(easyStrerror, curl_easy_strerror);
    OSKELUND_CURL(slistAppend, curl_slist_append);
    OSKELUND_CURL(slistFreeAll, curl_slist_free_all);
    OSKELUND_CURL(mimeInit, curl_mime_init);
    OSKELUND_CURL(mimeAddpart, curl_mime_addpart);
    OSKELUND_CURL(mimeData, curl_mime_data);
    OSKELUND_CURL(mimeType, curl_mime_type);
    OSKELUND_CURL(mimeEncoder, curl_mime_encoder);
    OSKELUND_CURL(mimeFiledata, curl_mime_filedata);
    OSKELUND_CURL(mimeFree, curl_mime_free);
    OSKELUND_CURL(multiInit, curl_multi_init);
    OSKELUND_CURL(multiAddHandle, curl_multi_add_handle);
    OSKELUND_CURL(multiRemoveHandle, curl_multi_remove_handle);
    OSKELUND_CURL(multiPerform, curl_multi_perform);
    OSKELUND_CURL(multiPoll, curl_multi_poll);
    OSKELUND_CURL(multiInfoRead, curl_multi_info_read);
    OSKELUND_CURL(multiWakeup, curl_multi_wakeup);
    OSKELUND_CURL(multiCleanup, curl_multi_cleanup);
};

#undef OSKELUND_CURL

} // namespace oskelund
