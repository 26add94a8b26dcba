#pragma once

namespace oskelund {

// A library of the system that is loaded when first needed rather than as the app starts, so that the start
// does not wait for it and for the libraries that it brings along.
class SystemLibrary {
public:
    // Throws Error if the library is missing. It stays loaded.
    explicit SystemLibrary(const char* file);

    // Its function of this name, of the type that its header declares. Throws Error if it has none.
    template <typename Function>
    Function* function(const char* name) const
    {
        return reinterpret_cast<Function*>(symbol(name));
    }

private:
    void* symbol(const char* name) const;

    const char* m_file;
    void* m_handle;
};

} // namespace oskelund
