/*
 * Loads a shared library in the constructor and looks up its functions by name, turning a failure
 * of either into an Error.
 */
#include "support/SystemLibrary.h"

#include "support/Error.h"

#include <dlfcn.h>

namespace oskelund {

SystemLibrary::SystemLibrary(const char* file) : m_file(file), m_handle(dlopen(file, RTLD_NOW | RTLD_LOCAL))
{
    if (!m_handle)
        throw Error(QString("The library %1 cannot be loaded: %2").arg(file, dlerror()));
}

void* SystemLibrary::symbol(const char* name) const
{
    // The constructor throws without a handle, so there is one here.
    void* found = dlsym(m_handle, name);
    if (!found)
        throw Error(QString("The library %1 has no %2").arg(m_file, name));
    return found;
}

} // namespace oskelund
