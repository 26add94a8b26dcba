#include "support/Curl.h"

namespace oskelund {

// Loaded once, by whichever thread asks first; a failure is thrown to each that asks.
const Curl& Curl::get()
{
    static const Curl curl = [] {
        Curl loaded;
        loaded.globalInit(CURL_GLOBAL_DEFAULT);
        return loaded;
    }();
    return curl;
}

} // namespace oskelund
