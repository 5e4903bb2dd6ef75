#pragma once
// A SingletonFree whose object is kept across scene loads (marked before the
// single-instance check, as its object is created).
#include "framework/SingletonFree.h"

namespace gemhop {

template <class T>
class SingletonFreeAlive : public SingletonFree<T> {
public:
    // An instance exists; never makes one.
    static bool HasInstance() { return static_cast<bool>(SingletonMono<T>::instance); }

protected:
    bool keepsAcrossLoads() const final { return true; }
};

}  // namespace gemhop
