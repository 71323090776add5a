#pragma once
// The particle library's growable array of plain values. It grows to exactly the size asked
// for (no spare room), so a caller that adds many elements sizes it once. The top bit of the
// capacity marks storage the array does not own: a view into a caller's block, which the
// array writes through but never frees; growing past it first copies into owned storage.

#include <cassert>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "particles/MemoryAllocation.h"

namespace QLP {

template <class T> class dynamic_array {
    static_assert(std::is_trivially_copyable<T>::value, "dynamic_array holds plain values only");

public:
    typedef T value_type;
    typedef T* iterator;
    typedef const T* const_iterator;

    static constexpr size_t kNotOwned = size_t(1) << (sizeof(size_t) * 8 - 1);
    static constexpr size_t kAlignment = alignof(T) > 16 ? alignof(T) : 16;

    dynamic_array() = default;
    explicit dynamic_array(size_t n) { resize_uninitialized(n); }
    dynamic_array(size_t n, const T& value) { resize_initialized(n, value); }
    dynamic_array(const dynamic_array& other) { assign(other.begin(), other.end()); }
    dynamic_array(dynamic_array&& other) noexcept
        : m_data(other.m_data), m_size(other.m_size), m_capacity(other.m_capacity) {
        other.m_data = nullptr;
        other.m_size = 0;
        other.m_capacity = 0;
    }
    dynamic_array& operator=(const dynamic_array& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }
    dynamic_array& operator=(dynamic_array&& other) noexcept {
        if (this != &other) {
            release();
            m_data = other.m_data;
            m_size = other.m_size;
            m_capacity = other.m_capacity;
            other.m_data = nullptr;
            other.m_size = 0;
            other.m_capacity = 0;
        }
        return *this;
    }
    ~dynamic_array() { release(); }

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    size_t capacity() const { return m_capacity & ~kNotOwned; }
    bool owns_data() const { return (m_capacity & kNotOwned) == 0; }
    T* data() { return m_data; }
    const T* data() const { return m_data; }
    T* begin() { return m_data; }
    T* end() { return m_data + m_size; }
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_size; }
    T& operator[](size_t i) {
        assert(i < m_size);
        return m_data[i];
    }
    const T& operator[](size_t i) const {
        assert(i < m_size);
        return m_data[i];
    }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[m_size - 1]; }
    const T& back() const { return (*this)[m_size - 1]; }

    // Room for n elements; the capacity becomes exactly n when it must grow.
    void reserve(size_t n) {
        if (n > capacity()) reallocate(n);
    }
    // New elements are left as they were in memory.
    void resize_uninitialized(size_t n) {
        reserve(n);
        m_size = n;
    }
    void resize_initialized(size_t n, const T& value) {
        const size_t old = m_size;
        resize_uninitialized(n);
        for (size_t i = old; i < n; ++i)
            m_data[i] = value;
    }
    void clear() { m_size = 0; }

    void push_back(const T& value) {
        const T copy = value; // value may live in this array's storage
        resize_uninitialized(m_size + 1);
        m_data[m_size - 1] = copy;
    }
    void pop_back() {
        assert(m_size > 0);
        --m_size;
    }
    iterator insert(iterator where, const T& value) {
        const size_t at = static_cast<size_t>(where - m_data);
        assert(at <= m_size);
        const T copy = value;
        resize_uninitialized(m_size + 1);
        std::memmove(static_cast<void*>(m_data + at + 1), m_data + at, (m_size - 1 - at) * sizeof(T));
        m_data[at] = copy;
        return m_data + at;
    }
    iterator erase(iterator first, iterator last) {
        const size_t from = static_cast<size_t>(first - m_data), to = static_cast<size_t>(last - m_data);
        assert(from <= to && to <= m_size);
        std::memmove(static_cast<void*>(m_data + from), m_data + to, (m_size - to) * sizeof(T));
        m_size -= to - from;
        return m_data + from;
    }
    iterator erase(iterator where) { return erase(where, where + 1); }

    // The elements [first, last) copied in; first and last must not point into this array.
    void assign(const T* first, const T* last) {
        const size_t n = static_cast<size_t>(last - first);
        resize_uninitialized(n);
        if (n) std::memcpy(static_cast<void*>(m_data), first, n * sizeof(T));
    }
    // Becomes a view of the caller's elements [first, last): owned storage is freed, the
    // caller keeps the block.
    void assign_external(T* first, T* last) {
        release();
        m_data = first;
        m_size = static_cast<size_t>(last - first);
        m_capacity = m_size | kNotOwned;
    }

private:
    void reallocate(size_t n) {
        T* block = static_cast<T*>(malloc_internal(n * sizeof(T), kAlignment));
        if (!block) std::abort(); // the library does not handle running out of memory
        if (m_size) std::memcpy(static_cast<void*>(block), m_data, m_size * sizeof(T));
        release_storage();
        m_data = block;
        m_capacity = n;
    }
    void release_storage() {
        if (owns_data()) std::free(m_data);
    }
    void release() {
        release_storage();
        m_data = nullptr;
        m_size = 0;
        m_capacity = 0;
    }

    T* m_data = nullptr;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

} // namespace QLP
