#pragma once

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

#include "engine/base/Error.h"

namespace vireo {

inline void CheckIndex(long index, size_t count) {
    if (static_cast<size_t>(index) >= count) [[unlikely]]
        ThrowBadIndex(index, static_cast<long>(count));
}

/// A deque holds real bools, which a field list can point at; a vector packs them.
template <class T>
using ListStorage = std::conditional_t<std::is_same_v<T, bool>, std::deque<T>, std::vector<T>>;

/// A vector whose subscript throws when it is out of range, with counts as plain ints.
template <class T>
class List : public ListStorage<T> {
    using Base = ListStorage<T>;

public:
    using Base::Base;

    T& operator[](long index) { return CheckIndex(index, this->size()), Base::operator[](index); }
    const T& operator[](long index) const { return CheckIndex(index, this->size()), Base::operator[](index); }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[Count() - 1]; }
    const T& back() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(this->size()); }
    /// -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    void Insert(int index, T item) {
        CheckIndex(index, this->size() + 1);
        this->insert(this->begin() + index, std::move(item));
    }
    void RemoveAt(int index) {
        CheckIndex(index, this->size());
        this->erase(this->begin() + index);
    }
    /// Removes the first occurrence; false when there is none.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
};

/// A list, oldest first, that a save stores as a queue.
template <class T>
class Queue : public List<T> {
public:
    using List<T>::List;
};

/// A checked array of fixed length: `constexpr Array<int, 3> kPrices{900, 1900, 2900};`
template <class T, int N>
struct Array {
    T items[N]{};

    constexpr T& operator[](long index) { return CheckIndex(index, N), items[index]; }
    constexpr const T& operator[](long index) const { return CheckIndex(index, N), items[index]; }
    static constexpr int Count() { return N; }
    constexpr T* begin() { return items; }
    constexpr T* end() { return items + N; }
    constexpr const T* begin() const { return items; }
    constexpr const T* end() const { return items + N; }
    bool operator==(const Array&) const = default;
};

/// A checked table of cells, read as `grid[x][y]`.
template <class T>
class Grid {
public:
    Grid() = default;
    Grid(int width, int height, const T& value = {}) : m_columns(width, List<T>(height, value)) {}

    List<T>& operator[](int x) { return m_columns[x]; }
    const List<T>& operator[](int x) const { return m_columns[x]; }
    int Width() const { return m_columns.Count(); }
    int Height() const { return m_columns.empty() ? 0 : m_columns[0].Count(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }
    void Fill(const T& value) {
        for (auto& column : m_columns) std::fill(column.begin(), column.end(), value);
    }

private:
    List<List<T>> m_columns;
};

}  // namespace vireo
