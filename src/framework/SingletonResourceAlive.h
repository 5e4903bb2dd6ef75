#pragma once
// A SingletonResource whose object is kept across scene loads (marked before the
// single-instance check, as its object is created).
#include "framework/SingletonResource.h"

namespace gemhop {

template <class T>
class SingletonResourceAlive : public SingletonResource<T> {
protected:
    bool keepsAcrossLoads() const final { return true; }
};

}  // namespace gemhop
