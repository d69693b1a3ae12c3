#pragma once

// A stack that holds at most a given number of elements: pushing onto a full
// one forgets the oldest. Its storage is made once and reused, so that a long
// session pushes and pops without allocating.

#include <algorithm>
#include <cstddef>
#include <vector>

namespace quintaro {

template <class T>
class BoundedStack {
public:
    explicit BoundedStack(std::size_t capacity) : m_capacity(capacity), m_top(capacity - 1) {}

    [[nodiscard]] bool empty() const { return m_size == 0; }

    // The place of a new top element, to be assigned to. When the stack is
    // full it is the place of the oldest element, which is forgotten.
    T& pushPlace() {
        const std::size_t place = (m_top + 1) % m_capacity;
        if (place == m_items.size()) {
            m_items.emplace_back();
        }
        m_top = place;
        m_size = std::min(m_size + 1, m_capacity);
        return m_items[place];
    }

    // Only for a stack that is not empty.
    [[nodiscard]] T& top() { return m_items[m_top]; }
    void pop() {
        m_top = (m_top + m_capacity - 1) % m_capacity;
        --m_size;
    }

private:
    std::size_t m_capacity;
    std::vector<T> m_items;
    std::size_t m_top;
    std::size_t m_size = 0;
};

}  // namespace quintaro
