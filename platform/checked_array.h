/*
 * Provides arrays numbered from 1 whose every element access goes through a bounds check that
 * calls FatalError with the index and the bounds. CheckedArray owns one heap block of size_
 * elements; copying makes a deep copy, moving uses the defaults. CheckedArray2 keeps its cells row
 * by row in a CheckedArray of rows times columns elements, so a two-dimensional index is checked
 * against its own bounds first and then again by the inner array.
 */
#pragma once
// Arrays numbered from 1 whose every access is checked against the bounds;
// a bad index is a programming error and ends the program through FatalError.

#include "platform/fatal.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

namespace platform {

template <class T> class CheckedArray {
public:
    CheckedArray() = default;
    // A size of 0 is allowed and gives an array where every index fails the check.
    explicit CheckedArray(int n) { redim(n); }
    CheckedArray(const CheckedArray& other) { copyFrom(other); }
    // Self-assignment is skipped so copyFrom never reads a block it is replacing.
    CheckedArray& operator=(const CheckedArray& other) {
        if (this != &other) copyFrom(other);
        return *this;
    }
    CheckedArray(CheckedArray&&) noexcept = default;
    CheckedArray& operator=(CheckedArray&&) noexcept = default;

    // n elements, all value-initialised (the old ones are dropped); n < 0 is fatal.
    void redim(int n) {
        if (n < 0) FatalError("Array dimension " + std::to_string(n) + " is negative");
        data_ = std::make_unique<T[]>(static_cast<std::size_t>(n));
        size_ = n;
    }
    int size() const { return size_; }

    T& operator()(int i) { return data_[slot(i)]; }
    const T& operator()(int i) const { return data_[slot(i)]; }
    T& at(int i) { return data_[slot(i)]; }
    const T& at(int i) const { return data_[slot(i)]; }

private:
    // With size 3, indexes 1 to 3 map to slots 0 to 2; 0, 4 and any negative index go to
    // FatalError.
    std::size_t slot(int i) const {
        if (i < 1 || i > size_)
            FatalError("Array index " + std::to_string(i) + " is outside 1.." + std::to_string(size_));
        return static_cast<std::size_t>(i - 1);
    }
    // The new block is filled completely before it replaces data_, so an element copy that throws
    // leaves this array as it was.
    void copyFrom(const CheckedArray& other) {
        auto copy = std::make_unique<T[]>(static_cast<std::size_t>(other.size_));
        std::copy(other.data_.get(), other.data_.get() + other.size_, copy.get());
        data_ = std::move(copy);
        size_ = other.size_;
    }

    std::unique_ptr<T[]> data_;
    int size_ = 0;
};

// Two-dimensional form: element (i, j) with 1 <= i <= rows(), 1 <= j <= columns().
template <class T> class CheckedArray2 {
public:
    CheckedArray2() = default;
    CheckedArray2(int rows, int columns) { redim(rows, columns); }

    // Zero rows or zero columns are allowed and give an empty array.
    void redim(int rows, int columns) {
        if (rows < 0 || columns < 0)
            FatalError("Array dimensions " + std::to_string(rows) + "x" + std::to_string(columns) +
                       " are negative");
        // Checked against overflow before the product is formed.
        if (columns != 0 && rows > static_cast<int>(0x7FFFFFFF / columns))
            FatalError("Array dimensions " + std::to_string(rows) + "x" + std::to_string(columns) +
                       " are too large");
        // The check above keeps this product within int: with 65536 columns, at most 32767 rows.
        cells_.redim(rows * columns);
        rows_ = rows;
        columns_ = columns;
    }
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    T& operator()(int i, int j) { return cells_(slot(i, j)); }
    const T& operator()(int i, int j) const { return cells_(slot(i, j)); }
    T& at(int i, int j) { return cells_(slot(i, j)); }
    const T& at(int i, int j) const { return cells_(slot(i, j)); }

private:
    int slot(int i, int j) const {
        if (i < 1 || i > rows_ || j < 1 || j > columns_)
            FatalError("Array index (" + std::to_string(i) + ", " + std::to_string(j) + ") is outside (1.." +
                       std::to_string(rows_) + ", 1.." + std::to_string(columns_) + ")");
        // The result is 1-based because cells_ numbers from 1: (2, 3) with 4 columns gives 1 * 4 +
        // 3 = 7, the seventh cell.
        return (i - 1) * columns_ + j;
    }

    CheckedArray<T> cells_;
    int rows_ = 0;
    int columns_ = 0;
};

} // namespace platform
