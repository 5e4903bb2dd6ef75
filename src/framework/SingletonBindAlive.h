#pragma once
// A SingletonBind whose object is kept across scene loads (marked before the
// single-instance check, as its object is created).
#include "framework/SingletonBind.h"

namespace gemhop {

template <class T>
class SingletonBindAlive : public SingletonBind<T> {
protected:
    bool keepsAcrossLoads() const final { return true; }
};

}  // namespace gemhop
