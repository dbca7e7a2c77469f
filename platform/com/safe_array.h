// An array passed to a component method: any number of dimensions, each with the bounds the caller
// chose (Dim a(0 To 9), Dim b(1 To 20, 1 To 7)). Indexing checks the number of subscripts and every
// bound and raises run-time error 9 otherwise, so a method given a wrong array fails as it should.
#pragma once

#include "platform/com/com_error.h"

#include <QList>
#include <initializer_list>
#include <vector>

namespace platform::com {

struct Bounds {
    int Lower = 0;
    int Upper = -1;
};

template <class T> class SafeArray {
public:
    SafeArray() = default;  // an array not yet dimensioned: every subscript fails
    SafeArray(std::initializer_list<Bounds> dims) : m_dims(dims)
    {
        qsizetype size = 1;
        for (const Bounds& b : m_dims)
            size *= b.Upper >= b.Lower ? b.Upper - b.Lower + 1 : 0;
        m_items.resize(m_dims.empty() ? 0 : size);
    }

    int Dimensions() const { return static_cast<int>(m_dims.size()); }
    // Bounds of dimension 1, 2, ...; run-time error 9 for a dimension the array does not have.
    int LBound(int dim = 1) const { return dimension(dim).Lower; }
    int UBound(int dim = 1) const { return dimension(dim).Upper; }

    T& operator()(int i) { return m_items[offset({i})]; }
    const T& operator()(int i) const { return m_items[offset({i})]; }
    T& operator()(int i, int j) { return m_items[offset({i, j})]; }
    const T& operator()(int i, int j) const { return m_items[offset({i, j})]; }

private:
    const Bounds& dimension(int dim) const
    {
        if (dim < 1 || dim > Dimensions())
            Raise(rt::SubscriptOutOfRange, QStringLiteral("SafeArray"));
        return m_dims[dim - 1];
    }

    qsizetype offset(std::initializer_list<int> subscripts) const
    {
        if (static_cast<int>(subscripts.size()) != Dimensions())
            Raise(rt::SubscriptOutOfRange, QStringLiteral("SafeArray"));
        qsizetype at = 0;
        int d = 0;
        for (int s : subscripts) {
            const Bounds& b = m_dims[d++];
            if (s < b.Lower || s > b.Upper)
                Raise(rt::SubscriptOutOfRange, QStringLiteral("SafeArray"));
            at = at * (b.Upper - b.Lower + 1) + (s - b.Lower);
        }
        return at;
    }

    std::vector<Bounds> m_dims;
    QList<T> m_items;
};

}  // namespace platform::com
