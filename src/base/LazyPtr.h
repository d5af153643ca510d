// A unique_ptr whose holder need not know the class: whoever assigns it from make_unique supplies the deleter.
#pragma once

#include <memory>

template <class T>
class LazyDeleter {
public:
    LazyDeleter() = default;
    LazyDeleter(std::default_delete<T>) : m_destroy([](T* object) { delete object; }) {}  // NOLINT: converts on purpose

    void operator()(T* object) const { m_destroy(object); }

private:
    void (*m_destroy)(T*) = nullptr;
};

template <class T>
using LazyPtr = std::unique_ptr<T, LazyDeleter<T>>;
