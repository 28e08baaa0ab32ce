#pragma once

#include <cstddef>
#include <new>

namespace planner {

// What the threads of a search write for every set lies in cache lines of its own, so that no
// thread waits on a line another keeps writing: their states are made side by side, and a line
// shared between them slows every thread down several times over.
inline constexpr std::size_t CacheLine = 64;

// Memory of whole cache lines for a container that such a state holds.
template <class T>
struct CacheLineAllocator {
    using value_type = T;

    CacheLineAllocator() = default;
    template <class U>
    CacheLineAllocator(const CacheLineAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        return static_cast<T*>(::operator new(Bytes(count), std::align_val_t{CacheLine}));
    }
    void deallocate(T* at, std::size_t) noexcept { ::operator delete(at, std::align_val_t{CacheLine}); }

    template <class U>
    bool operator==(const CacheLineAllocator<U>&) const noexcept
    {
        return true;
    }

private:
    static std::size_t Bytes(std::size_t count) { return (count * sizeof(T) + CacheLine - 1) / CacheLine * CacheLine; }
};

}  // namespace planner
